/*
 * Finds the first reason a picture cannot be drawn by going through the steps of drawing it: load
 * the composition, build its mesh, then check the page files the mesh uses. Pages the picture does
 * not draw from are not examined.
 */
#include "content/PictureCheck.h"

#include <algorithm>
#include <vector>

#include "content/Composition.h"
#include "content/PictureMeshBuilder.h"
#include "content/PngCheck.h"

namespace content {

std::string pictureProblem(const std::string& contentDir, const Atlas& atlas, int index) {
    Composition picture;
    std::string error;
    const std::string data = compositionPath(contentDir, index);
    if (!loadComposition(data, picture, error)) return error;
    std::vector<std::string> missing;
    const PictureMesh mesh = buildPictureMesh(picture, atlas, &missing);
    if (!missing.empty()) return data + ": no sprite '" + missing.front() + "' in the atlas";
    std::vector<int> checked;
    for (const PictureBatch& batch : mesh.batches) {
        // A page can come back in a later batch when drawing switches between pages, so its file
        // is read only the first time.
        if (std::find(checked.begin(), checked.end(), batch.page) != checked.end()) continue;
        checked.push_back(batch.page);
        // Tested before the page number is used as an index below.
        if (batch.page < 0 || size_t(batch.page) >= atlas.pages().size()) return data + ": no atlas page " + std::to_string(batch.page);
        const std::string page = contentDir + "/atlas/" + atlas.pages()[size_t(batch.page)].file;
        if (const std::string problem = pngProblem(page, PngDepth::Chunks); !problem.empty()) return page + ": " + problem;
    }
    return {};
}

}  // namespace content
