#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "SearcherModel.h"
#include "content/BuiltContent.h"

namespace {

std::vector<int> playOrder() {
    std::ifstream in(std::string(QUILLORY_ASSETS_DIR) + "/play-order.json");
    return nlohmann::json::parse(in).at("imageOrder").get<std::vector<int>>();
}

// Ranks of the values, 0 for the smallest.
std::vector<float> ranks(const std::vector<float>& v) {
    std::vector<size_t> order(v.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
    std::vector<float> out(v.size());
    for (size_t k = 0; k < order.size(); ++k) out[order[k]] = float(k);
    return out;
}

float correlation(const std::vector<float>& a, const std::vector<float>& b) {
    const float ma = std::accumulate(a.begin(), a.end(), 0.f) / float(a.size());
    const float mb = std::accumulate(b.begin(), b.end(), 0.f) / float(b.size());
    float ab = 0, aa = 0, bb = 0;
    for (size_t k = 0; k < a.size(); ++k) {
        ab += (a[k] - ma) * (b[k] - mb);
        aa += (a[k] - ma) * (a[k] - ma);
        bb += (b[k] - mb) * (b[k] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

}  // namespace

// The searcher model's estimated time to a find rises along the play order: quick finds in the first
// pictures, searches several times as long in the last, and no step back between stretches of eight
// pictures larger than the pictures' own spread. The shape is checked, not the seconds.
TEST(DifficultyCurve, FindTimesRiseAlongThePlayOrder) {
    const BuiltContent& built = BuiltContent::get();
    ASSERT_EQ(built.error, "");
    const std::vector<int> order = playOrder();
    const auto curve = tools::difficultyCurve(tools::SearcherModel{}, built.pictures, order, built.atlas, built.pages);
    std::vector<float> seconds, positions;
    for (size_t p = 0; p < curve.size(); ++p) {
        ASSERT_GT(curve[p].wholeView, 0) << "position " << p;
        EXPECT_GE(curve[p].zoomed, 0) << "position " << p;
        seconds.push_back(curve[p].wholeView);
        positions.push_back(float(p));
    }
    std::vector<float> stretches;
    for (size_t from = 0, to = 0; from < seconds.size(); from = to) {
        to = seconds.size() - from < 16 ? seconds.size() : from + 8;  // the last stretch takes the rest
        stretches.push_back(std::accumulate(seconds.begin() + long(from), seconds.begin() + long(to), 0.f) / float(to - from));
    }
    float best = 0;
    for (size_t k = 0; k < stretches.size(); ++k) {
        EXPECT_GE(stretches[k], 0.8f * best) << "positions from " << 8 * k << " step back";
        best = std::max(best, stretches[k]);
    }
    EXPECT_GE(stretches.back(), 2.5f * stretches.front()) << "the last pictures take several times as long";
    EXPECT_GE(correlation(ranks(seconds), positions), 0.6f) << "the times rise with the position";
    // Its share found at first look, fitted to searchers' first looks, falls the other way: most of
    // the objects of the first pictures, well under half of the last ones.
    float early = 0, late = 0;
    for (size_t p = 0; p < 8; ++p) early += curve[p].firstLook / 8;
    for (size_t p = curve.size() - 16; p < curve.size(); ++p) late += curve[p].firstLook / 16;
    EXPECT_GE(early, 0.6f);
    EXPECT_LE(late, 0.45f);
    EXPECT_GE(early - late, 0.3f);
}
