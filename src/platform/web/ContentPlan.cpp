/*
 * Sorts the built files into uses by their path and lists those for each stage of loading. The
 * constructor splits the file list into lines; each query then classifies every path afresh and
 * returns the matches with the content folder in front, in list order except where menu music is
 * moved forward.
 */
#include "platform/web/ContentPlan.h"

#include <algorithm>
#include <sstream>

namespace platform::web {

namespace {

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::string site(const std::string& file) { return std::string(ContentPlan::kFolder) + "/" + file; }

}  // namespace

ContentPlan::ContentPlan(const std::string& fileList) {
    std::istringstream in(fileList);
    std::string line;
    while (std::getline(in, line)) {
        // A list written with Windows line ends leaves a carriage return that would spoil the
        // path.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) files_.push_back(line);
    }
}

ContentPlan::Use ContentPlan::useOf(const std::string& file) {
    if (startsWith(file, "pictures/")) return Use::Picture;
    if (startsWith(file, "atlas/props")) return Use::Props;
    if (file == "atlas/atlas.json" || startsWith(file, "atlas/ui") || startsWith(file, "fonts/"))
        return Use::MainMenu;
    if (startsWith(file, "sounds/")) return Use::Sound;
    // A file no rule names still gets fetched, with the background group.
    return Use::Background;
}

std::vector<std::string> ContentPlan::of(Use use) const {
    std::vector<std::string> out;
    for (const auto& f : files_)
        if (useOf(f) == use) out.push_back(site(f));
    return out;
}

std::vector<std::string> ContentPlan::mainMenu() const { return of(Use::MainMenu); }

std::vector<std::string> ContentPlan::background() const { return of(Use::Background); }

std::vector<std::string> ContentPlan::sounds() const {
    std::vector<std::string> out = of(Use::Sound);
    // The paths already carry the content folder here, so the prefix does too. The stable version
    // keeps list order within both groups.
    std::stable_partition(out.begin(), out.end(),
                          [](const std::string& f) { return startsWith(f, "content/sounds/music/menu."); });
    return out;
}

std::vector<std::string> ContentPlan::picture(int index) const {
    std::vector<std::string> out;
    // The dot ends the number, so picture 1 matches "pictures/1.json" but not "pictures/12.json".
    const std::string stem = "pictures/" + std::to_string(index) + ".";
    for (const auto& f : files_)
        if (useOf(f) == Use::Props || startsWith(f, stem)) out.push_back(site(f));
    return out;
}

}  // namespace platform::web
