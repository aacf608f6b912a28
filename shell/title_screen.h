// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// The title screen: the logo, the notice and version lines, OPTIONS and START.
#pragma once

constexpr const char* TitleNotice = "(C) 2026 THE QUENVARIX TEAM";
constexpr const char* TitleVersion = "VERSION 1.0 - CLICK START TO PLAY";

// The two buttons, in logical pixels.
constexpr int TitleOptionsX = 80, TitleOptionsY = 150;
constexpr int TitleStartX = 80, TitleStartY = 174;
constexpr int TitleButtonW = 80, TitleButtonH = 20;

// The logo, rolled up by the OPTIONS collapse so far, and the two text lines.
void DrawTitleTop();

// OPTIONS and START, with the hover and the collapse decided for this frame.
void DrawTitleButtons();
