#pragma once
#include <functional>
#include <string>
#include <vector>

#include "PictureDraft.h"

namespace tools {

// How a picture hides its objects: how many, how hard and how covered, the kind's
// icon, the decoys that share its colour or outline, and the light the scene is painted in.
struct HidingPlan {
    int count = 5;
    float difficulty =
        0;            // how small, how camouflaged, how many look-alikes: 0 the first picture, 1 the hardest
    float cover = 0;  // how much is covered: 0 the first picture, 1 the last
    std::string icon;
    std::vector<std::string> lookAlikes;
    uint32_t light = 0xffffffff;
    bool flies = false;
    std::function<bool(const Box&)> allowed;  // inside the edges, clear of the interface
};

// The least a hidden object is drawn across its narrower side: 48 pixels at the closest zoom
// (250 pixels a unit at 1334x750, with a little to spare for rounding) and 25 at the whole view.
constexpr float kMinimumSide = 0.205f;

// The share of a hidden object left uncovered at difficulty: about 90 % in the first sections, about
// 55 % in the last, never below half.
float visibleTarget(float difficulty);

// Places the plan's objects among the props already placed: in the densest of a few places tried,
// a share of them high up, at their slot's scale or smaller, turned, tinted toward what they rest on,
// with look-alikes beside them. Objects already placed (fixed ones) count toward the plan.
void hideObjects(PictureDraft& draft, const HidingPlan& plan);

// Covers each hidden object from the front until its uncovered share is near the plan's target, and
// takes away a prop that covers too much. The props must be in drawing order.
void tuckIn(PictureDraft& draft, const HidingPlan& plan);

}  // namespace tools
