// The browser game: one animation-frame callback drives everything once the page has started it.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/web/WebApp.h"

namespace {
std::unique_ptr<platform::web::WebApp> app;
}

// The page's test hook: a question ("solutions", "object NAME", "pref KEY", "status", "camera") answered as
// JSON in memory the caller frees.
extern "C" EMSCRIPTEN_KEEPALIVE char* quillory_hook(const char* question, const char* argument) {
    const std::string answer = app ? app->hook(question ? question : "", argument ? argument : "") : "null";
    char* out = static_cast<char*>(std::malloc(answer.size() + 1));
    if (out) std::memcpy(out, answer.c_str(), answer.size() + 1);
    return out;
}

// The page: the phone is held upright (1) or on its side (0); the game waits while it is upright.
extern "C" EMSCRIPTEN_KEEPALIVE void quillory_turned(int upright) {
    if (app) app->turned(upright != 0);
}

// The page goes away (pagehide) or comes back from the browser's page cache (pageshow).
extern "C" EMSCRIPTEN_KEEPALIVE void quillory_leaving() {
    if (app) app->leaving(true);
}

extern "C" EMSCRIPTEN_KEEPALIVE void quillory_back() {
    if (app) app->leaving(false);
}

// The page: another tab takes the game over; this one stops, saving first when `save` is 1.
extern "C" EMSCRIPTEN_KEEPALIVE void quillory_stop(int save) {
    if (app) app->stop(save != 0);
}

int main() {
    app = std::make_unique<platform::web::WebApp>();
    emscripten_set_main_loop([] { app->frame(); }, 0, false);
    return 0;
}
