/*
 * Runs a text script against a HeadlessGame, one command a line, and writes what the script asks
 * for as lines of JSON. run strips comments and hands each line to execute, which splits it into
 * words, checks their count and ranges, and then acts on the game. The helpers report a bad line
 * by throwing ScriptError, which run turns into a message with the line number and exit code 2.
 * Commands other than clock, start and ads need a started game, because the game, its engine and
 * its preferences are reached through the running app.
 */
#include "runtime/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>
#include <vector>

#include "core/GAME.h"
#include "engine/Camera.h"
#include "platform/Log.h"
#include "engine/Ui.h"
#include "prefs/PlayerPrefs.h"
#include "scene/Catalog.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"
#include "scene/SceneBuilder.h"

namespace runtime {

using nlohmann::json;

namespace {

// Splits on whitespace with no quoting, so a name containing a space cannot be given. A blank line
// gives an empty list.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The bounds of the numbers a line may give; README's driver section lists them.
constexpr int kMostFrames = 100'000;                  // frames of one `frame` line
// At the 1/60 s frames a wait runs, this comes to 108,000 frames.
constexpr double kMostWait = 1800;                    // seconds of one `wait` that runs frames
constexpr double kMostFrameTime = 60;                 // seconds of one frame
constexpr double kMostPixels = 1'000'000;             // pointer positions and pinch spans, either sign
constexpr int64_t kLastClockSecond = 315'537'897'599;  // 9999-12-31 23:59:59, as the clock counts

// Fifteen digits let the limits print in full in error messages: the stream's default of six would
// show the last clock second as 3.15538e+11.
std::string plain(double v) {
    std::ostringstream s;
    s << std::setprecision(15) << v;
    return s.str();
}

// A finite number within [least, most].
double number(const std::string& w, const char* what, double least, double most) {
    double v = 0;
    size_t used = 0;
    try {
        // stod stops at the first character it cannot use, so used tells whether the whole word
        // was a number: "12px" stops at 2 of 4 and is refused below.
        v = std::stod(w, &used);
    } catch (const std::out_of_range&) {
        // An overflow such as 1e999 is still a number, so it is made infinite and marked as fully
        // read, to be reported as out of range and not as malformed.
        v = std::numeric_limits<double>::infinity();
        used = w.size();
    } catch (const std::invalid_argument&) {
    }
    if (used == 0 || used != w.size()) throw ScriptError(std::string(what) + " '" + w + "' is not a number");
    // stod also accepts "nan" and "inf". NaN compares false with both bounds, so it has to be
    // caught by isfinite.
    if (!std::isfinite(v) || v < least || v > most)
        throw ScriptError(std::string(what) + " '" + w + "' is out of range (" + plain(least) + " to " +
                          plain(most) + ")");
    return v;
}

double pixels(const std::string& w, const char* what) { return number(w, what, -kMostPixels, kMostPixels); }

// Reads a whole number from 0 to most. from_chars takes neither a leading '+' nor spaces, so "+5"
// is refused.
int count(const std::string& w, const char* what, int most) {
    int v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // Tells a number that is too large from a word that is no count: with a limit of 100000,
    // "100001" is out of range, while "12x" and "-3" fall to the next check.
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && end == w.data() + w.size() && v > most))
        throw ScriptError(std::string(what) + " '" + w + "' is out of range (0 to " + std::to_string(most) +
                          ")");
    if (ec != std::errc() || end != w.data() + w.size() || v < 0)
        throw ScriptError(std::string(what) + " '" + w + "' is not a whole number");
    return v;
}

// The wall clock after `seconds` more must stay within the years the clock can tell.
void requireClockRoom(HeadlessGame& g, double seconds) {
    // Callers check this before they move the clock, so a refused line leaves the time as it was.
    const double after = double(g.clock().seconds()) + seconds;
    if (after < 0 || after > double(kLastClockSecond))
        throw ScriptError("the wall clock would leave its range (0 to " + std::to_string(kLastClockSecond) +
                          " s)");
}

// The command itself is w[0] and is not counted. w must not be empty, or size() - 1 would wrap
// around; execute returns early on a blank line.
void expectArgs(const std::vector<std::string>& w, size_t least, size_t most, const char* usage) {
    if (w.size() - 1 < least || w.size() - 1 > most) throw ScriptError(std::string("usage: ") + usage);
}

