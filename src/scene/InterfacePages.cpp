#include "scene/InterfacePages.h"

#include "content/Atlas.h"
#include "content/PngCheck.h"

namespace scene {
namespace {

// The pages of the interface's art and its themes' (the atlas tool names them so); the props' and the
// thumbnails' pages are checked when a picture or the list needs them.
bool isInterfacePage(const content::AtlasPage& page) {
    return page.file.starts_with("ui-") || page.file.starts_with("themes-");
}

std::vector<std::string> interfacePageProblems(const std::string& contentDir) {
    content::Atlas atlas;
    std::string ignored;
    const std::string folder = contentDir + "/atlas";
    if (!atlas.load(folder + "/atlas.json", ignored) || !atlas.pageProblems(folder).empty()) return {};
    std::vector<std::string> problems;
    for (const content::AtlasPage& page : atlas.pages()) {
        if (!isInterfacePage(page)) continue;
        const std::string path = folder + "/" + page.file;
        if (const std::string problem = content::pngProblem(path, content::PngDepth::Pixels); !problem.empty())
            problems.push_back("content: " + path + ": " + problem);
    }
    return problems;
}

}  // namespace

std::future<std::vector<std::string>> checkInterfacePagesMeanwhile(std::string contentDir) {
    return std::async(std::launch::async, interfacePageProblems, std::move(contentDir));
}

}  // namespace scene
