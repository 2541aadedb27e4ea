/*
 * Answers the tutorials' questions from the current game state and keeps none of its own; anyShown
 * and allShown both build on the bounds check in shown.
 */
#include "tutorial/FoundMarks.h"

#include "core/Companions.h"
#include "core/GAME.h"

namespace found_marks {

bool shown(const std::vector<platform::GameObject*>& ticks, size_t i) {
    return i < ticks.size() && isShown(ticks[i]);
}

bool anyShown(const std::vector<platform::GameObject*>& ticks, std::initializer_list<size_t> marks) {
    for (size_t i : marks)
        if (shown(ticks, i)) return true;
    return false;
}

bool allShown(const std::vector<platform::GameObject*>& ticks, std::initializer_list<size_t> marks) {
    for (size_t i : marks)
        if (!shown(ticks, i)) return false;
    // An empty list of marks counts as all shown.
    return true;
}

bool pictureDone(const GAME& game, int slot) {
    // A negative slot turns into a huge size_t, fails the bound and reads as not completed.
    return size_t(slot) < game.done.size() && game.done[size_t(slot)] != 0;
}

bool mayStartHint(const GAME& game, bool hintShown) {
    return !game.pencil->active && !isShown(game.fip) && !hintShown;
}

}  // namespace found_marks
