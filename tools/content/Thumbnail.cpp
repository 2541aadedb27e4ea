#include "Thumbnail.h"

#include <filesystem>

#include "content/Compositor.h"
#include "content/PictureMeshBuilder.h"

namespace tools {

constexpr int kSupersample = 3;

content::Image drawPicture(const content::Composition& picture, const content::Atlas& atlas,
                           const std::vector<content::Image>& pages, int width) {
    std::vector<int> owners;
    const content::PictureMesh mesh = content::buildPictureMesh(picture, atlas, nullptr, &owners);
    const float ppu = float(width * kSupersample) / picture.width;
    return content::downsample(content::composePicture(mesh, pages, ppu, owners).image, kSupersample);
}

std::vector<content::Composition> loadCompositions(const std::string& folder, std::string& error) {
    std::vector<content::Composition> out;
    for (int i = 0;; ++i) {
        const std::string path = folder + "/" + std::to_string(i) + ".json";
        if (!std::filesystem::exists(path)) break;
        content::Composition c;
        if (!content::loadComposition(path, c, error)) return {};
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace tools
