// The school bus. Called by the lamp post, it drives in from its parking place out of view to the stop with its
// engine idling and opens its door; sent off, it shuts the door, drives on out of view and is parked again unseen.
// Its windows slide open and shut at a tap. Nothing of it is saved: every start finds it parked with its windows shut.
#pragma once

#include "engine/audio/own_sound.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCPreschoolBusController : public MWBehaviour {
public:
    static constexpr float StopDistance = 11.5f, ExitDistance = 27.4f;
    static constexpr float DriveTime = 1, DoorLook = 0.1f;

    // The bus of the scene: the lamp post drives this one.
    static inline Ref<MWCPreschoolBusController> Instance;

    Ref<Engine::AudioClip> idle, arrive, leave;
    Ref<Extensions::MWEClickObjectAnimation> doorAnim; // frame 0 is the shut door
    // The bus's pictures and tappable parts: put away while it is parked, so that no room shows a parked bus.
    Ref<Engine::SceneObject> body;

    float parkedX = 0, roadX = 0, exitX = 0; // world x of the parking place, the stop and the end of the road

    // Drives to the stop and opens the door.
    Routine Come();
    // Shuts the door, drives out of view and parks.
    Routine Go();
    bool Idling() const { return acIdle.IsPlaying(); }

protected:
    void WhenStarted() override;

private:
    Routine DoorSettled();
    void SetX(float x);

    Engine::OwnSound acIdle;
};

// A window of the bus: a tap slides it one unit down, the next one up again.
class MWCPreschoolBusWindow : public MWInteractive {
public:
    static constexpr float SlideTime = 0.8f, SlideDistance = 1;

    bool inMotion = false;
    bool opened = false;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine OpenCloseWindow();
    RoutineSlot slide;
};

} // namespace Mirrowen::Locations
