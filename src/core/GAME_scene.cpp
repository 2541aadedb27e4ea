/*
 * Gathers the operations that scenes can call on GAME and checks that the lists a scene filled in
 * are long enough for the code that indexes them. Registration is handed on to one function per
 * subsystem. Validation changes nothing: it collects a readable line for each problem and returns
 * them together, so an empty result means that these checks all passed.
 */
#include "core/GAME.h"
#include "core/GameOperations.h"
#include "core/ImageSetup.h"
#include "reflect/Operations.h"

void GAME::registerOperations(scene::Operations& ops) {
    registerCoreOperations(ops);
    registerAidsOperations(ops);
    registerProgressOperations(ops);
    registerTutorialOperations(ops);
    registerUiOperations(ops);
    registerServicesOperations(ops);
}

std::vector<std::string> GAME::validate() const {
    std::vector<std::string> problems;
    // Records a shortfall and carries on. A done list of 60 entries gives "GAME.done has 60
    // entries, needs 65".
    auto atLeast = [&problems](const char* name, size_t have, size_t need) {
        if (have < need)
            problems.push_back(std::string("GAME.") + name + " has " + std::to_string(have) + " entries, needs " +
                               std::to_string(need));
    };
    // One more than the 64 play positions, because a completion slot can lie one past its
    // position: checkManCityEnd reads slots 53 to 58 for positions 52 to 57.
    atLeast("done", done.size(), 65);
    atLeast("imagesDone", imagesDone.size(), 65);
    atLeast("imageOrder", imageOrder.size(), 64);
    // These lists run parallel to imageOrder and are indexed by play position, so they must grow
    // with it.
    atLeast("unlocked", unlocked.size(), imageOrder.size());
    atLeast("levelNames", levelNames.size(), imageOrder.size());
    atLeast("rewards", rewards.size(), imageOrder.size());
    // A section reward raises totalAttempts to 7, and showTryIcons shows one icon per try.
    atLeast("tries", tries.size(), 7);
    atLeast("triesList", triesList.size(), 7);
    atLeast("rewardIcons", rewardIcons.size(), 3);
    atLeast("uiPencils", uiPencils.size(), 2);
    // Sections 0 to 6, the picture list's lockable positions 0 to 33, three tab badges, ten themes.
    atLeast("sectionsLocked", sectionsLocked.size(), 7);
    atLeast("sectionsReady", sectionsReady.size(), sectionsLocked.size());
    atLeast("sectionUnlockCosts", sectionUnlockCosts.size(), sectionsLocked.size());
    atLeast("sectionUnlocks", sectionUnlocks.size(), sectionsLocked.size());
    atLeast("sectionUnlockButtons", sectionUnlockButtons.size(), sectionsLocked.size());
    atLeast("sectionRewards", sectionRewards.size(), sectionsLocked.size());
    atLeast("thumbnailImages", thumbnailImages.size(), 34);
    atLeast("watchAdIcons", watchAdIcons.size(), 34);
    atLeast("costIcons", costIcons.size(), 34);
    atLeast("costText", costText.size(), 34);
    atLeast("newTabs", newTabs.size(), 3);
    atLeast("skinPackHighlights", skinPackHighlights.size(), 10);
    // Indexed by picture, not by play position. showWholePicture reads maxImageZoom without a
    // check of its own and relies on this.
    atLeast("maxImageZoom", maxImageZoom.size(), images.size());
    atLeast("imagesToFind", imagesToFind.size(), images.size());
    atLeast("sourceImages", sourceImages.size(), images.size());
    for (size_t k = 0; k < imageOrder.size(); ++k)
        if (imageOrder[k] < 0 || size_t(imageOrder[k]) >= images.size())
            problems.push_back("GAME.imageOrder[" + std::to_string(k) + "] = " + std::to_string(imageOrder[k]) +
                               " is not a picture index");
    // setImageNum uses the ImageSetup of a picture without testing for it, so each picture must
    // carry one.
    for (size_t i = 0; i < images.size(); ++i)
        if (!images[i] || !images[i]->get<ImageSetup>())
            problems.push_back("GAME.images[" + std::to_string(i) + "] is missing or has no ImageSetup");
    return problems;
}
