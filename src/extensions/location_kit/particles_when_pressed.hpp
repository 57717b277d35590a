// A fountain, a smoking chimney, a bubble machine: a press (or, on a carried thing, a tap) starts its looping
// particles with a looping sound, and the next one stops both. The sound rests while the camera is in another room
// and comes back with it; the particles run on. One saved running starts running again.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWCOnClickParticleSystemLoop : public Core::MWInteractive {
public:
    Delegate OnPlayParticleSystem, OnStopParticleSystem;
    Ref<Engine::AudioClip> sound;
    Core::RoomInformations currentRoom; // the room the thing stands in
    Ref<Engine::ParticleSystem> ps;     // the object's own when not set, else its particle effect's
    bool isPlaying = false;             // the particles were started and not stopped since
    Ref<Core::MWClickableObject> clickable;
    Ref<Core::MWDraggableObject> draggable;
    Ref<Core::MWAudioController> audioController;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnTapped(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCOnClickParticleSystemLoop);
    void Toggle();
    Ref<Engine::ParticleSystem> Particles();
    void RoomChanged(const Core::RoomInformations& room);
};

} // namespace Mirrowen::Extensions
