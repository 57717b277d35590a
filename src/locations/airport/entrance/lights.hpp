// The entrance's lights: a chase light that runs along a row of lamps for as long as the room lives, and a switch
// that turns a group of lamps on with a flicker, one lamp after another in a random order, and all off at once; it
// also starts and stops the light program of a sign.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportPhotoSign;

class MWCAirportEntranceLights : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> lights; // in row order

protected:
    void WhenStarted() override { Engine::StartRoutine(*this, Chase()); }

private:
    Routine Chase();
    Routine Phase(bool on, bool fromFirst);
};

class MWCAirportLightStart : public MWInteractive {
public:
    std::vector<Ref<Engine::SceneObject>> lights;
    Ref<Engine::AudioClip> onoffSound;
    Ref<MWCAirportPhotoSign> mannequinLights; // optional: the sign whose program follows the switch

    bool lightsState = false;

    static void ShuffleArray(std::vector<Ref<Engine::SceneObject>>& lamps);

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Routine FlickerLight();

    Ref<MWAudioController> ac;
    Held flickering; // the switch's own collider, off until every lamp is on
};

} // namespace Mirrowen::Locations
