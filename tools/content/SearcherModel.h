#pragma once
#include <vector>

#include "content/Atlas.h"
#include "content/Composition.h"
#include "content/Image.h"

namespace tools {

// A small model of a player searching a picture, to measure how hard each picture is.
//
// The searcher sweeps the picture with fixations, each taking in a disc around the gaze. A hidden
// object inside the disc is recognised with a probability that grows with how large it is drawn and
// how much of it is uncovered, and shrinks with the look-alikes around it (props close in colour and
// outline, weighed by how close they stand). A miss waits for the next sweep. The expected time to a
// find is the expected number of fixations times a fixation's time, plus the pans a sweep needs.
struct SearchEstimate {
    float wholeView = 0;             // mean seconds to find one hidden object at the whole view
    float zoomed = 0;                // the same after zooming in to twice the whole view's scale
    float firstLook = 0;             // the share of the hidden objects found in one sweep at the whole view
    std::vector<float> perObject;    // seconds at the whole view, one for each hidden object
    std::vector<float> uncovered;    // the share of each hidden object's own pixels left uncovered
    std::vector<float> side, crowd;  // each one's narrower side, and its look-alikes at the whole view
};

struct SearcherModel {
    float fixationSeconds = 0.3f;
    float discRadius = 1.1f;   // world units a fixation takes in at the whole view
    float viewWidth = 10.67f;  // world units the whole view shows across at 16:9
    float panSeconds = 0.8f;   // a drag to the next screen of the picture
    // Fitted to searchers' first looks (docs/difficulty.md; quillory_searcher --fit).
    float clutterWeight = 0.2f;  // how much each full look-alike in the disc slows recognition
    float recognition = 1.5f;  // the chance of seeing a whole, large, lone object in a sweep, before the cap
    float plainSide = 0.3f;    // world units across at which an object's size no longer helps
    float coverPower = 1.5f;   // how fast covering part of an object hides it

    // The chance of seeing an object in one sweep: side across, uncovered share visible, among crowd
    // look-alikes, at scale times the whole view.
    float chance(float side, float visible, float crowd, float scale) const;

    SearchEstimate estimate(const content::Composition& picture, const content::Atlas& atlas,
                            const std::vector<content::Image>& pages) const;
};

// The estimate of each play position's picture (order: the picture index at each position).
std::vector<SearchEstimate> difficultyCurve(const SearcherModel& model,
                                            const std::vector<content::Composition>& pictures,
                                            const std::vector<int>& order, const content::Atlas& atlas,
                                            const std::vector<content::Image>& pages);

}  // namespace tools
