// Under the sanitizers, the leak check at exit stops Mesa's rasteriser threads to scan them, and that
// scan crashes in the check itself after some tests; memory errors are still caught, and the game's own
// leaks are the unit tests' to find (the window's tests run the same way).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
