// quillory_searcher: the searcher model's estimate of every picture, in play order: a table on
// standard output, and the difficulty curve as an SVG plot.
//
//   quillory_searcher --atlas <build>/content/atlas --pictures <build>/content/pictures
//                     --order assets/play-order.json --plot docs/difficulty-curve.svg
//   quillory_searcher ... --fit docs/search/round2.json[@DIR] ...   (fits the model to searchers'
//   scores, of the pictures in DIR when they were taken from pictures since changed)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "BuiltPictures.h"
#include "SearcherModel.h"
#include "Thumbnail.h"

namespace {

// Returns 1, so a caller can print the reason and leave with a failing exit status in a single
// return statement; fit passes the same value back through main.
int fail(const std::string& message) {
    std::fprintf(stderr, "quillory_searcher: %s\n", message.c_str());
    return 1;
}

// The curve as a small line chart: seconds to a find at the whole view and after zooming, by play
// position, with the sections' starts marked.
std::string plot(const std::vector<tools::SearchEstimate>& curve) {
    // The margins leave a plotting area 684 wide and 250 high, for the axis numbers, the title and
    // the caption to sit around.
    const float w = 760, h = 320, left = 56, bottom = 40, top = 30, right = 20;
    // Starting at 1 keeps the scale above zero for an empty or all-zero curve, since y divides by
    // it. The rounding below then lifts it to a multiple of 20: a peak of 47 gives an axis up to
    // 60.
    float most = 1;
    for (const auto& e : curve) most = std::max({most, e.wholeView, e.zoomed});
    most = std::ceil(most / 20) * 20;
    // Spreads the positions evenly, the first on the left margin and the last on the right one.
    // The max avoids dividing by zero when the curve has a single point.
    const auto x = [&](size_t p) {
        return left + (w - left - right) * float(p) / float(std::max<size_t>(1, curve.size() - 1));
    };
    // SVG's y grows downward, so the value is subtracted: 0 seconds lands at 280 and the axis
    // maximum at 30.
    const auto y = [&](float s) { return h - bottom - (h - bottom - top) * s / most; };
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" "
           "fill=\"#fffaf0\"/>\n";
    svg << "<text x=\"" << left
        << "\" y=\"18\" font-size=\"14\">Estimated seconds to find one hidden object, by play "
           "position</text>\n";
    // Steps of 20 are exact in float, and the maximum is a multiple of 20, so the top grid line is
    // drawn too.
    for (float s = 0; s <= most; s += 20) {
        svg << "<line x1=\"" << left << "\" x2=\"" << w - right << "\" y1=\"" << y(s) << "\" y2=\"" << y(s)
            << "\" stroke=\"#e0d6c0\"/><text x=\"" << left - 6 << "\" y=\"" << y(s) + 4
            << "\" text-anchor=\"end\">" << s << "</text>\n";
    }
    // These positions are fixed here rather than derived from the play order, so they must be
    // edited if the sections move. Those past the end of a shorter curve are left out.
    for (size_t p : {size_t(0), size_t(8), size_t(20), size_t(28), size_t(40), size_t(52), size_t(64)})
        if (p < curve.size())
            svg << "<text x=\"" << x(p) << "\" y=\"" << h - bottom + 16 << "\" text-anchor=\"middle\">" << p
                << "</text>\n";
    // Draws one series and its legend entry. The member pointer picks which estimate is plotted,
    // so both lines share the same scales.
    auto line = [&](float tools::SearchEstimate::*field, const char* colour, const char* name, float labelY) {
        svg << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\" points=\"";
        for (size_t p = 0; p < curve.size(); ++p) svg << x(p) << "," << y(curve[p].*field) << " ";
        svg << "\"/>\n<line x1=\"" << left + 10 << "\" x2=\"" << left + 34 << "\" y1=\"" << labelY - 4
            << "\" y2=\"" << labelY - 4 << "\" stroke=\"" << colour << "\" stroke-width=\"3\"/><text x=\""
            << left + 40 << "\" y=\"" << labelY << "\">" << name << "</text>\n";
    };
    line(&tools::SearchEstimate::wholeView, "#d9534f", "at the whole view", top + 16);
    line(&tools::SearchEstimate::zoomed, "#3f6fb8", "zoomed in twice", top + 32);
    svg << "<text x=\"" << (w + left) / 2 << "\" y=\"" << h - 6
        << "\" text-anchor=\"middle\">play position</text>\n</svg>\n";
    return svg.str();
}

// Fits the model's chance of a find at first look to searchers' scores (the rows of
// tools/search/score_round.py --json): the parameters that bring its first-look share nearest the
// measured one, position by position, printed with the fit's error.
int fit(const std::vector<std::string>& paths, const tools::BuiltPictures& built) {
    // One scored search. The estimate is kept whole because its per-object measurements are reused
    // for every parameter combination, so each picture is measured only once per row.
    struct Row {
        float measured;
        tools::SearchEstimate estimate;
    };
    std::vector<Row> rows;
    for (const auto& given : paths) {
        // SCORES.json, or SCORES.json@DIR for scores of the pictures as they were in DIR.
        const size_t at = given.find('@');
        // Without an '@', find gives npos and substr keeps the whole string. The split is at the
        // first '@', so the score file's own path cannot contain one.
        const std::string path = given.substr(0, at);
        std::vector<content::Composition> then;
        std::string error;
        // The assignment inside the condition runs only when a directory was given. An empty
        // result counts as failure, which lets an empty list below mean that no directory was
        // named.
        if (at != std::string::npos && (then = tools::loadCompositions(given.substr(at + 1), error)).empty())
            return fail(given.substr(at + 1) + ": " + error);
        const auto& pictures = then.empty() ? built.pictures : then;
        nlohmann::json scores;
        // One handler covers unparsable JSON, missing or mistyped fields, and a picture number
        // outside the list, which at() rejects.
        try {
            scores = nlohmann::json::parse(std::ifstream(path));
            for (const auto& r : scores.at("rows")) {
                const size_t position = r.at("position").get<size_t>();
                // A score beyond the current play order is skipped, and the remaining rows still
                // count.
                if (position >= built.order.size()) continue;
                const auto& picture = pictures.at(size_t(built.order[position]));
                rows.push_back({r.at("first").get<float>() / r.at("objects").get<float>(),
                                tools::SearcherModel{}.estimate(picture, built.atlas, built.pages)});
            }
        } catch (const std::exception& e) {
            return fail(path + ": " + e.what());
        }
    }
    // Also protects the division by the number of rows in the final error.
    if (rows.empty()) return fail("no scores to fit");
    tools::SearcherModel best;
    float least = 1e9f;
    // Tries every combination, 6 x 7 x 8 x 6 = 2016 in all, so the answer is only as fine as these
    // lists. A best value at either end of its list suggests extending that list.
    for (float recognition : {0.5f, 0.7f, 0.9f, 1.f, 1.2f, 1.5f})
        for (float plainSide : {0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.6f, 1.f})
            for (float clutterWeight : {0.f, 0.05f, 0.1f, 0.2f, 0.35f, 0.5f, 0.8f, 1.2f})
                for (float coverPower : {0.5f, 1.f, 1.5f, 2.f, 3.f, 4.f}) {
                    tools::SearcherModel m;
                    m.recognition = recognition;
                    m.plainSide = plainSide;
                    m.clutterWeight = clutterWeight;
                    m.coverPower = coverPower;
                    float error = 0;
                    for (const auto& r : rows) {
                        // The predicted share is the mean chance over the picture's objects; side,
                        // uncovered and crowd are read in parallel, index k being the same object
                        // in each.
                        float share = 0;
                        const auto& e = r.estimate;
                        for (size_t k = 0; k < e.side.size(); ++k)
                            share +=
                                m.chance(e.side[k], e.uncovered[k], e.crowd[k], 1) / float(e.side.size());
                        // Squared so that misses in either direction add up: 0.5 predicted against
                        // 0.6 measured adds 0.01.
                        error += (share - r.measured) * (share - r.measured);
                    }
                    // The strict comparison keeps the earliest combination on a tie.
                    if (error < least) {
                        least = error;
                        best = m;
                    }
                }
    // least is a sum of squares, so it is averaged before the root: 0.08 over 2 rows prints 0.2.
    // The parameters are only printed; nothing is stored for later runs.
    std::printf(
        "recognition %.2f plainSide %.2f clutterWeight %.2f coverPower %.2f rms %.3f over %zu searches\n",
        double(best.recognition), double(best.plainSide), double(best.clutterWeight), double(best.coverPower),
        double(std::sqrt(least / float(rows.size()))), rows.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string atlasDir, picturesDir, orderPath, plotPath;
    // --fit may be repeated and its files are pooled into one fit; for the other flags the last
    // value wins.
    std::vector<std::string> fitPaths;
    // Arguments are read as flag and value pairs, and the bound keeps argv[i + 1] within the
    // array.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--atlas")
            atlasDir = argv[i + 1];
        else if (flag == "--pictures")
            picturesDir = argv[i + 1];
        else if (flag == "--order")
            orderPath = argv[i + 1];
        else if (flag == "--plot")
            plotPath = argv[i + 1];
        else if (flag == "--fit")
            fitPaths.push_back(argv[i + 1]);
        else
            return fail("unknown option " + flag);
    }
    if (atlasDir.empty() || picturesDir.empty() || orderPath.empty())
        return fail("usage: quillory_searcher --atlas DIR --pictures DIR --order FILE [--plot FILE.svg]");
    tools::BuiltPictures built;
    std::string error;
    if (!tools::loadBuiltPictures(atlasDir, picturesDir, orderPath, built, error)) return fail(error);
    const auto& order = built.order;
    // Fitting replaces the normal run: no table is printed and --plot has no effect.
    if (!fitPaths.empty()) return fit(fitPaths, built);
    const auto curve =
        tools::difficultyCurve(tools::SearcherModel{}, built.pictures, order, built.atlas, built.pages);
    std::printf("position picture wholeView zoomed slowest leastUncovered meanUncovered firstLook\n");
    for (size_t p = 0; p < curve.size(); ++p) {
        const auto& e = curve[p];
        // max_element on an empty range returns its end, which must not be dereferenced. The
        // position is dropped from the table but stays in the plotted curve.
        if (e.perObject.empty()) continue;
        const float slowest = *std::max_element(e.perObject.begin(), e.perObject.end());
        const float least = *std::min_element(e.uncovered.begin(), e.uncovered.end());
        float mean = 0;
        // Each term is divided before adding, so 0.5 and 1.0 give 0.25 + 0.5 = 0.75.
        for (float u : e.uncovered) mean += u / float(e.uncovered.size());
        std::printf("%zu %d %.1f %.1f %.1f %.2f %.2f %.2f\n", p, order[p], double(e.wholeView),
                    double(e.zoomed), double(slowest), double(least), double(mean), double(e.firstLook));
    }
    if (!plotPath.empty()) std::ofstream(plotPath) << plot(curve);
    return 0;
}
