/*
 * Sorts the build's file list into groups by what needs them, judging by path alone. The
 * constructor keeps the lines as they come, relative to the content folder, and each query filters
 * them and returns site paths with the folder in front. Pictures are the exception: their data is
 * looked up by number, and their prop pages are worked out from the picture and the atlas
 * together.
 */
#include "backends/web/ContentPlan.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "content/Atlas.h"
#include "content/Composition.h"

namespace platform::web {

namespace {

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The sounds in the order they are wanted: effects (short, heard at the first tap) before music,
// and of the music the menu's first, as it plays first.
int soundRank(const std::string& file) {
    if (!startsWith(file, "content/sounds/music/")) return 0;
    return startsWith(file, "content/sounds/music/menu.") ? 1 : 2;
}

}  // namespace

ContentPlan::ContentPlan(const std::string& fileList) {
    std::istringstream in(fileList);
    std::string line;
    while (std::getline(in, line)) {
        // Drops the carriage return of a list written with Windows line ends, which would
        // otherwise stay part of every path.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) files_.push_back(line);
    }
}

// The order of the tests matters: the props, thumbnails and main menu files also lie under
// "atlas/", so that general test must come after them. "atlas/ui-0.png" is the main menu's, while
// "atlas/ui-1.png" falls through to the interface.
ContentPlan::Use ContentPlan::useOf(const std::string& file) {
    if (startsWith(file, "pictures/")) return Use::Picture;
    if (startsWith(file, "atlas/props")) return Use::Props;
    if (startsWith(file, "atlas/thumbs")) return Use::Thumbnails;
    // The interface's first page holds what the main menu draws; the fonts' licence is not read.
    if (file == "atlas/atlas.json" || file == "atlas/ui-0.png" ||
        (startsWith(file, "fonts/") && file.size() > 4 && file.substr(file.size() - 4) == ".ttf"))
        return Use::MainMenu;
    if (startsWith(file, "atlas/")) return Use::Interface;
    if (startsWith(file, "sounds/")) return Use::Sound;
    return Use::Other;
}

std::vector<std::string> ContentPlan::of(Use use) const {
    std::vector<std::string> out;
    for (const auto& f : files_)
        if (useOf(f) == use) out.push_back(site(f));
    return out;
}

std::vector<std::string> ContentPlan::mainMenu() const { return of(Use::MainMenu); }

std::vector<std::string> ContentPlan::interface() const { return of(Use::Interface); }

std::vector<std::string> ContentPlan::thumbnails() const { return of(Use::Thumbnails); }

std::vector<std::string> ContentPlan::sounds() const {
    std::vector<std::string> out = of(Use::Sound);
    // Stable, so files of equal rank keep the order of the build's list. The ranks compare full
    // site paths, which is why of() has to add the folder first.
    std::stable_sort(out.begin(), out.end(),
                     [](const std::string& a, const std::string& b) { return soundRank(a) < soundRank(b); });
    return out;
}

std::vector<std::string> ContentPlan::pictureData(int index) const {
    const std::string file = "pictures/" + std::to_string(index) + ".json";
    if (index < 0 || std::find(files_.begin(), files_.end(), file) == files_.end()) return {};
    return {site(file)};
}

std::vector<std::string> ContentPlan::pictureProps(const content::Composition& picture, const content::Atlas& atlas) const {
    // A set drops repeats and sorts: props on pages 2, 0 and 2 give pages 0 and 2.
    std::set<int> pages;
    // Props without a sprite in the atlas, or with a page number outside it, are passed over.
    for (const auto& prop : picture.props)
        if (const content::AtlasSprite* s = atlas.find(content::propSprite(prop.icon)))
            if (s->page >= 0 && size_t(s->page) < atlas.pages().size()) pages.insert(s->page);
    std::vector<std::string> out;
    for (const int page : pages) {
        const std::string file = "atlas/" + atlas.pages()[size_t(page)].file;
        // A page the build's list does not name is left out, so it is never asked for.
        if (std::find(files_.begin(), files_.end(), file) != files_.end()) out.push_back(site(file));
    }
    return out;
}

}  // namespace platform::web
