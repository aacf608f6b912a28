// Writes the sheet as an 8-bit palettized Windows BMP with bottom-up rows.
#pragma once

#include <string>

// Returns false when the file cannot be written.
bool WriteSheetBmp(const std::string& path);
