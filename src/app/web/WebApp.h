#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/Culture.h"
#include "platform/Dispatcher.h"
#include "platform/FileNotifications.h"
#include "engine/Presentation.h"
#include "base/Random.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "platform/WallClock.h"
#include "audio/AudioPlayer.h"
#include "backends/shared/HouseAdverts.h"
#include "render/gl/Renderer.h"
#include "backends/web/BrowserConsoleLog.h"
#include "backends/web/ContentFetch.h"
#include "backends/web/ContentPlan.h"
#include "backends/web/ContentSchedule.h"
#include "backends/web/PageEvents.h"
#include "backends/web/WebFiles.h"
#include "backends/web/WebServices.h"
#include "runtime/App.h"

namespace platform::web {

// The game in the page: waits for the stored files and the main menu's content, then runs the app
// core's frame once per animation frame of the browser and draws it into the canvas.
class WebApp : public Presentation {
public:
    static constexpr const char* kCanvas = "#canvas";

    WebApp();
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // The browser's animation-frame callback: the only way into the game once the page is up.
    void frame();

    // The phone is held upright: the game waits behind the page's turn-your-phone screen.
    void turned(bool upright);
    // The page goes away (the game saves, as when hidden) or comes back.
    void leaving(bool away);
    // Another tab takes the game over: this one stops for good, having saved first when `save` (its
    // files then reach the browser's storage before the page lets the other tab start).
    void stop(bool save);

    // The page's test hook answers, as JSON.
    std::string hook(const std::string& question, const std::string& argument) const;

    // The end of each frame: the saved files reach the browser's storage, the picture on screen is
    // fetched, the sounds follow the scene and the frame is drawn.
    void present(Engine& engine, float deltaTime) override;

private:
    void launch();
    void watchContext();
    // Stops for good and says why on the page.
    void fail(const char* reason);
    void step(double now);
    void setPaused(bool paused);
    // The picture on screen (-1: none); its content is fetched at once when it shows and is not in.
    int shownPicture() const;
    // The picture the player comes to next from the menu (or the one that many places after it in
    // play order), whose content is fetched first; -1 for none.
    int nextPicture(int later = 0) const;
    // The canvas as the game lays it out: its size, the page's pixel ratio and the display's size.
    Screen pageScreen() const;
    // Page points: CSS pixels from the canvas's top-left.
    double pageX(float screenX) const;
    double pageY(float screenY) const;
    std::string solutionsJson() const;
    std::string objectJson(const std::string& name) const;
    std::string prefJson(const std::string& key) const;
    std::string statusJson() const;
    std::string cameraJson() const;

    PageEvents events_;
    ContentFetch content_;
    std::optional<ContentPlan> plan_;
    std::optional<ContentSchedule> schedule_;
    bool menuContentIn_ = false, running_ = false, failed_ = false, paused_ = false, stopped_ = false;
    bool upright_ = false, away_ = false, contextLost_ = false;
    bool shouldPause() const { return events_.hidden() || upright_ || away_; }
    int loadingLook_ = 0;  // the picture's loading look shown on the page
    int width_ = 0, height_ = 0;
    double ratio_ = 1;
    double lastFrame_ = 0, firstFrameAt_ = 0;
    // When a frame first drew a picture with all its content in (page milliseconds; 0: not yet).
    double pictureDrawnAt_ = 0;
    long frames_ = 0;
    long painted_ = 0;  // of them, those painted into the canvas (a still one is not)
    int wantedPicture_ = -1, upcoming_ = -1;
    // Milliseconds each of the last frames took to step and draw, for the page's measurements.
    std::array<double, 240> frameTimes_{};

    BrowserConsoleLog log_;
    SystemClock clock_;
    Culture culture_ = Culture::invariant();
    Dispatcher dispatcher_;
    std::unique_ptr<WebFiles> files_;
    std::unique_ptr<FileNotifications> notifications_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<NamedResources> resources_;
    std::unique_ptr<WebDevice> device_;
    std::unique_ptr<platform::desktop::HouseAdverts> adverts_;
    std::unique_ptr<WebSocialNetwork> social_;
    std::unique_ptr<WebFileAnalytics> analytics_;
    std::unique_ptr<WebHaptics> haptics_;
    std::unique_ptr<runtime::App> app_;
    std::unique_ptr<gl::Renderer> renderer_;
    std::unique_ptr<audio::AudioPlayer> audio_;  // once the sounds are in
};

}  // namespace platform::web
