#pragma once

class GAME;

// The five extra packs are ordinary content, present on every device: every start makes their
// sections, shop rows, tab and buttons visible. Saves nothing and leaves the theme alone.
void showExtraPacks(GAME& game);