platform::GameObject& object(HeadlessGame& g, const std::string& name) {
    platform::GameObject* o = g.engine().scene.find(name);
    if (!o) throw ScriptError("no object named '" + name + "'");
    return *o;
}

// A field of a behaviour on an object, by name.
std::optional<json> fieldOf(const platform::GameObject& o, const std::string& field) {
    // The first behaviour that describes the field wins. Components without a registered type are
    // skipped, and an empty result means no such field, which differs from a field whose value is
    // JSON null.
    for (const auto& c : o.components()) {
        const scene::BehaviourType* type = scene::typeOf(*c);
        if (!type) continue;
        scene::Fields f;
        type->describe(*c, f);
        if (const auto* entry = f.find(field)) return entry->get();
    }
    return std::nullopt;
}

// Resolves a name for `get`. Prefixes are tried first, so an object name after one may contain
// dots; then the camera's three names; then a bare name is a field of GAME, and owner.field goes
// through one of its companions.
json valueOf(HeadlessGame& g, const std::string& name) {
    auto prefixed = [&name](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    // This is the object's own flag, so it can be true while a hidden parent keeps the object off
    // the screen. `press` tests the whole hierarchy instead.
    if (prefixed("shown:")) return object(g, name.substr(6)).activeSelf();
    if (prefixed("text:")) {
        auto* text = object(g, name.substr(5)).get<platform::Text>();
        if (!text) throw ScriptError("object '" + name.substr(5) + "' has no text");
        return text->text;
    }
    if (prefixed("pref:")) {
        const auto v = g.prefs().Peek(name.substr(5));
        // A preference that is not set reads as null and is not an error, so a script can test for
        // its absence.
        if (!v) return nullptr;
        // The lambda names json as its return type because std::visit needs the same type from
        // each alternative of the variant.
        return std::visit(
            [](const auto& x) -> json {
                if constexpr (std::is_same_v<std::decay_t<decltype(x)>, float>)
                    return scene::readable(x);
                else
                    return x;
            },
            *v);
    }
    if (name == "camera.x" || name == "camera.y" || name == "camera.size") {
        const platform::Camera& cam = *g.game().mainCamera;
        if (name == "camera.size") return scene::readable(cam.orthographicSize);
        const platform::Vec3 p = cam.gameObject().position();
        return scene::readable(name == "camera.x" ? p.x : p.y);
    }
    // The split is at the first dot, so any later dots stay in the field's name.
    const size_t dot = name.find('.');
    if (dot == std::string::npos) {
        if (auto v = fieldOf(g.game().gameObject(), name)) return *v;
        throw ScriptError("GAME has no field '" + name + "'");
    }
    const std::string owner = name.substr(0, dot), field = name.substr(dot + 1);
    // The companion's field on GAME reads as the name of an object, and that object is then
    // searched for the second field. If GAME's field "hud" reads "Panel", then "hud.score" is the
    // field score on the object Panel.
    auto ownerName = fieldOf(g.game().gameObject(), owner);
    if (!ownerName || !ownerName->is_string())
        throw ScriptError("'" + owner + "' is not a companion of GAME");
    if (auto v = fieldOf(object(g, ownerName->get<std::string>()), field)) return *v;
    throw ScriptError("'" + owner + "' has no field '" + field + "'");
}

// Before the start app_ is null, and the accessors game(), engine() and prefs() dereference it.
void requireStarted(HeadlessGame& g) {
    if (!g.started()) throw ScriptError("the game is not started (use 'start')");
}

// Runs an operation by name without going through a button. w[1] must exist, which execute checks
// before calling; the words after it become the arguments.
void callOperation(HeadlessGame& g, const std::vector<std::string>& w) {
    const scene::Operations::Entry* op = scene::operations().find(w[1]);
    if (!op) throw ScriptError("unknown operation '" + w[1] + "'");
    std::string error;
    // No particular target is passed, so the lookup has to settle on one from the scene. When it
    // cannot, it returns null and the reason is in error.
    platform::Component* target = scene::operationTarget(g.engine().scene, *op, nullptr, error);
    if (!target) throw ScriptError(w[1] + ": " + error + "; press a button instead");
    try {
        op->call(*target, scene::Args({w.begin() + 2, w.end()}));
    } catch (const scene::BadArgument& e) {
        throw ScriptError(w[1] + ": " + e.what());
    }
}

}  // namespace

