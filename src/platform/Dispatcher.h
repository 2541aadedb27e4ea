#pragma once
#include <functional>
#include <vector>

namespace platform {

// Callbacks of outside services, queued from wherever they arrive and run on the frame thread at
// the start of the next frame.
class Dispatcher {
public:
    void post(std::function<void()> task) { pending_.push_back(std::move(task)); }
    void drain() {
        auto run = std::move(pending_);
        pending_.clear();
        for (auto& t : run) t();
    }
    bool empty() const { return pending_.empty(); }

private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform
