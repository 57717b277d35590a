// How the rest of the airport reaches the cockpit's speed lever: through the control room's aeroplane monitor,
// which finds the lever by its object's name the first time it is asked, and again whenever the one it kept is gone.
//
// The monitor itself stands in the control room: a picture of the aeroplane and a small icon of it, under a top
// screen that shows the runway on the ground and the sky in the air. Each take-off or landing plays a film on it:
// the picture climbs or comes down in two eased phases, the top screen's layers scroll, the icon tilts, and clouds
// drift across while the aeroplane is up. It also shows the aeroplane's paint and sticker.
#pragma once

#include "locations/airport/flight/speed_lever.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCAirportBgAirplane;

class MWCAirportControlRoomPlaneManager : public MWBehaviour {
public:
    static inline Ref<MWCAirportControlRoomPlaneManager> Instance;

    Ref<MWCAirportBgAirplane> otherPlanes; // the waiting room's aeroplane, parked during each film
    Ref<Engine::SceneObject> clouds;
    Ref<Engine::SpriteRenderer> topScreenBG; // the top screen's still layer
    Ref<Engine::Sprite> landSpr, skySpr;
    Ref<Engine::SpriteRenderer> topScreenDynamic; // its moving layer
    Ref<Engine::Sprite> landLoopSpr;
    float lerpPosA = 0, lerpPosB = 0; // world x range the moving layer scrolls over
    Ref<Engine::SceneObject> landLight, flyLight;
    Ref<Engine::SceneObject> airplane; // the picture; children 1 to 5 are its stickers
    Ref<Engine::SpriteRenderer> airplaneSpr;
    Ref<Engine::SceneObject> miniplane; // the icon; children 1 to 5 are its stickers
    Ref<Engine::SpriteRenderer> miniplaneSpr;
    Vec2 landingPos1, flyPos1;
    float animationTime = 1;
    Vec2 landingPos2, flyPos2;
    float animationTime2 = 1;
    int currentSticker = 7; // 1 to 5; anything else is none
    bool isTransitioning = false;
    bool inAir = false; // what the monitor shows, apart from the lever's own flag
    float scrollDownTopPos = 7.169f;
    float scrollDownBotPos = 5.355f;
    float centerY = 6.259f;
    float cloudPosA = 0, cloudPosB = 0;

    // The cockpit's speed lever; none without one.
    Ref<MWCAirportSpeedLever> plane();

    // A new film, in place of the one running: the monitor's aeroplane goes up when it was down, and down when up.
    void TakeAction();
    void PreActionStuff(bool willTakeOff);
    // The aeroplane outside the waiting room: otherPlanes, or the scene's own when that is not set.
    Ref<MWCAirportBgAirplane> Outside() const;
    void SetSticker(int index);
    void RemoveSticker();
    static void SetColor(Color colour);

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWCAirportControlRoomPlaneManager);
    Routine TakeActionButWait();
    Routine TopScreenLandingState2();
    Routine CloudGecci();
    void Picture(Vec2 from, Vec2 to, float t, float eased, float angle);
    void IconAngle(float degrees);

    Ref<MWCAirportSpeedLever> lever;
    RoutineSlot actionCoroutine;
};

} // namespace Mirrowen::Locations
