// quillory_searcher: the searcher model's estimate of every picture, in play order: a table on
// standard output, and the difficulty curve as an SVG plot.
//
//   quillory_searcher --atlas <build>/content/atlas --pictures <build>/content/pictures
//                     --order assets/play-order.json --plot docs/difficulty-curve.svg
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "BuiltPictures.h"
#include "SearcherModel.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "quillory_searcher: %s\n", message.c_str());
    return 1;
}

// The curve as a small line chart: seconds to a find at the whole view and after zooming, by play
// position, with the sections' starts marked.
std::string plot(const std::vector<tools::SearchEstimate>& curve) {
    const float w = 760, h = 320, left = 56, bottom = 40, top = 30, right = 20;
    float most = 1;
    for (const auto& e : curve) most = std::max({most, e.wholeView, e.zoomed});
    most = std::ceil(most / 20) * 20;
    const auto x = [&](size_t p) { return left + (w - left - right) * float(p) / float(std::max<size_t>(1, curve.size() - 1)); };
    const auto y = [&](float s) { return h - bottom - (h - bottom - top) * s / most; };
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fffaf0\"/>\n";
    svg << "<text x=\"" << left << "\" y=\"18\" font-size=\"14\">Estimated seconds to find one hidden object, by play position</text>\n";
    for (float s = 0; s <= most; s += 20) {
        svg << "<line x1=\"" << left << "\" x2=\"" << w - right << "\" y1=\"" << y(s) << "\" y2=\"" << y(s)
            << "\" stroke=\"#e0d6c0\"/><text x=\"" << left - 6 << "\" y=\"" << y(s) + 4 << "\" text-anchor=\"end\">" << s
            << "</text>\n";
    }
    for (size_t p : {size_t(0), size_t(8), size_t(20), size_t(28), size_t(40), size_t(52), size_t(64)})
        if (p < curve.size())
            svg << "<text x=\"" << x(p) << "\" y=\"" << h - bottom + 16 << "\" text-anchor=\"middle\">" << p << "</text>\n";
    auto line = [&](float tools::SearchEstimate::*field, const char* colour, const char* name, float labelY) {
        svg << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\" points=\"";
        for (size_t p = 0; p < curve.size(); ++p) svg << x(p) << "," << y(curve[p].*field) << " ";
        svg << "\"/>\n<line x1=\"" << left + 10 << "\" x2=\"" << left + 34 << "\" y1=\"" << labelY - 4 << "\" y2=\""
            << labelY - 4 << "\" stroke=\"" << colour << "\" stroke-width=\"3\"/><text x=\"" << left + 40 << "\" y=\""
            << labelY << "\">" << name << "</text>\n";
    };
    line(&tools::SearchEstimate::wholeView, "#d9534f", "at the whole view", top + 16);
    line(&tools::SearchEstimate::zoomed, "#3f6fb8", "zoomed in twice", top + 32);
    svg << "<text x=\"" << (w + left) / 2 << "\" y=\"" << h - 6 << "\" text-anchor=\"middle\">play position</text>\n</svg>\n";
    return svg.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string atlasDir, picturesDir, orderPath, plotPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--atlas") atlasDir = argv[i + 1];
        else if (flag == "--pictures") picturesDir = argv[i + 1];
        else if (flag == "--order") orderPath = argv[i + 1];
        else if (flag == "--plot") plotPath = argv[i + 1];
        else return fail("unknown option " + flag);
    }
    if (atlasDir.empty() || picturesDir.empty() || orderPath.empty())
        return fail("usage: quillory_searcher --atlas DIR --pictures DIR --order FILE [--plot FILE.svg]");
    tools::BuiltPictures built;
    std::string error;
    if (!tools::loadBuiltPictures(atlasDir, picturesDir, orderPath, built, error)) return fail(error);
    const auto& order = built.order;
    const auto curve = tools::difficultyCurve(tools::SearcherModel{}, built.pictures, order, built.atlas, built.pages);
    std::printf("position picture wholeView zoomed slowest leastUncovered meanUncovered\n");
    for (size_t p = 0; p < curve.size(); ++p) {
        const auto& e = curve[p];
        if (e.perObject.empty()) continue;
        const float slowest = *std::max_element(e.perObject.begin(), e.perObject.end());
        const float least = *std::min_element(e.uncovered.begin(), e.uncovered.end());
        float mean = 0;
        for (float u : e.uncovered) mean += u / float(e.uncovered.size());
        std::printf("%zu %d %.1f %.1f %.1f %.2f %.2f\n", p, order[p], double(e.wholeView), double(e.zoomed),
                    double(slowest), double(least), double(mean));
    }
    if (!plotPath.empty()) std::ofstream(plotPath) << plot(curve);
    return 0;
}
