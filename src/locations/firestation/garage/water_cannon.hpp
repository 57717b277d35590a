// The fire engine's water cannon. Its lever switches the jet on and off; while it runs with water in the tank the
// jet shrinks the fires and washes the pets in its reach every 0.3 s, and a dry tank switches it off. Dragging the
// cannon itself up or down tilts it two degrees a step, between level and thirty degrees.
#pragma once

#include "engine/physics/layers.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCFireStationTruckWaterLevel;

class MWCFireStationWaterCannonLever : public MWInteractive {
public:
    Ref<MWClickableObject> lever; // turned to 70 degrees while on
    Ref<Engine::SceneObject> cannon;
    Ref<Engine::SpriteRenderer> lightOn;
    Ref<Extensions::MWEInstantiateParticleSystem> particleInstantiate; // the jet
    Ref<MWCFireStationTruckWaterLevel> waterLever;
    Ref<Engine::SceneObject> waterBox;
    Vec2 waterSize{1, 1};
    Engine::LayerMask fireLayer{~0u};
    Ref<Engine::AudioClip> sound;
    bool isOn = false;
    bool isCalled = false;

    void NoWater();
    bool Jetting() const { return jetting; }

protected:
    void WhenStarted() override;

private:
    void HandleLever();
    void Show(bool on);
    void FireCheck();

    Ref<Engine::ParticleSystem> jet;
    Ref<MWAudioController> ac;
    bool jetting = false;
    TimedCall check;
};

class MWCFireStationMoveCannon : public MWBehaviour {
public:
    float currentMousePosY = 0;

protected:
    void WhenStarted() override;

private:
    void HandleDown(Vec2 position);
    void HandleDrag(Vec2 position);
    Required<MWClickableObject> click{this};
};

} // namespace Mirrowen::Locations
