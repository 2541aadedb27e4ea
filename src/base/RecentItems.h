#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

// The most recent items of a record that would otherwise grow for as long as the app runs, with a
// reader that takes the items added since it last took. Once `limit` items are held the oldest half
// is dropped, so adding stays cheap and at most `limit` items are kept.
template <class T>
class RecentItems {
public:
    explicit RecentItems(size_t limit) : limit_(limit < 2 ? 2 : limit) {}

    void add(T item) {
        items_.push_back(std::move(item));
        if (items_.size() < limit_) return;
        const size_t drop = items_.size() - limit_ / 2;
        const size_t droppedTaken = drop < taken_ ? drop : taken_;
        droppedUntaken_ += drop - droppedTaken;
        taken_ -= droppedTaken;
        items_.erase(items_.begin(), items_.begin() + long(drop));
    }

    struct Taken {
        std::vector<T> items;
        size_t dropped = 0;  // items added since the last take that were dropped before this one
    };
    Taken take() {
        Taken out{{items_.begin() + long(taken_), items_.end()}, droppedUntaken_};
        taken_ = items_.size();
        droppedUntaken_ = 0;
        return out;
    }

    // The items kept, oldest first.
    const std::vector<T>& items() const { return items_; }
    size_t limit() const { return limit_; }

private:
    size_t limit_;
    std::vector<T> items_;
    size_t taken_ = 0;
    size_t droppedUntaken_ = 0;
};

}  // namespace platform
