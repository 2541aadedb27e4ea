#include "app/web/WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/GAME.h"
#include "engine/UiLayout.h"
#include "backends/web/WebStorage.h"
#include "prefs/PlayerPrefs.h"

namespace platform::web {

namespace {

using nlohmann::json;

constexpr const char* kAssets[] = {"assets/scene.json", "assets/pictures.json"};
// A frame after a long stall (a hidden tab, a debugger) moves the game on by at most this.
constexpr double kLongestFrame = 0.1;

// The body is JavaScript. The page may leave the handler out, in which case the call does nothing;
// the other page calls below follow the same rule.
EM_JS(void, quillory_page_progress, (double share), {
    if (Module.onProgress) Module.onProgress(share);
});

EM_JS(void, quillory_page_ready, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});

// The picture's loading look while its content is on its way: 0 none, 1 a spinner over its
// background (its props are missing), 2 a spinner over the page's colour (its data is missing too).
EM_JS(void, quillory_page_picture_loading, (int look), {
    if (Module.onPictureLoading) Module.onPictureLoading(look);
});

// The shorter side of the device's whole display, in CSS pixels: a phone's is small.
EM_JS(double, quillory_display_short_side, (), {
    return Math.min(screen.width, screen.height) || 0;
});

// Whether the page is worked mainly by fingers: a phone's or a tablet's touch screen.
EM_JS(int, quillory_touch_screen, (), {
    return matchMedia("(pointer: coarse)").matches ? 1 : 0;
});

EM_JS(void, quillory_page_failed, (const char* reason), {
    if (Module.onFailure) Module.onFailure(UTF8ToString(reason));
});

// Gives no value when the file cannot be opened, which is distinct from the empty text of an empty
// file.
std::optional<std::string> readWhole(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string text;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
    return text;
}

}  // namespace

WebApp::WebApp() : events_(kCanvas) {
    WebStorage::mount();
    // The scene data and the list of content files first, then the main menu's content.
    std::vector<std::string> first(std::begin(kAssets), std::end(kAssets));
    first.push_back(ContentPlan::kIndex);
    // The fetches are nested because the second list comes from the index that the first one
    // brings. Without the first files there is no game, so that failure is final; a gap in the
    // menu's content is only logged and the game still starts. The callbacks hold this object, so
    // it must outlive them.
    content_.fetch(first, [this](bool arrived) {
        if (!arrived) return fail("The game's data could not be fetched. Reload the page to try again.");
        plan_.emplace(readWhole(std::string("/") + ContentPlan::kIndex).value_or(""));
        content_.fetch(plan_->mainMenu(), [this](bool all) {
            if (!all) log_.warning("some of the main menu's content could not be fetched");
            menuContentIn_ = true;
        });
    });
}

WebApp::~WebApp() = default;

void WebApp::launch() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.majorVersion = 1;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS)
        return fail("This browser gives the page no WebGL, which the game draws with.");

    files_ = std::make_unique<WebFiles>(std::string(WebStorage::kDataDirectory));
    notifications_ = std::make_unique<FileNotifications>(*files_, log_);
    random_ = std::make_unique<Random>(static_cast<uint32_t>(emscripten_get_now() * 1000.0));
    resources_ = std::make_unique<NamedResources>();
    device_ = std::make_unique<WebDevice>(log_, QUILLORY_VERSION);
    adverts_ = std::make_unique<desktop::HouseAdverts>(dispatcher_);
    social_ = std::make_unique<WebSocialNetwork>(dispatcher_, log_);
    analytics_ = std::make_unique<WebFileAnalytics>(files_->dataDirectory() + "/" + FileAnalytics::kFileName);
    haptics_ = std::make_unique<WebHaptics>();
    events_.fitCanvas(width_, height_);
    ratio_ = emscripten_get_device_pixel_ratio();
    const runtime::App::Setup setup{QUILLORY_ASSETS_SITE_DIR, {}, pageScreen(), {}};
    app_ = std::make_unique<runtime::App>(Services{log_, *random_, *resources_, clock_, *files_, culture_, *device_,
                                                   *adverts_, *notifications_, *social_, *analytics_, *haptics_,
                                                   dispatcher_},
                                          *resources_, setup);
    adverts_->attach(app_->engine());
    renderer_ = std::make_unique<gl::Renderer>(QUILLORY_CONTENT_DIR, true);
    watchContext();
    running_ = true;
    events_.onVisibility = [this](bool) {
        if (stopped_) return;
        setPaused(shouldPause());
        WebStorage::flush();
        lastFrame_ = emscripten_get_now();
    };
    paused_ = shouldPause();
    app_->start();
    if (paused_) app_->pause(true);
    // The rest comes while the player looks at the first screen. The sound player starts once every
    // clip is in, so none it is asked for is missing.
    schedule_.emplace(content_, *plan_, "/", log_);
    upcoming_ = nextPicture();
    schedule_->firstScreenShown(upcoming_, [this] {
        audio_ = std::make_unique<audio::AudioPlayer>(std::string(QUILLORY_CONTENT_DIR) + "/sounds", log_);
        if (paused_) audio_->pauseAll(true);
    });
}

