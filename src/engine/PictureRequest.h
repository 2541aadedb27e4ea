#pragma once
#include <functional>
#include <string>
#include <utility>

namespace platform {

// The picture the game plays or is about to play, by index (-1: none). What draws it (its data and
// atlas pages) is loaded when the game asks, not at its first drawing, and held until the game lets
// go (the player leaves for the list) or asks for another.
class PictureRequest {
public:
    // Why a picture cannot be drawn, empty when it can; a backend that draws from content on its disk
    // sets one, so a damaged picture is found before it is played.
    using Check = std::function<std::string(int picture)>;

    void want(int picture) { wanted_ = picture < 0 ? -1 : picture; }
    void letGo() { wanted_ = -1; }
    int wanted() const { return wanted_; }

    void setCheck(Check check) { check_ = std::move(check); }
    // Empty when the picture can be drawn, or when nothing checks.
    std::string problemWith(int picture) const { return check_ ? check_(picture) : std::string(); }

private:
    int wanted_ = -1;
    Check check_;
};

}  // namespace platform
