#pragma once
#include <string>

namespace app {

// Where the game's built content is when no --content-dir is given: beside an installed program, at
// QUILLORY_INSTALLED_CONTENT (the install's share/quillory, relative to the program's own folder),
// when that folder is there; otherwise the content the build made (the program run from its build
// folder). The data folder (scene and pictures) is its data/.
std::string defaultContentDir();

}  // namespace app