// A lost WebGL context (the GPU reset, the tab's memory reclaimed) takes every texture and buffer
// with it: nothing is drawn until it is back, then a renderer of its own reads the content again.
void WebApp::watchContext() {
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, [](int, const void*, void* self) -> EM_BOOL {
        static_cast<WebApp*>(self)->contextLost_ = true;
        return EM_TRUE;  // asks the browser to give the context back
    });
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, [](int, const void*, void* self) -> EM_BOOL {
        auto* app = static_cast<WebApp*>(self);
        app->log_.warning("the WebGL context was lost and is back: the frame is drawn again");
        app->renderer_ = std::make_unique<gl::Renderer>(QUILLORY_CONTENT_DIR, true);
        app->contextLost_ = false;
        return EM_TRUE;
    });
}

void WebApp::turned(bool upright) {
    upright_ = upright;
    if (running_ && !stopped_) setPaused(shouldPause());
}

void WebApp::leaving(bool away) {
    away_ = away;
    if (!running_ || stopped_) return;
    setPaused(shouldPause());
    WebStorage::flush();
    lastFrame_ = emscripten_get_now();
}

void WebApp::stop(bool save) {
    if (stopped_) return;
    if (running_ && save) {
        // The pause handler saves, as when the page goes out of sight; a paused game saved then.
        setPaused(true);
        WebStorage::flush();
    }
    stopped_ = true;
    log_.info("The game goes on in another tab; this one has stopped");
}

void WebApp::fail(const char* reason) {
    failed_ = true;
    log_.error(reason);
    quillory_page_failed(reason);
}

void WebApp::frame() {
    const double now = emscripten_get_now();
    if (failed_ || stopped_) return;
    if (!running_) {
        quillory_page_progress(menuContentIn_ ? 1.0 : content_.progress() * 0.99);
        if (!menuContentIn_ || !WebStorage::ready()) return;
        launch();
        if (failed_) return;
        lastFrame_ = now;
    }
    step(now);
}

// Acts only on a change, so overlapping causes pause the app once, and it resumes when the last of
// them ends.
void WebApp::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    events_.forget();
    // The pause handler saves the game, as when a phone sends the app to the background.
    app_->pause(paused);
    if (audio_) audio_->pauseAll(paused);
}

void WebApp::step(double now) {
    const float dt = float(std::clamp((now - lastFrame_) / 1000.0, 0.0, kLongestFrame));
    lastFrame_ = now;
    if (paused_) return;
    if (events_.fitCanvas(width_, height_)) renderer_->repaint();  // a resized canvas is cleared
    ratio_ = emscripten_get_device_pixel_ratio();
    app_->engine().screen = pageScreen();
    app_->frame(dt, events_.take(), this);
    frameTimes_[size_t(frames_) % frameTimes_.size()] = emscripten_get_now() - now;
    if (frames_++ == 0) {
        firstFrameAt_ = now;
        quillory_page_ready();
    }
}

void WebApp::present(Engine& engine, float) {
    WebStorage::flush();
    const int picture = shownPicture();
    if (picture >= 0 && picture != wantedPicture_) {
        schedule_->pictureShown(picture);
        // While one picture is played, the one after it in play order comes in the background.
        if (const int after = nextPicture(1); after >= 0 && after != picture) schedule_->upcoming(after);
    }
    wantedPicture_ = picture;
    const GAME& game = app_->game();
    if (game.thumbNails && game.thumbNails->activeInHierarchy()) schedule_->thumbnailsShown();
    if (const int next = nextPicture(); next != upcoming_) {
        upcoming_ = next;
        schedule_->upcoming(next);
    }
    if (audio_) audio_->update(engine);
    // Content that changes what is drawn arrived: the renderer reads the atlas pages and pictures
    // as they now are.
    if (schedule_->takeArrived()) renderer_->contentArrived();
    // A frame like the one shown issues no GL call at all, so the browser keeps the canvas as it is.
    if (!contextLost_ && renderer_->draw(engine, width_, height_)) ++painted_;
    const bool ready = picture < 0 || schedule_->pictureReady(picture);
    const int look = ready ? 0 : schedule_->pictureDataIn(picture) ? 1 : 2;
    if (look != loadingLook_) quillory_page_picture_loading(look);
    loadingLook_ = look;
    if (pictureDrawnAt_ == 0 && picture >= 0 && ready) pictureDrawnAt_ = emscripten_get_now();
}

