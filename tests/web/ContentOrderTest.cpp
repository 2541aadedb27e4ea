// The order the page fetches the game's content in, with a source that answers only when told to,
// as a slow network does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unistd.h>

#include "content/Atlas.h"
#include "content/Composition.h"
#include "platform/Log.h"
#include "backends/web/ContentPlan.h"
#include "backends/web/ContentQueue.h"
#include "backends/web/ContentSchedule.h"

using platform::web::ContentPlan;
using platform::web::ContentQueue;
using platform::web::ContentSchedule;
using platform::web::ContentSource;
using V = std::vector<std::string>;

namespace {

// The list is deliberately untidy: a carriage return, a blank last line, a licence text that no
// group asks for, and play.ogg ahead of menu.ogg, so the plan has to trim, skip and order by
// itself.
const char* kFiles =
    "atlas/atlas.json\natlas/ui-0.png\natlas/themes-0.png\natlas/props-0.png\natlas/props-1.png\n"
    "atlas/props-2.png\natlas/thumbs-0.png\nfonts/Quicksand-Bold.ttf\nfonts/OFL.txt\npictures/4.json\n"
    "pictures/14.json\nsounds/music/play.ogg\nsounds/music/menu.ogg\nsounds/sfx/click.ogg\r\n\n";

// Answers each file when the test says so; a picture's data and the atlas index are written to the
// folder as they arrive, the way the page's fetch puts them in its filesystem.
class SlowSource : public ContentSource {
public:
    explicit SlowSource(std::map<std::string, std::string> bodies) : bodies_(std::move(bodies)) {
        // The process id keeps test programs that run side by side out of each other's folder. Two
        // sources alive in one process would share it.
        root = std::filesystem::temp_directory_path() / ("quillory-content-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
    }
    ~SlowSource() override { std::filesystem::remove_all(root); }

    // A file that is already in is skipped, and one still open is waited for without being started
    // twice. A file that failed is no longer in asked_, so asking again starts it again and lists
    // it in started a second time.
    void fetch(const std::vector<std::string>& paths, Done done) override {
        auto request = std::make_shared<Request>(Request{{}, false, std::move(done)});
        for (const auto& p : paths) {
            if (in_.count(p)) continue;
            request->waiting.insert(p);
            if (!asked_.count(p)) {
                asked_.insert(p);
                started.push_back(p);
            }
        }
        // With nothing to wait for, done runs before fetch returns, so callers must be ready for
        // their callback inside the call.
        if (request->waiting.empty()) {
            if (request->done) request->done(true);
            return;
        }
        requests_.push_back(request);
    }
    bool has(const std::string& path) const override { return in_.count(path) > 0; }

    // The file the network delivers next (or fails).
    void answer(std::string path, bool arrives = true) {  // a copy: answering may grow `started`
        ASSERT_TRUE(asked_.count(path)) << path << " was never asked for";
        // Closed before the callbacks run, so a callback that asks for a failed file again really
        // starts it anew.
        asked_.erase(path);
        if (arrives) {
            in_.insert(path);
            const std::filesystem::path file = root / path;
            std::filesystem::create_directories(file.parent_path());
            // The temporary stream closes at the end of this statement, so the body is on disk
            // before a callback tries to read it.
            std::ofstream(file) << (bodies_.count(path) ? bodies_[path] : "");
        }
        // The requests are moved out first because a done callback may call fetch, which appends
        // to requests_ and would upset a loop running over it. Those still waiting are put back
        // below.
        auto pending = std::move(requests_);
        requests_.clear();
        for (auto& r : pending) {
            // A failure marks only the requests that waited for this path. The mark stays, so such
            // a request reports false even if its other files arrive.
            if (r->waiting.erase(path) && !arrives) r->failed = true;
            if (r->waiting.empty() && r->done) r->done(!r->failed);
            if (r->waiting.empty()) continue;
            requests_.push_back(r);
        }
    }
    // Answers files in the order they were started until none is open.
    void answerAll() {
        // Each answer may start more files and so grow started, which would invalidate the inner
        // loop. That is why it breaks after one answer and searches again from the front; files
        // started by callbacks get answered too.
        while (!asked_.empty()) {
            for (const auto& p : started)
                if (asked_.count(p)) {
                    answer(p);
                    break;
                }
        }
    }
    bool open(const std::string& path) const { return asked_.count(path) > 0; }

    std::filesystem::path root;
    V started;  // every file, in the order it was first asked for

private:
    struct Request {
        std::set<std::string> waiting;
        bool failed;
        Done done;
    };
    std::map<std::string, std::string> bodies_;
    std::set<std::string> asked_, in_;
    std::vector<std::shared_ptr<Request>> requests_;
};

// Picture 4 draws from props-0 and props-2; picture 14 from props-1.
std::map<std::string, std::string> bodies() {
    // The page numbers index the pages list, so the dog on page 2 lies in props-2.png. Pictures
    // name their icons without the props/ prefix that the sprites carry.
    const std::string atlas = R"({"pages": [{"file": "props-0.png", "width": 8, "height": 8},
        {"file": "props-1.png", "width": 8, "height": 8}, {"file": "props-2.png", "width": 8, "height": 8}],
        "sprites": {"props/cat": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4},
                    "props/dog": {"page": 2, "x": 0, "y": 0, "w": 4, "h": 4},
                    "props/hat": {"page": 1, "x": 0, "y": 0, "w": 4, "h": 4}}})";
    const auto picture = [](const std::string& a, const std::string& b) {
        return R"({"width": 10, "height": 6, "shapes": [], "sets": [], "props": [)"
               R"({"icon": ")" + a + R"(", "x": 0, "y": 0, "size": 1, "angle": 0},)"
               R"({"icon": ")" + b + R"(", "x": 1, "y": 0, "size": 1, "angle": 0}]})";
    };
    return {{"content/atlas/atlas.json", atlas},
            {"content/pictures/4.json", picture("cat", "dog")},
            {"content/pictures/14.json", picture("hat", "hat")}};
}

