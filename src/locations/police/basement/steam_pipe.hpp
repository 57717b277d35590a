// The basement's steam pipe and steam valve. The pipe puffs a short burst of steam each time the camera comes into the
// basement; tapped, it blows for five seconds with a hiss and then rests for ten. The valve is a switch: a tap turns
// its steam and hiss on, the next tap off; steam that has run for four seconds blows whatever hangs in its steam back
// to where it came from.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPoliceSteam : public MWBehaviour {
public:
    static constexpr float PUFF = 0.7f, BLOW = 5, REST = 10;
    static constexpr const char* BASEMENT = "BasementRoom";

    Ref<Engine::AudioClip> steamSound;
    // Found at start.
    Ref<Extensions::MWEInstantiateParticleSystem> particle;
    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> ac;

    void Clickable_OnPointerDown();
    void CameraManager_onRoomChanged(const Core::RoomInformations& info);

protected:
    void WhenStarted() override;

private:
    Routine Wait();
    Routine StartOnRoomChange();
    void SetCollider(bool enabled);

    RoutineSlot wait, puff;
};

class MWCPoliceValve : public MWBehaviour {
public:
    static constexpr float CLEARS_AFTER = 4;

    std::vector<Core::RGameObject> here; // the steam's spots
    Ref<Extensions::MWEInstantiateParticleSystem> particle;
    Ref<Engine::AudioClip> steamSound;
    // Found at start.
    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> ac;

    void Clickable_OnPointerDown();
    bool On() const;

protected:
    void WhenStarted() override;

private:
    // Each switch-on starts a check of its own.
    Routine Wait();
};

// The steam's particle system and its duration, shared by the pipe and the valve.
Ref<Engine::ParticleSystem> SteamOf(const Ref<Extensions::MWEInstantiateParticleSystem>& particle);

} // namespace Mirrowen::Locations
