#pragma once

namespace platform {

// The picture the game plays or is about to play, by index (-1: none). What draws it (its data and
// atlas pages) is loaded when the game asks, not at its first drawing, and held until the game lets
// go (the player leaves for the list) or asks for another.
class PictureRequest {
public:
    void want(int picture) { wanted_ = picture < 0 ? -1 : picture; }
    void letGo() { wanted_ = -1; }
    int wanted() const { return wanted_; }

private:
    int wanted_ = -1;
};

}  // namespace platform