void ScriptDriver::execute(const std::string& line, std::ostream& out) {
    const auto w = words(line);
    if (w.empty()) return;
    const std::string& cmd = w[0];
    HeadlessGame& g = game_;

    if (cmd == "clock") {
        expectArgs(w, 1, 1, "clock SECONDS | clock +SECONDS");
        // The sign picks the mode and is cut off before parsing, so "+-30" moves the clock back 30
        // seconds, while a plain "-30" is out of range.
        const bool relative = w[1][0] == '+';
        const double last = double(kLastClockSecond);
        const double s = number(relative ? w[1].substr(1) : w[1], "seconds", relative ? -last : 0, last);
        if (relative) {
            requireClockRoom(g, s);
            g.clock().advance(s);
        } else {
            // Setting the clock drops any fraction of a second; advancing it above passes the
            // fraction on.
            g.clock().setSeconds(int64_t(s));
        }
        return;
    }
    if (cmd == "start") {
        expectArgs(w, 0, 0, "start");
        g.start();
        return;
    }
    if (cmd == "ads") {
        setAdvertOutcome(w);
        return;
    }
    // The commands above work without a running app: the clock and the advert outcomes for the
    // launch belong to HeadlessGame itself.
    requireStarted(g);
    if (cmd == "frame") {
        expectArgs(w, 0, 2, "frame [N] [DT]");
        const int n = w.size() > 1 ? count(w[1], "frame count", kMostFrames) : 1;
        const double dt = w.size() > 2 ? number(w[2], "frame time", 0, kMostFrameTime) : 1.0 / 60.0;
        // number's bounds are inclusive, so zero passes it and is refused here.
        if (dt <= 0) throw ScriptError("frame time must be above 0");
        // The whole run is checked at once, before its first frame: 100,000 frames of 60 s need
        // room for 6,000,000 s.
        requireClockRoom(g, n * dt);
        g.frame(n, float(dt));
    } else if (cmd == "wait") {
        expectArgs(w, 1, 1, "wait SECONDS");
        // In the background a wait runs no frames and only moves the wall clock, however far.
        const double s = number(w[1], "seconds", 0, g.paused() ? double(kLastClockSecond) : kMostWait);
        requireClockRoom(g, s);
        g.wait(float(s));
    } else if (cmd == "down" || cmd == "move" || cmd == "tap" || cmd == "tapworld") {
        expectArgs(w, 2, 2, "down|move|tap|tapworld X Y");
        const float x = float(pixels(w[1], "x")), y = float(pixels(w[2], "y"));
        if (cmd == "down") g.down(x, y);
        if (cmd == "move") g.move(x, y);
        if (cmd == "tap") g.tap(x, y);
        if (cmd == "tapworld") g.tapWorld(x, y);
    } else if (cmd == "up") {
        expectArgs(w, 0, 0, "up");
        g.up();
    } else if (cmd == "pinch") {
        expectArgs(w, 4, 4, "pinch X Y FROM TO");
        g.pinch(float(pixels(w[1], "x")), float(pixels(w[2], "y")), float(pixels(w[3], "from")),
                float(pixels(w[4], "to")));
    } else if (cmd == "call") {
        if (w.size() < 2) throw ScriptError("usage: call NAME [ARGS...]");
        callOperation(g, w);
    } else if (cmd == "press") {
        expectArgs(w, 1, 1, "press OBJECT");
        platform::GameObject& target = object(g, w[1]);
        // A player reaches only what is on screen; 'call' runs an operation directly.
        if (!target.activeInHierarchy())
            throw ScriptError("object '" + w[1] +
                              "' is not shown, so no player can press it (use 'call' for the operation)");
        if (auto* button = target.get<platform::Button>())
            button->click();
        else if (auto* toggle = target.get<platform::Toggle>())
            toggle->set(!toggle->isOn);  // a switch flips; a tab of a group turns on
        else
            throw ScriptError("object '" + w[1] + "' has no button or switch");
    } else if (cmd == "show" || cmd == "hide") {
        expectArgs(w, 1, 1, "show|hide OBJECT");
        object(g, w[1]).setActive(cmd == "show");
    } else if (cmd == "pause") {
        expectArgs(w, 0, 0, "pause");
        g.pause();
    } else if (cmd == "resume") {
        expectArgs(w, 0, 0, "resume");
        g.resume();
    } else if (cmd == "get") {
        if (w.size() < 2) throw ScriptError("usage: get NAME...");
        json result = json::object();
        // The line is printed after all the names are resolved, so one bad name means no output. A
        // name given twice appears once, since the names are the object's keys.
        for (size_t i = 1; i < w.size(); ++i) result[w[i]] = valueOf(g, w[i]);
        out << result.dump() << "\n";
    } else if (cmd == "solutions") {
        expectArgs(w, 0, 0, "solutions");
        // Each tagged object must have a parent and a grandparent, as their names form the path in
        // "name". It counts as found when it has a child "tick" whose own flag is on; without that
        // child it is not found.
        for (auto* s : g.engine().scene.findWithTag("Solution")) {
            const platform::Vec3 p = s->position();
            const platform::GameObject* tick = s->child("tick");
            out << json{{"name", s->parent()->parent()->name + "/" + s->parent()->name + "/" + s->name},
                        {"x", scene::readable(p.x)},
                        {"y", scene::readable(p.y)},
                        {"found", tick && tick->activeSelf()}}
                       .dump()
                << "\n";
        }
    } else if (cmd == "events") {
        expectArgs(w, 0, 0, "events");
        for (const auto& e : g.record().take()) out << e.dump() << "\n";
    } else if (cmd == "log") {
        expectArgs(w, 0, 0, "log");
        for (const auto& l : g.log().take())
            out << json{{"level", platform::logLevelName(l.level)}, {"log", l.text}}.dump() << "\n";
    } else if (cmd == "restart") {
        expectArgs(w, 0, 0, "restart");
        g.restart();
    } else if (cmd == "shot" || cmd == "wheel" || cmd == "key") {
        // window_ is null when the game runs without a window, so one check covers all three
        // commands.
        if (!window_) throw ScriptError(cmd + " needs the window: run without --headless");
        if (cmd == "shot") {
            expectArgs(w, 1, 1, "shot FILE.png");
            window_->shot(w[1]);
        } else if (cmd == "wheel") {
            expectArgs(w, 3, 3, "wheel X Y STEPS");
            // Steps may be negative or fractional.
            window_->wheel(float(pixels(w[1], "x")), float(pixels(w[2], "y")), float(number(w[3], "steps", -100, 100)));
        } else {
            expectArgs(w, 1, 1, "key escape|f11|plus|minus");
            window_->key(w[1]);
        }
    } else {
        throw ScriptError("unknown command '" + cmd + "'");
    }
}

