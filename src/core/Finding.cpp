/*
 * Turns a hit on a hidden object into a find, and keeps the pointer position so that
 * initFoundObject can hand it to the popup later.
 */
#include "aids/FoundImagePopup.h"
#include "core/GAME.h"
#include "core/PencilControl.h"
#include "engine/Engine.h"
#include "prefs/PlayerPrefs.h"

void GAME::initFound(Vec3 p) {
    // While the pencil is active, a further hit leaves sound, position and record untouched.
    if (pencil->active) return;
    setHaptics(3);
    if (soundOn) {
        goodChoiceSound->play();
        if (orderedImage >= 52 && orderedImage <= 57) manCityCheer->play();
    }
    pencil->initPencil({p.x, p.y, 0}, found);
    objectPos = engine().input.pointerPosition();
    turnOffDoggyHints();
    // Where each find of the level was; kept in the store for analysis.
    prefs->SetFloat("solvx" + std::to_string(found), p.x);
    prefs->SetFloat("solvy" + std::to_string(found), p.y);
}

void GAME::initFoundObject() { fip->init(spriteObjectToFind->sprite, objectPos); }
