#pragma once
#include <future>
#include <string>
#include <vector>

namespace scene {

// The interface's and themes' atlas pages decoded whole, so that a damaged one stops the start rather
// than leaving the menus without their art. Decoding takes a while (some 30 ms for the interface's
// page), so it runs on a thread of its own while the scene is built. One problem for each page whose
// body does not decode; none for pages the header check of ContentNames::missingIn already names.
std::future<std::vector<std::string>> checkInterfacePagesMeanwhile(std::string contentDir);

}  // namespace scene
