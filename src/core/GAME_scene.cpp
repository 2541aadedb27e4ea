#include "core/GAME.h"
#include "scene/Operations.h"

void GAME::registerOperations(scene::Operations& ops) {
    using scene::Args;
    auto add = [&ops](const std::string& name, std::function<void(GAME&, const Args&)> f) {
        ops.add<GAME>("GAME", name, std::move(f));
    };
    auto plain = [&ops](const std::string& name, void (GAME::*m)()) { ops.add<GAME>("GAME", name, m); };

    add("zoom", [](GAME& g, const Args& a) { g.zoom(a.number(0)); });
    plain("setStartDelay", &GAME::setStartDelay);
    add("setOrderedImage", [](GAME& g, const Args& a) { g.setOrderedImage(a.integer(0)); });
    add("playImage", [](GAME& g, const Args& a) { g.playImage(a.integer(0)); });
    plain("gotoImage", &GAME::gotoImage);
    add("reset", [](GAME& g, const Args& a) { g.reset(a.integer(0), a.integer(1), a.size() > 2 && a.flag(2)); });
    add("resetWithTries", [](GAME& g, const Args& a) { g.resetWithTries(a.integer(0), a.integer(1)); });
    add("setImageNum", [](GAME& g, const Args& a) { g.setImageNum(a.integer(0)); });
    plain("setFinds", &GAME::setFinds);
    add("findNextImageNum", [](GAME& g, const Args&) { g.findNextImageNum(); });
    plain("gotoNextImage", &GAME::gotoNextImage);
    add("setScreenTransition", [](GAME& g, const Args& a) { g.setScreenTransition(a.integer(0)); });
    plain("mainMenuPlay", &GAME::mainMenuPlay);
    plain("ondvPlay", &GAME::ondvPlay);
    plain("rirePlay", &GAME::rirePlay);
    plain("manCityPlay", &GAME::manCityPlay);
    plain("manCityPlay2", &GAME::manCityPlay2);
    plain("playButtonClick", &GAME::playButtonClick);
    add("setHaptics", [](GAME& g, const Args& a) { g.setHaptics(a.integer(0)); });
    plain("saveGame", &GAME::saveGame);
    plain("quitGame", &GAME::quitGame);
    plain("quitGameFollow", &GAME::quitGameFollow);
    plain("initGameOver", &GAME::initGameOver);
}

std::vector<std::string> GAME::validate() const {
    std::vector<std::string> problems;
    auto atLeast = [&problems](const char* name, size_t have, size_t need) {
        if (have < need)
            problems.push_back(std::string("GAME.") + name + " has " + std::to_string(have) + " entries, needs " +
                               std::to_string(need));
    };
    atLeast("done", done.size(), 65);
    atLeast("imagesDone", imagesDone.size(), 65);
    atLeast("imageOrder", imageOrder.size(), 64);
    atLeast("unlocked", unlocked.size(), imageOrder.size());
    atLeast("levelNames", levelNames.size(), imageOrder.size());
    atLeast("rewards", rewards.size(), imageOrder.size());
    atLeast("tries", tries.size(), 7);
    atLeast("triesList", triesList.size(), 7);
    atLeast("rewardIcons", rewardIcons.size(), 3);
    atLeast("uiPencils", uiPencils.size(), 2);
    atLeast("maxImageZoom", maxImageZoom.size(), images.size());
    atLeast("imagesToFind", imagesToFind.size(), images.size());
    atLeast("sourceImages", sourceImages.size(), images.size());
    for (size_t k = 0; k < imageOrder.size(); ++k)
        if (imageOrder[k] < 0 || size_t(imageOrder[k]) >= images.size())
            problems.push_back("GAME.imageOrder[" + std::to_string(k) + "] = " + std::to_string(imageOrder[k]) +
                               " is not a picture index");
    for (size_t i = 0; i < images.size(); ++i)
        if (!images[i]) problems.push_back("GAME.images[" + std::to_string(i) + "] is missing");
    return problems;
}
