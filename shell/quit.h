// Leaving the program from a front-end screen with Escape.
#pragma once

// Saves the settings file; if that fails, shows "SAVE ERROR" and waits for a key.
void SaveSettingsOnQuit();
