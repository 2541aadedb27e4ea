// quillory_measure: how every picture reads at the whole view, in play order: the busy share of the
// three bands below the play bar, the share of the props' area in the upper half, the hidden objects
// in the upper half, and how conspicuous the hidden objects are among the picture's cluttered places
// (median percentiles of colour contrast and of saliency).
//
//   quillory_measure --atlas <build>/content/atlas --pictures <build>/content/pictures
//                    --order assets/play-order.json [--view DIR] [--quick yes]
// (--view: each whole view as DIR/<index>.png; --quick: without the conspicuity, which takes longest)
#include <algorithm>
#include <cstdio>
#include <string>

#include "BuiltPictures.h"
#include "PictureMeasures.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "quillory_measure: %s\n", message.c_str());
    return 1;
}

float median(std::vector<float> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::string atlasDir, picturesDir, orderPath, viewDir;
    bool quick = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--atlas")
            atlasDir = argv[i + 1];
        else if (flag == "--pictures")
            picturesDir = argv[i + 1];
        else if (flag == "--order")
            orderPath = argv[i + 1];
        else if (flag == "--view")
            viewDir = argv[i + 1];
        else if (flag == "--quick")
            quick = std::string(argv[i + 1]) == "yes";
        else
            return fail("unknown option " + flag);
    }
    if (atlasDir.empty() || picturesDir.empty() || orderPath.empty())
        return fail("usage: quillory_measure --atlas DIR --pictures DIR --order FILE [--view DIR]");
    tools::BuiltPictures built;
    std::string error;
    if (!tools::loadBuiltPictures(atlasDir, picturesDir, orderPath, built, error)) return fail(error);
    std::printf("position picture top middle bottom upperProps upperHidden contrast saliency\n");
    for (size_t position = 0; position < built.order.size(); ++position) {
        const int index = built.order[position];
        if (index < 0 || size_t(index) >= built.pictures.size()) continue;
        const content::Composition& c = built.pictures[size_t(index)];
        const content::Image view = tools::wholeView(c, built.atlas, built.pages);
        if (!viewDir.empty() &&
            !content::savePng(viewDir + "/" + std::to_string(index) + ".png", view, error))
            return fail(error);
        const auto bands = tools::busyBands(view);
        int upper = 0;
        for (const auto& h : c.sets.at(0)) upper += c.props.at(size_t(h.prop)).y > 0;
        const tools::Conspicuity k =
            quick ? tools::Conspicuity{} : tools::conspicuity(c, built.atlas, built.pages);
        std::printf("%zu %d %.2f %.2f %.2f %.2f %d/%zu %.2f %.2f\n", position, index, double(bands[0]),
                    double(bands[1]), double(bands[2]), double(tools::upperPropShare(c, built.atlas)), upper,
                    c.sets.at(0).size(), double(median(k.contrast)), double(median(k.saliency)));
    }
    return 0;
}
