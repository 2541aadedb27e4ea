#pragma once
#include <string>
#include <vector>

namespace content {
class Atlas;
struct Composition;
}  // namespace content

namespace platform::web {

// Which built content files the page fetches when, from the list of every file the build put in
// the site's content folder (paths relative to it), in the order a player needs them: the main
// menu's files first (the atlas index, the interface's pages, the fonts); then the next picture's
// data and the prop pages it draws from; then the rest of the interface; then the sounds, effects
// before music and the menu's music first of that; then the thumbnails (at once if the picture
// list shows before). Another picture's data and props come when it is played.
class ContentPlan {
public:
    static constexpr const char* kFolder = "content";
    static constexpr const char* kIndex = "content/files.txt";

    explicit ContentPlan(const std::string& fileList);

    // Site-relative paths ("content/...").
    std::vector<std::string> mainMenu() const;
    std::vector<std::string> interface() const;  // the interface's pages the main menu does not need
    std::vector<std::string> sounds() const;
    std::vector<std::string> thumbnails() const;
    // A picture's data; empty for a picture the build has not made.
    std::vector<std::string> pictureData(int index) const;
    // The atlas pages a picture's props are drawn from, in the atlas's page order.
    std::vector<std::string> pictureProps(const content::Composition& picture, const content::Atlas& atlas) const;

    static std::string atlasIndex() { return site("atlas/atlas.json"); }

private:
    enum class Use { MainMenu, Interface, Sound, Thumbnails, Props, Picture, Other };
    static Use useOf(const std::string& file);
    static std::string site(const std::string& file) { return std::string(kFolder) + "/" + file; }
    std::vector<std::string> of(Use use) const;
    std::vector<std::string> files_;
};

}  // namespace platform::web