// Members are built in the order they are declared, so schedule stands after the source, plan and
// log that its constructor takes.
struct Schedule : ::testing::Test {
    Schedule() : source(bodies()), plan(kFiles), schedule(source, plan, source.root.string() + "/", log) {
        // Delivers the main menu's files, which also writes the atlas index to the folder, then
        // clears the record so that each test sees only what the schedule asked for.
        source.fetch(plan.mainMenu(), nullptr);
        source.answerAll();
        source.started.clear();
    }
    SlowSource source;
    ContentPlan plan;
    platform::RecordingLog log;
    ContentSchedule schedule;
    bool soundsIn = false;
};

}  // namespace

TEST(ContentPlan, SortsTheBuiltFilesByWhenTheyAreWanted) {
    const ContentPlan plan(kFiles);
    EXPECT_EQ(plan.mainMenu(), (V{"content/atlas/atlas.json", "content/atlas/ui-0.png", "content/fonts/Quicksand-Bold.ttf"}));
    EXPECT_EQ(plan.interface(), (V{"content/atlas/themes-0.png"}));
    EXPECT_EQ(plan.thumbnails(), (V{"content/atlas/thumbs-0.png"}));
    // Effects come before music, and the menu's music before the play music, although the list has
    // them the other way round.
    EXPECT_EQ(plan.sounds(), (V{"content/sounds/sfx/click.ogg", "content/sounds/music/menu.ogg", "content/sounds/music/play.ogg"}));
    EXPECT_EQ(plan.pictureData(14), (V{"content/pictures/14.json"}));
    for (const int missing : {-1, 0, 5, 99}) EXPECT_TRUE(plan.pictureData(missing).empty()) << missing;
}

// Picture 4 uses the cat on page 0 and the dog on page 2, so props-1.png is left out. An icon the
// atlas does not know adds no page, and the count stays at 2.
TEST(ContentPlan, APictureNeedsOnlyThePropPagesItDrawsFrom) {
    const auto b = bodies();
    content::Atlas atlas;
    content::Composition picture;
    std::string error;
    ASSERT_TRUE(atlas.parse(b.at("content/atlas/atlas.json"), "atlas", error)) << error;
    ASSERT_TRUE(content::parseComposition(b.at("content/pictures/4.json"), picture, error)) << error;
    EXPECT_EQ(ContentPlan(kFiles).pictureProps(picture, atlas), (V{"content/atlas/props-0.png", "content/atlas/props-2.png"}));
    picture.props.push_back(picture.props.front());
    picture.props.back().icon = "no-such-icon";
    EXPECT_EQ(ContentPlan(kFiles).pictureProps(picture, atlas).size(), 2u);
    // A page the build did not put in the site is not asked for.
    EXPECT_EQ(ContentPlan("atlas/props-2.png\n").pictureProps(picture, atlas), (V{"content/atlas/props-2.png"}));
}

// Two files are open at a time, so c waits for a place. When b fails, its place goes to e, whose
// group was added ahead; a's place then goes to c, and e's to d. A group reports once all its own
// files are answered, so d reports before a, b and c do, and b's failure makes that last report a
// failure.
TEST(ContentQueue, FetchesAFewFilesAtATimeInTheOrderAsked) {
    SlowSource source({});
    ContentQueue queue(source);
    V done;
    queue.add({"a", "b", "c"}, [&](bool all) { done.push_back(all ? "abc" : "abc failed"); });
    queue.add({"d"}, [&](bool all) { done.push_back(all ? "d" : "d failed"); });
    queue.add({}, [&](bool) { done.push_back("nothing"); });
    queue.add({"e"}, [&](bool all) { done.push_back(all ? "e" : "e failed"); }, true);
    EXPECT_EQ(source.started, (V{"a", "b"}));
    EXPECT_EQ(done, (V{"nothing"}));
    source.answer("b", false);
    EXPECT_EQ(source.started, (V{"a", "b", "e"}));  // the group added ahead goes first
    source.answer("a");
    EXPECT_EQ(source.started, (V{"a", "b", "e", "c"}));
    source.answer("e");
    EXPECT_EQ(source.started, (V{"a", "b", "e", "c", "d"}));
    source.answer("d");
    EXPECT_EQ(done, (V{"nothing", "e", "d"}));
    source.answer("c");
    EXPECT_EQ(done, (V{"nothing", "e", "d", "abc failed"}));
    EXPECT_TRUE(queue.idle());
}

