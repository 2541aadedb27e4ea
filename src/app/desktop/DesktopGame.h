#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Culture.h"
#include "platform/DiskFiles.h"
#include "platform/Dispatcher.h"
#include "platform/FileAnalytics.h"
#include "platform/FileLog.h"
#include "platform/FileNotifications.h"
#include "base/Random.h"
#include "engine/Resources.h"
#include "platform/WallClock.h"
#include "backends/shared/BrowserLauncher.h"
#include "backends/shared/BrowserSocialNetwork.h"
#include "backends/desktop/ConsoleLog.h"
#include "backends/desktop/DesktopDevice.h"
#include "backends/shared/HouseAdverts.h"
#include "backends/sdl/Shell.h"
#include "runtime/App.h"
#include "app/desktop/WindowPresentation.h"

// The game a person plays on the desktop: the real clock, the saved game in the data folder, the
// desktop's services, and a loop at the display's rate until the window closes.
class DesktopGame {
public:
    struct Options {
        std::string dataDir;  // empty: $XDG_DATA_HOME/quillory (~/.local/share/quillory)
        std::string assetsDir, contentDir;
        int width = 1334, height = 750;
        std::optional<uint32_t> seed;
    };
    explicit DesktopGame(Options options);
    ~DesktopGame();

    // Plays until the window is closed; the exit code.
    int run();

    static std::string defaultDataDir();

private:
    Options options_;
    platform::desktop::ConsoleLog log_;
    platform::SystemClock clock_;
    platform::Culture culture_ = platform::Culture::invariant();
    platform::DiskFiles files_;
    platform::FileLog fileLog_;  // quillory.log in the data folder, fed by log_
    platform::desktop::BrowserLauncher browser_;
    platform::desktop::DesktopDevice device_;
    platform::Dispatcher dispatcher_;
    platform::Random random_;
    platform::NamedResources resources_;
    platform::desktop::HouseAdverts adverts_;
    platform::FileNotifications notifications_;
    platform::desktop::BrowserSocialNetwork social_;
    platform::FileAnalytics analytics_;
    sdl::Shell shell_;
    WindowPresentation presentation_;  // made once the shell's window holds its GL context
    std::unique_ptr<runtime::App> app_;
};