// Before the start, the outcomes wait for the adverts the start-up makes and loads.
void ScriptDriver::setAdvertOutcome(const std::vector<std::string>& w) {
    expectArgs(w, 1, 1, "ads fill|nofill|failopen|earn|noearn");
    using A = platform::headless::HeadlessAdverts;
    HeadlessGame::AdvertOutcomes& launch = game_.launchAdverts();
    // These references point either at the running adverts or at the outcomes kept for the next
    // launch, so the chain below serves both. Load and show are separate: "nofill" followed by
    // "noearn" leaves both in force.
    A::LoadOutcome& load = game_.started() ? game_.adverts().nextLoad : launch.load;
    A::ShowOutcome& show = game_.started() ? game_.adverts().nextShow : launch.show;
    if (w[1] == "fill")
        load = A::LoadOutcome::Fill;
    else if (w[1] == "nofill")
        load = A::LoadOutcome::NoFill;
    else if (w[1] == "failopen")
        show = A::ShowOutcome::FailOpen;
    else if (w[1] == "earn")
        show = A::ShowOutcome::Earn;
    else if (w[1] == "noearn")
        show = A::ShowOutcome::NoEarn;
    else
        throw ScriptError("ads: unknown outcome '" + w[1] + "'");
}

// Stops at the first line that fails and returns 2, leaving the effects of the earlier lines in
// place; returns 0 at the end of the script. Blank and comment lines count in the line numbers.
int ScriptDriver::run(std::istream& script, std::ostream& out, std::ostream& err) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // A '#' starts a comment anywhere in the line, even inside a word, so names containing one
        // cannot be used.
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        try {
            execute(line, out);
        } catch (const ScriptError& e) {
            err << "line " << number << ": " << e.what() << "\n";
            return 2;
        } catch (const std::exception& e) {
            err << "line " << number << ": " << e.what() << "\n";
            return 2;
        }
        // Flushed after each line, so whoever reads the output has the answer before the next line
        // is read.
        out.flush();
    }
    return 0;
}

}  // namespace runtime
