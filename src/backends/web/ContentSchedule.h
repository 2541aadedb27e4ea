#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/Atlas.h"
#include "backends/web/ContentPlan.h"
#include "backends/web/ContentQueue.h"
#include "backends/web/ContentSource.h"

namespace platform {
class Log;
}

namespace platform::web {

// When each file of the content is fetched, after the main menu's own: while the first screen shows,
// the picture the player comes to next (its data, then the prop pages it draws from), then the rest
// of the interface, then the sounds, then the thumbnails; a picture that shows is fetched at once,
// ahead of that queue, and so are the thumbnails when the picture list shows.
class ContentSchedule {
public:
    // root: the folder the site's paths land in ("/" in the page).
    ContentSchedule(ContentSource& source, const ContentPlan& plan, std::string root, platform::Log& log);

    // The first screen is up. soundsIn is called once every sound has arrived (or failed).
    void firstScreenShown(int nextPicture, std::function<void()> soundsIn);
    void pictureShown(int index);
    // The player's next picture changed (one was done): it is fetched in the background, ahead of
    // what is queued, so it is in (and kept for offline play) before the player comes to it.
    void upcoming(int index);
    void thumbnailsShown();
    // Everything the picture draws is in.
    bool pictureReady(int index) const;
    bool pictureDataIn(int index) const;
    // Whether something that is drawn arrived since the last call.
    bool takeArrived();

private:
    using Fetch = std::function<void(const std::vector<std::string>&, ContentSource::Done)>;
    void fetchPicture(int index, const Fetch& data, const Fetch& props, std::function<void()> then);
    std::vector<std::string> propsOf(int index);
    Fetch now();
    Fetch queued();
    ContentSource::Done arrival(std::string what, std::function<void()> then = nullptr);

    ContentSource& source_;
    const ContentPlan& plan_;
    std::string root_;
    platform::Log& log_;
    ContentQueue queue_;
    std::optional<content::Atlas> atlas_;
    std::map<int, std::vector<std::string>> props_;  // of each picture whose data was read
    bool arrived_ = false, thumbnailsAsked_ = false;
};

}  // namespace platform::web
