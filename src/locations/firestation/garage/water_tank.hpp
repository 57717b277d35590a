// The fire engine's water tank. Its water sprite (the first child) stands as high as the water: 1 is full. It drains
// while the hose or the cannon runs, switches both off when it runs dry, and refills a tenth at a time, one step a
// second, when its valve is opened or one of its two tap targets is tapped low enough.
#pragma once

#include "engine/physics/layers.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Rigidbody2D;
}

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCFireStationTruckHose;
class MWCFireStationWaterCannonLever;

// Water on everything in a box: fires shrink by their own speed, pets are washed (the cannon also rinses the
// shampoo off).
void SprayWater(Vec2 centre, Vec2 size, Engine::LayerMask mask, bool cannon);

class MWCFireStationTruckWaterLevel : public MWBehaviour {
public:
    bool isThereWater = true;
    bool waterCannonOn = false, waterPipeOn = false;
    bool water1 = false, water2 = false; // cannon water and hose water flowing
    Ref<MWCFireStationWaterCannonLever> waterCannon;
    Ref<MWCFireStationTruckHose> waterPipe;
    Ref<Extensions::MWEClickObjectAnimation> anim; // the valve
    Ref<Engine::AudioClip> sound;                  // filling
    Ref<Engine::Rigidbody2D> rg;                   // the refill body

    void SetWater1(bool setup);
    void SetWater2(bool setup);
    void DrainingWater();
    void FillTank();
    void StopDraining();

    // The water's height, 1 full; 1 without a water sprite.
    float Level() const;
    bool Draining() const { return draining; }
    bool Filling() const { return filling; }

protected:
    void WhenStarted() override;

private:
    Routine StartUp();
    Routine YDrain(float wait);
    Routine YFill();
    void SetLevel(float level);
    void StopWork();
    void HandleValveOpened();
    void HandleValveShut();

    Ref<Engine::SpriteRenderer> water;
    Ref<MWAudioController> fillSound;
    bool isCalled = false;
    bool draining = false, filling = false;
    RoutineSlot work;
};

// Taps that start a refill when the water stands at or below their threshold.
class MWCFireStationWaterLevel : public MWBehaviour {
public:
    Ref<MWCFireStationTruckWaterLevel> waterLever;
    Ref<MWCFireStationWaterCannonLever> waterCannon;
    Ref<MWCFireStationTruckHose> waterPipe;
    static constexpr float threshold = 0.02f;

protected:
    void WhenStarted() override;

private:
    void HandleTap();
    Required<MWClickableObject> click{this};
};

class MWCFireStationWaterLever : public MWBehaviour {
public:
    Ref<MWCFireStationTruckWaterLevel> waterLever;
    Ref<MWCFireStationWaterCannonLever> waterCannon;
    Ref<MWCFireStationTruckHose> waterPipe;
    static constexpr float threshold = 0.9f;

protected:
    void WhenStarted() override;

private:
    void HandleTap();
    Required<MWClickableObject> click{this};
};

} // namespace Mirrowen::Locations
