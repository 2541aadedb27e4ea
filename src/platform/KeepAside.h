#pragma once
#include <string>

#include "platform/Files.h"

namespace platform {

// Moves a file the game cannot take out of the way, to `path`.damaged-<n> (the first n free), so the
// next write starts afresh and the player's bytes survive. The new name; empty when the file could not
// be renamed.
std::string keepAside(Files& files, const std::string& path);

}  // namespace platform
