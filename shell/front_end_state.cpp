/*
 * Owns the single front-end record, reset by assigning a default-built one.
 */
#include "shell/front_end_state.h"

FrontEndRecord FrontEnd;

void ResetFrontEndState() {
    FrontEnd = FrontEndRecord();
}
