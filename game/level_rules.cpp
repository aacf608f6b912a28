// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
#include "game/level_rules.h"

#include "store/recording.h"

int32_t writable::LevelRules = RulesVersion;

void PlayLevelsOfRules(int rules) {
    LevelRules = rules;
}

void PlayLevelsOfCurrentRules() {
    LevelRules = RulesVersion;
}