int WebApp::shownPicture() const {
    const GAME& game = app_->game();
    for (size_t i = 0; i < game.images.size(); ++i)
        if (game.images[i] && game.images[i]->activeInHierarchy()) return int(i);
    return -1;
}

// With imageOrder {4, 0, 2} and orderedImage 1, later 0 gives picture 0, later 1 gives picture 2,
// and later 2 runs off the end and gives -1.
int WebApp::nextPicture(int later) const {
    const GAME& game = app_->game();
    const int at = game.orderedImage + later;
    return at >= 0 && size_t(at) < game.imageOrder.size() ? game.imageOrder[size_t(at)] : -1;
}

Screen WebApp::pageScreen() const {
    return {width_, height_, float(ratio_), float(quillory_display_short_side()), quillory_touch_screen() != 0};
}

double WebApp::pageX(float screenX) const { return double(screenX) / ratio_; }

// Screen y grows upwards from the bottom and page y downwards from the top, hence the flip: height
// 1500, ratio 2 and screenY 300 give 600.
double WebApp::pageY(float screenY) const { return double(float(height_) - screenY) / ratio_; }

std::string WebApp::solutionsJson() const {
    json out = json::array();
    if (!app_ || !app_->game().mainCamera) return out.dump();
    for (auto* s : app_->engine().scene.findWithTag("Solution")) {
        const Vec3 p = app_->game().mainCamera->worldToScreen(s->position());
        const GameObject* tick = s->child("tick");
        out.push_back({{"name", s->name},
                       {"x", pageX(p.x)},
                       {"y", pageY(p.y)},
                       {"found", tick && tick->activeSelf()}});
    }
    return out.dump();
}

std::string WebApp::objectJson(const std::string& name) const {
    const GameObject* object = app_ ? app_->engine().scene.find(name) : nullptr;
    if (!object) return "null";
    json out{{"shown", object->activeInHierarchy()}};
    const UiLayout& layout = app_->engine().interfaceLayout();
    if (const UiRect* rect = layout.rectOf(*object)) {
        const Vec3 centre = rect->toScreen.apply({rect->x + rect->width / 2, rect->y + rect->height / 2, 0});
        out["x"] = pageX(centre.x);
        out["y"] = pageY(centre.y);
        // Its bounds on the page, in CSS pixels.
        Vec3 c[4];
        rect->corners(c);
        const auto [left, right] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
        const auto [bottom, top] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
        out["width"] = double(right - left) / ratio_;
        out["height"] = double(top - bottom) / ratio_;
    }
    return out.dump();
}

std::string WebApp::prefJson(const std::string& key) const {
    const auto value = app_ ? app_->prefs().Peek(key) : std::nullopt;
    if (!value) return "null";
    return std::visit([](const auto& v) { return json(v).dump(); }, *value);
}

std::string WebApp::statusJson() const {
    const size_t kept = std::min(size_t(frames_), frameTimes_.size());
    std::vector<double> times(frameTimes_.begin(), frameTimes_.begin() + long(kept));
    std::sort(times.begin(), times.end());
    return json{{"running", running_}, {"stopped", stopped_},
                {"frames", frames_},
                {"painted", painted_},
                {"time", app_ ? double(app_->engine().time.now()) : 0.0},
                {"firstFrameAt", firstFrameAt_},
                {"pictureDrawnAt", pictureDrawnAt_},
                {"frameMilliseconds", times.empty() ? 0.0 : times[times.size() / 2]},
                {"paused", paused_},
                {"fetching", content_.pending()}}
        .dump();
}

std::string WebApp::cameraJson() const {
    if (!app_ || !app_->game().mainCamera) return "null";
    const Camera& camera = *app_->game().mainCamera;
    const Vec3 p = camera.gameObject().position();
    return json{{"x", p.x}, {"y", p.y}, {"size", camera.orthographicSize}}.dump();
}

std::string WebApp::hook(const std::string& question, const std::string& argument) const {
    if (question == "solutions") return solutionsJson();
    if (question == "object") return objectJson(argument);
    if (question == "pref") return prefJson(argument);
    if (question == "status") return statusJson();
    if (question == "camera") return cameraJson();
    return "null";
}

}  // namespace platform::web
