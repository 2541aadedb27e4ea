#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "backends/web/ContentSource.h"

namespace platform::web {

// Fetches groups of files in the background in the order they were added, a couple of files at a
// time: the browser has only a few connections to the site, and a file fetched straight from the
// source (one the player waits for) must not queue behind every sound of the game.
class ContentQueue {
public:
    static constexpr int kAtOnce = 2;

    explicit ContentQueue(ContentSource& source) : source_(source) {}
    // done is called once every file of the group has arrived or failed. A group added ahead goes
    // before every group still waiting.
    void add(std::vector<std::string> paths, ContentSource::Done done, bool ahead = false);
    bool idle() const { return groups_.empty(); }

private:
    struct Group {
        std::deque<std::string> left;
        int open = 0;
        bool failed = false;
        ContentSource::Done done;
    };
    void pump();
    void finished(const std::shared_ptr<Group>& group, bool arrived);

    ContentSource& source_;
    std::deque<std::shared_ptr<Group>> groups_;
    int open_ = 0;
};

}  // namespace platform::web
