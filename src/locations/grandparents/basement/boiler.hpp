// The basement's boiler. The red lever warms it one step, the blue lever cools it one step, and the arrow slides
// between its marks with the gauge needle. Below the middle step the boiler freezes over with a crackle of ice and a
// blue lamp; at the middle it rests with a green lamp; above it, it steams with a red lamp and a too-hot warning.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCGrandparentsBoiler : public MWBehaviour {
public:
    Ref<MWClickableObject> redLever, blueLever;
    Ref<Engine::SceneObject> arrow, min, max;
    int places = 0;
    Ref<Engine::SceneObject> sensorArrowRotateThis;
    float maximumAngle = 0;
    Ref<Engine::Animator> frost;
    Ref<Extensions::MWEInstantiateParticleSystem> steam;
    Ref<Engine::SceneObject> tooHot;
    Ref<Engine::SpriteRenderer> indicator;
    Color blue{0, 0, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
    Ref<Engine::AudioClip> iceSound, steamSound;

    int Step() const { return curr; }
    bool Frozen() const { return isFrozen; }
    bool Neutral() const { return isNone; }
    bool Steaming() const { return isSteaming; }

protected:
    void WhenStarted() override;

private:
    void HandleRed();
    void HandleBlue();
    void Move(int by);
    void ApplyEffects();
    float ArrowY() const;

    int middle = 0, curr = 0;
    float step = 0, angleStep = 0;
    bool isFrozen = false, isNone = false, isSteaming = false;
    Ref<MWAudioController> iceAc, steamAc;
};

} // namespace Mirrowen::Locations
