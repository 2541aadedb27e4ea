/*
 * Downloads site files into the in-memory filesystem and tells each caller when its whole set is
 * settled. A fetch becomes a request holding the paths it still waits for, and a path wanted by
 * several requests is downloaded once. Every final answer, good or bad, goes through finish(),
 * which strikes the path from all requests and calls back those left with none.
 */
#include "backends/web/ContentFetch.h"

#include <emscripten.h>
#include <emscripten/wget.h>

#include <cstdio>
#include <iterator>
#include <memory>

namespace platform::web {

namespace {

// What one try carries through the C callbacks. It is allocated per try, and the callback that
// receives it takes ownership.
struct Ticket {
    ContentFetch* fetch;
    std::string path;
    int attempt;
};

// A file a phone's network dropped (no answer at all) or the server could not give just then is
// asked for again, twice, after these delays; one the site does not have is not.
constexpr int kRetryDelaysMs[] = {500, 1500};
// The first try plus one for each delay, three in all.
constexpr int kAttempts = 1 + int(std::size(kRetryDelaysMs));

bool worthAgain(int status) { return status == 0 || status >= 500; }

}  // namespace

bool ContentFetch::safePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // The bound includes size() so that the empty part after a trailing slash is seen: "a/" has
    // size 2, the second round starts at 2, and the path is refused.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

void ContentFetch::fetch(const std::vector<std::string>& paths, Done done) {
    Request request;
    request.done = std::move(done);
    for (const auto& path : paths) {
        if (!safePath(path)) {
            std::fprintf(stderr, "content: refused path %s\n", path.c_str());
            // A refused path fails the request as a whole, yet its other paths are still fetched.
            request.failed = true;
            continue;
        }
        if (arrived_.count(path)) continue;
        request.waiting.insert(path);
    }
    // A copy, because the request is moved into the list before the downloads start.
    const std::set<std::string> toStart = request.waiting;
    // With nothing left to wait for, done runs before fetch() returns, so callers must be ready
    // for that.
    if (request.waiting.empty()) {
        if (request.done) request.done(!request.failed);
        return;
    }
    requests_.push_back(std::move(request));
    for (const auto& path : toStart)
        if (!wanted_.count(path)) start(path);
}

void ContentFetch::start(const std::string& path) {
    wanted_.insert(path);
    ++asked_;
    request(path, 1);
}

void ContentFetch::request(const std::string& path, int attempt) {
    auto* ticket = new Ticket{this, path, attempt};
    emscripten_async_wget2(
        path.c_str(), ("/" + path).c_str(), "GET", "", ticket,
        [](unsigned, void* arg, const char*) {
            std::unique_ptr<Ticket> t(static_cast<Ticket*>(arg));
            t->fetch->finish(t->path, true);
        },
        [](unsigned, void* arg, int status) {
            std::unique_ptr<Ticket> t(static_cast<Ticket*>(arg));
            // The first failure waits 500 ms, the second 1500 ms, and the third is final.
            if (worthAgain(status) && t->attempt < kAttempts) {
                std::fprintf(stderr, "content: %s not fetched (HTTP %d), asked for again\n", t->path.c_str(), status);
                emscripten_async_call(
                    [](void* again) {
                        std::unique_ptr<Ticket> a(static_cast<Ticket*>(again));
                        a->fetch->request(a->path, a->attempt + 1);
                    },
                    t.get(), kRetryDelaysMs[t->attempt - 1]);
                // The delayed call now owns the ticket; without the release it would be freed here
                // and read again later.
                t.release();
                return;
            }
            std::fprintf(stderr, "content: %s not fetched (HTTP %d)\n", t->path.c_str(), status);
            t->fetch->finish(t->path, false);
        },
        nullptr);
}

void ContentFetch::finish(const std::string& path, bool arrived) {
    // A failed path ends up in neither set, so a later fetch asks for it anew.
    wanted_.erase(path);
    ++answered_;
    if (arrived) arrived_.insert(path);
    // Callbacks may ask for more files, so take the finished requests out first.
    std::vector<Request> finished;
    for (auto it = requests_.begin(); it != requests_.end();) {
        if (it->waiting.erase(path) && !arrived) it->failed = true;
        if (it->waiting.empty()) {
            finished.push_back(std::move(*it));
            it = requests_.erase(it);
        } else {
            ++it;
        }
    }
    // Done before the callbacks, so files they ask for are counted from zero as a new batch.
    if (wanted_.empty()) asked_ = answered_ = 0;
    for (auto& r : finished)
        if (r.done) r.done(!r.failed);
}

// Failed files count as answered too, so the share still reaches 1; with nothing asked it is 1 as
// well.
float ContentFetch::progress() const { return asked_ == 0 ? 1.f : float(answered_) / float(asked_); }

}  // namespace platform::web
