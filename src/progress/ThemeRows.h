#pragma once

class GAME;

// Shows the price badge of every theme row of the shop whose theme is not yet owned.
void showThemePrices(GAME& game);
