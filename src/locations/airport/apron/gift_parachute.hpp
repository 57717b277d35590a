// Over the paint hangar a gift box floats down on a parachute, again and again. Its face tells what it holds: a
// colour, a sticker or a heart. Once it is down, a tap bursts it: a heart is left on the ground, or the next colour
// or sticker gift bobs in the air, and a tap on that gift sends it shrinking away and unlocks its colour or sticker
// for good in the paint machine. Then the next box sets off from the sky.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportPaintUnlockableSaver;
class MWCAirportStickerUnlockableSaver;

class MWCAirportGiftParachute : public MWBehaviour {
public:
    enum Content { Heart = 1, Colour = 2, Sticker = 3 };

    Ref<Engine::SceneObject> heartPrefab; // what a heart box leaves
    float timeToMoveDown = 6, waitTime = 3;
    float rotateToLeft = -10, rotateToRight = 10, rotateToTime = 2; // the swing: degrees, seconds a swing
    Ref<Engine::SceneObject> particles;                             // the burst's template
    Ref<Engine::AudioClip> landingSound, poofSound;
    std::vector<Ref<Engine::SceneObject>> stickerUnlockables, colourUnlockables; // gifts still to give, next first
    std::vector<Ref<Engine::SceneObject>> blankUnlockables;                      // the faces: colour, sticker, heart
    Ref<Engine::SceneObject> parachute;
    Vec3 skyPos{0, 12, 0}; // where each box sets off
    float groundY = 1;     // where it lands
    Vec3 heartPos{0, 0.5f, 0};
    int index = Heart; // what the box holds now
    int nextIndex = 0; // what the next box holds, drawn as this one bursts; 0 until then
    bool landed = false;

protected:
    void WhenStarted() override;

private:
    void ClickedOnBox();
    Routine StartDropping();
    Routine ClickedBox();
    void DropUnlocked();

    Required<MWClickableObject> clickable{this};
    RoutineSlot cycle;
    Held deaf;
};

class MWCAirportGiftFromParachute : public MWBehaviour {
public:
    Ref<Engine::SceneObject> stuffToUnlock; // the swatch or sticker: child 0 shows it locked, child 1 unlocked
    Ref<MWCAirportPaintUnlockableSaver> paintSaver;
    Ref<MWCAirportStickerUnlockableSaver> stickerSaver;
    Vec3 pos;           // where a tapped gift flies
    float bobTo = 0.6f; // how far up it bobs
    bool given = false; // out of its box, bobbing from restY
    float restY = 0;    // where it was given
    bool taken = false; // tapped: gone into the machine for good

    // Whether its colour or sticker is unlocked already.
    bool Unlocked() const;

protected:
    void WhenStarted() override;

private:
    void Clicked();
    Routine Fly();
    Required<MWClickableObject> clickable{this};
    Held deaf;
};

} // namespace Mirrowen::Locations
