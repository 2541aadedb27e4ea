#include "ui/RateUs.h"

#include "core/GAME.h"
#include "platform/Analytics.h"
#include "engine/Engine.h"
#include "prefs/PlayerPrefs.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"
#include "ui/OutsidePages.h"

namespace {
constexpr int kAnswered = 1, kRemindLater = 0;

// Every choice goes on to the next picture when the prompt came up on the way there; when it came
// up on the way back to the picture list, the player stays on the list.
void goOn(GAME& game) {
    if (isShown(game.gameUI)) game.gotoNextImage();
}
}  // namespace

void RateUs::Pressed_RateUs() {
    game->rateUsShown = true;
    // Stored before the save, so that the answer reaches the file with it.
    game->prefs->SetInt("RateUsComplete", kAnswered);
    game->saveGame();
    game->analytics().design("RateUs");
    openOutsidePage(engine(), OutsidePage::GameStore);
    gameObject().setActive(false);
    goOn(*game);
}

void RateUs::Pressed_Never() {
    game->prefs->SetInt("RateUsComplete", kAnswered);
    game->rateUsShown = true;
    game->saveGame();
    goOn(*game);
}

void RateUs::Pressed_Later() {
    game->prefs->SetInt("RateUsComplete", kRemindLater);
    goOn(*game);
}

void RateUs::init() {
    if (game->prefs->GetInt("RateUsComplete") != kAnswered) gameObject().setActive(true);
}

void RateUs::describe(scene::Fields& f) { QUILLORY_FIELDS(f, game); }

void RateUs::registerOperations(scene::Operations& ops) {
    ops.add<RateUs>("RateUs", "Pressed_RateUs", &RateUs::Pressed_RateUs);
    ops.add<RateUs>("RateUs", "Pressed_Never", &RateUs::Pressed_Never);
    ops.add<RateUs>("RateUs", "Pressed_Later", &RateUs::Pressed_Later);
    ops.add<RateUs>("RateUs", "init", &RateUs::init);
}
