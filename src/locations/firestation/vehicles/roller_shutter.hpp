// The roller shutter over a compartment of the fire engine: a tap rolls it up over a second, so that the compartment
// takes things, and another rolls it down. The engine pulls every shutter down quickly before it drives out.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationCarScaleDoors : public MWInteractive {
public:
    static constexpr float upScale = 0.075f; // the y scale of a shutter rolled up

    bool doorisup = false;
    bool isAnimating = false;
    Ref<Engine::AudioClip> sound;
    Core::RComponent DoorSocket; // the compartment

    // Rolls the shutter down in 0.2 s and shuts the compartment.
    void CloseDoor();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine SetUp();
    Routine ScaleEffect();
    Routine YCloseDoor();
    void ShutCompartment(bool open);

    Ref<MWSocket> doorSocket;
    Ref<MWAudioController> ac;
    RoutineSlot moving;
};

} // namespace Mirrowen::Locations
