#pragma once
#include <string>
#include <vector>

namespace platform::web {

// Which built content files the page fetches when, from the list of every file the build put in
// the site's content folder (paths relative to it). The main menu's files come first (the atlas
// index, the interface pages, the fonts); the sounds (the menu music first) and the rest of the
// interface follow the first frame; a picture's data and the prop pages only when it is played.
class ContentPlan {
public:
    static constexpr const char* kFolder = "content";
    static constexpr const char* kIndex = "content/files.txt";

    explicit ContentPlan(const std::string& fileList);

    // Site-relative paths ("content/...").
    std::vector<std::string> mainMenu() const;
    std::vector<std::string> sounds() const;
    std::vector<std::string> background() const;
    std::vector<std::string> picture(int index) const;

private:
    enum class Use { MainMenu, Sound, Background, Props, Picture };
    static Use useOf(const std::string& file);
    std::vector<std::string> of(Use use) const;
    std::vector<std::string> files_;
};

}  // namespace platform::web
