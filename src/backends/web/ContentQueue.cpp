/*
 * Feeds groups of files to the source one path at a time, with a limit on how many are open at
 * once. Each answer frees a place and pumps again. A group may start while the last files of the
 * one before are still open.
 */
#include "backends/web/ContentQueue.h"

#include <algorithm>

namespace platform::web {

void ContentQueue::add(std::vector<std::string> paths, ContentSource::Done done, bool ahead) {
    auto group = std::make_shared<Group>();
    group->left.assign(paths.begin(), paths.end());
    group->done = std::move(done);
    if (ahead) groups_.push_front(group);
    else groups_.push_back(group);
    // An empty group has no answer to wait for, so it succeeds at once.
    if (group->left.empty()) return finished(group, true);
    pump();
}

void ContentQueue::pump() {
    while (open_ < kAtOnce) {
        const auto next = std::find_if(groups_.begin(), groups_.end(), [](const auto& g) { return !g->left.empty(); });
        if (next == groups_.end()) return;
        std::shared_ptr<Group> group = *next;
        const std::string path = group->left.front();
        group->left.pop_front();
        // Both counts rise before the fetch, because an immediate answer lowers them inside that
        // call.
        ++open_;
        ++group->open;
        // The source may answer at once (a file already in), which comes back here.
        source_.fetch({path}, [this, group](bool arrived) {
            --open_;
            --group->open;
            finished(group, arrived);
            pump();
        });
    }
}

void ContentQueue::finished(const std::shared_ptr<Group>& group, bool arrived) {
    if (!arrived) group->failed = true;
    if (!group->left.empty() || group->open > 0) return;
    const auto it = std::find(groups_.begin(), groups_.end(), group);
    if (it == groups_.end()) return;
    // Removed before done runs, so the callback may add groups or find the queue idle.
    groups_.erase(it);
    if (group->done) group->done(!group->failed);
}

}  // namespace platform::web
