#pragma once

// Tells the player why the game did not start: in a message box where there is a display to show
// one, on standard error otherwise.
void showStartFailure(const char* message);
