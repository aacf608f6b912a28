// Between a game and the next title: the high-score check, naming and save, or for a
// demo or an abandoned game the title's figures put back.
#pragma once

void RunEndOfGame();
