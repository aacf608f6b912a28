// The title screen: the logo, the notice and version lines, OPTIONS and START.
#pragma once

constexpr const char* TitleNotice = "(C) 2026 THE QUENVARIX TEAM";
constexpr const char* TitleVersion = "VERSION 1.0 - CLICK START TO PLAY";

// Draws the title over this frame's background and acts on the frame's click.
void RunTitleScreen();
