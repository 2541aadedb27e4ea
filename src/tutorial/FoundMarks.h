#pragma once
#include <initializer_list>
#include <vector>

#include "engine/GameObject.h"

class GAME;

// What the character tutorials read of their picture: which objects carry their found mark, and
// whether the moment allows a dog hint of theirs.
namespace found_marks {

// Mark i is shown (its object is found); a mark the scene lacks counts as not found.
bool shown(const std::vector<platform::GameObject*>& ticks, size_t i);
bool anyShown(const std::vector<platform::GameObject*>& ticks, std::initializer_list<size_t> marks);
bool allShown(const std::vector<platform::GameObject*>& ticks, std::initializer_list<size_t> marks);

// The picture at that completion slot has been completed: its watcher is done for good.
bool pictureDone(const GAME& game, int slot);

// No circle is being drawn, no found object is flying to the list, and the watcher has not yet
// started its hint.
bool mayStartHint(const GAME& game, bool hintShown);

}  // namespace found_marks
