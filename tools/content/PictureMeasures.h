#pragma once
#include <array>
#include <vector>

#include "content/Atlas.h"
#include "content/Composition.h"
#include "content/Image.h"

namespace tools {

// How a picture reads at the whole view (its 6 units of height on 750 pixels), measured the way the
// content rules state them.

// The whole view's pixels a world unit, and the play bar's height over the picture's top.
constexpr float kWholeViewPpu = 750.f / 6.f;
constexpr int kPlayBarPixels = 70;

// The three bands of the picture's height below the play bar, from the top: the share of each band's
// 12-pixel blocks whose colours vary (RGB standard deviation above 18), in image.
std::array<float, 3> busyBands(const content::Image& wholeView);

// The share of the props' drawn area whose centre lies in the upper half of the picture.
float upperPropShare(const content::Composition& picture, const content::Atlas& atlas);

// How conspicuous each hidden object is among the cluttered places of its picture, as percentiles
// (0 the least conspicuous place, 1 the most): its colour contrast with its surround, and a
// centre-surround saliency (intensity and the two colour-opponent channels, in the manner of Itti and
// Koch) over the same disc. The cluttered places are where the picture's other props of its hidden
// objects' sizes stand.
struct Conspicuity {
    std::vector<float> contrast, saliency;  // one a hidden object of the first set
};
Conspicuity conspicuity(const content::Composition& picture, const content::Atlas& atlas,
                        const std::vector<content::Image>& pages);

// The picture drawn at ppu pixels a unit, and at the whole view's scale, its whole width.
content::Image drawAt(const content::Composition& picture, const content::Atlas& atlas,
                      const std::vector<content::Image>& pages, float ppu);
content::Image wholeView(const content::Composition& picture, const content::Atlas& atlas,
                         const std::vector<content::Image>& pages);

}  // namespace tools
