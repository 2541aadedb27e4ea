#pragma once
#include <string>

#include "content/Atlas.h"

namespace content {

// Why picture `index` of the built content in contentDir cannot be drawn: its data missing or no
// composition, a prop whose sprite the atlas lacks, or a page it draws from missing or damaged (each
// page's chunks read whole). Empty when it can be drawn.
std::string pictureProblem(const std::string& contentDir, const Atlas& atlas, int index);

}  // namespace content