TEST_F(Schedule, TheFirstScreenFetchesTheNextPictureThenTheInterfaceThenSoundsMusicLast) {
    schedule.firstScreenShown(4, [&] { soundsIn = true; });
    EXPECT_EQ(source.started, (V{"content/pictures/4.json"}));
    // Having the data is not enough to be ready: the prop pages are known only once the data has
    // been read, and the picture is ready when those pages are in too.
    EXPECT_FALSE(schedule.pictureDataIn(4));
    source.answer("content/pictures/4.json");
    EXPECT_TRUE(schedule.pictureDataIn(4));
    EXPECT_FALSE(schedule.pictureReady(4));
    source.answerAll();
    EXPECT_EQ(source.started, (V{"content/pictures/4.json", "content/atlas/props-0.png", "content/atlas/props-2.png",
                                 "content/atlas/themes-0.png", "content/sounds/sfx/click.ogg",
                                 "content/sounds/music/menu.ogg", "content/sounds/music/play.ogg",
                                 "content/atlas/thumbs-0.png"}));
    EXPECT_TRUE(schedule.pictureReady(4));
    EXPECT_TRUE(soundsIn);
    // Taking the news of arrivals also clears it, so the second call says no.
    EXPECT_TRUE(schedule.takeArrived());
    EXPECT_FALSE(schedule.takeArrived());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Schedule, APictureThatShowsIsFetchedAtOnceAheadOfTheQueue) {
    schedule.firstScreenShown(4, nullptr);
    source.answer("content/pictures/4.json");
    // Picture 4's pages are still unanswered here, yet the data of picture 14 opens at once, so a
    // picture on the screen does not wait for a place in the queue.
    schedule.pictureShown(14);
    EXPECT_TRUE(source.open("content/pictures/14.json"));
    source.answer("content/pictures/14.json");
    // Its one page starts while the queue still holds the interface and the sounds.
    EXPECT_TRUE(source.open("content/atlas/props-1.png"));
    EXPECT_FALSE(source.open("content/sounds/sfx/click.ogg"));
    source.answer("content/atlas/props-1.png");
    EXPECT_TRUE(schedule.pictureReady(14));
    EXPECT_FALSE(schedule.pictureReady(4));
}

TEST_F(Schedule, ThePlayersNextPictureIsFetchedAheadOfTheQueuedSounds) {
    schedule.firstScreenShown(4, nullptr);
    source.answer("content/pictures/4.json");
    schedule.upcoming(14);
    // Answering asserts that the file was asked for, so this line also checks that upcoming
    // requested the data straight away.
    source.answer("content/pictures/14.json");
    source.answerAll();
    // The position in the start order. A file that was never started gives the list's size, which
    // makes the comparisons below fail for the prop page.
    const auto at = [&](const std::string& f) { return std::find(source.started.begin(), source.started.end(), f) - source.started.begin(); };
    EXPECT_LT(at("content/atlas/props-1.png"), at("content/atlas/themes-0.png"));
    EXPECT_LT(at("content/atlas/props-1.png"), at("content/sounds/sfx/click.ogg"));
    EXPECT_TRUE(schedule.pictureReady(14));
    EXPECT_TRUE(schedule.pictureReady(4));
}

TEST_F(Schedule, ThumbnailsGoAtOnceWhenTheListShowsBeforeTheQueueCameToThemAndAMissingPictureIsSaid) {
    schedule.firstScreenShown(4, nullptr);
    source.answer("content/pictures/4.json");
    EXPECT_FALSE(source.open("content/atlas/thumbs-0.png"));
    schedule.thumbnailsShown();
    // The second call stands for the list being shown again while the page is still open; the
    // count below proves it adds no second fetch.
    schedule.thumbnailsShown();
    EXPECT_TRUE(source.open("content/atlas/thumbs-0.png"));
    source.answerAll();
    EXPECT_EQ(std::count(source.started.begin(), source.started.end(), "content/atlas/thumbs-0.png"), 1)
        << "asked for once";

    schedule.pictureShown(14);
    // A failed answer closes the file, so it can be open again at the end only if the second
    // showing fetched it anew.
    source.answer("content/pictures/14.json", false);
    EXPECT_FALSE(schedule.pictureReady(14));
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().front().level, platform::LogLevel::Warning);
    schedule.pictureShown(14);  // shown again: asked for again
    EXPECT_TRUE(source.open("content/pictures/14.json"));
}
