#include "backends/web/ContentSchedule.h"

#include <algorithm>

#include "content/Composition.h"
#include "platform/Log.h"

namespace platform::web {

ContentSchedule::ContentSchedule(ContentSource& source, const ContentPlan& plan, std::string root, platform::Log& log)
    : source_(source), plan_(plan), root_(std::move(root)), log_(log), queue_(source) {}

ContentSchedule::Fetch ContentSchedule::now() {
    return [this](const std::vector<std::string>& paths, ContentSource::Done done) { source_.fetch(paths, std::move(done)); };
}

ContentSchedule::Fetch ContentSchedule::queued() {
    return [this](const std::vector<std::string>& paths, ContentSource::Done done) { queue_.add(paths, std::move(done)); };
}

ContentSource::Done ContentSchedule::arrival(std::string what, std::function<void()> then) {
    return [this, what = std::move(what), then = std::move(then)](bool all) {
        if (!all) log_.warning(what + ": some of its content could not be fetched");
        arrived_ = true;
        if (then) then();
    };
}

// The next picture's data is small and says which prop pages it needs: it goes at once, and the
// queue takes its props first, then the rest. The thumbnails come last: the list shows only after
// the first picture, and a second visit offline must find them kept.
void ContentSchedule::firstScreenShown(int nextPicture, std::function<void()> soundsIn) {
    fetchPicture(nextPicture, now(), queued(), [this, soundsIn = std::move(soundsIn)] {
        queued()(plan_.interface(), arrival("the interface"));
        queued()(plan_.sounds(), [this, soundsIn](bool all) {
            if (!all) log_.warning("some of the game's sounds could not be fetched");
            if (soundsIn) soundsIn();
        });
        queued()(plan_.thumbnails(), arrival("the thumbnails"));
    });
}

void ContentSchedule::pictureShown(int index) {
    if (!pictureReady(index)) fetchPicture(index, now(), now(), nullptr);
}

void ContentSchedule::upcoming(int index) {
    if (pictureReady(index)) return;
    fetchPicture(index, now(), [this](const std::vector<std::string>& paths, ContentSource::Done done) {
        queue_.add(paths, std::move(done), true);
    }, nullptr);
}

// The list shows before the queue came to the thumbnails: they go at once (a file already on its
// way is not fetched twice).
void ContentSchedule::thumbnailsShown() {
    if (thumbnailsAsked_) return;
    thumbnailsAsked_ = true;
    now()(plan_.thumbnails(), arrival("the thumbnails"));
}

// The data first: it says which prop pages the picture draws from. then runs once the props are
// asked for.
void ContentSchedule::fetchPicture(int index, const Fetch& data, const Fetch& props, std::function<void()> then) {
    const auto file = plan_.pictureData(index);
    if (file.empty()) {
        if (then) then();
        return;
    }
    const std::string what = "picture " + std::to_string(index);
    data(file, arrival(what, [this, index, props, what, then = std::move(then)] {
        props(propsOf(index), arrival(what));
        if (then) then();
    }));
}

std::vector<std::string> ContentSchedule::propsOf(int index) {
    if (const auto known = props_.find(index); known != props_.end()) return known->second;
    std::string error;
    if (!atlas_) {
        content::Atlas atlas;
        if (!atlas.load(root_ + ContentPlan::atlasIndex(), error)) {
            log_.warning("content: the atlas index cannot be read: " + error);
            return {};
        }
        atlas_ = std::move(atlas);
    }
    content::Composition picture;
    const auto data = plan_.pictureData(index);
    if (data.empty() || !content::loadComposition(root_ + data.front(), picture, error)) {
        log_.warning("content: picture " + std::to_string(index) + " cannot be read: " + error);
        return {};
    }
    return props_[index] = plan_.pictureProps(picture, *atlas_);
}

bool ContentSchedule::pictureReady(int index) const {
    const auto props = props_.find(index);
    if (!pictureDataIn(index) || props == props_.end()) return false;
    return std::all_of(props->second.begin(), props->second.end(), [this](const std::string& f) { return source_.has(f); });
}

bool ContentSchedule::pictureDataIn(int index) const {
    const auto data = plan_.pictureData(index);
    return !data.empty() && source_.has(data.front());
}

bool ContentSchedule::takeArrived() { return std::exchange(arrived_, false); }

}  // namespace platform::web
