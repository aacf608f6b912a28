// Every global of the program back to its value at program start, subsystem by subsystem.
#pragma once

void ResetAllState();
