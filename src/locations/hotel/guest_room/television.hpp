// The television of the guest room and its remote. A tap on the set switches it on, showing the next of its three
// channels with the channel's own sound, or off. Moving a remote in front of the set switches it on and hops to the
// next channel every few seconds; a while after the remote is let go, the set goes off. The set listens to one
// remote itself; a remote with its own logic drives the set it names. Nothing is saved: the set is off at each start.
// The waits are timed calls of the set's own, so that a remote moved every frame costs nothing.
#pragma once

#include <utility>
#include <vector>

#include "core/objects/r_component.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class SceneObject;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCTv : public MWInteractive {
public:
    Ref<Engine::AudioClip> tvOnSound, tvOffSound, channelSwitchSound;
    Ref<Engine::Animator> channelOne, channelTwo;
    Ref<Extensions::MWEInstantiateParticleSystem> channelThreePart;
    std::vector<Ref<Engine::AudioClip>> channelSound;
    Core::RComponent rremote;
    bool isOn = false;

    void TurnOn();
    void TurnOff();
    void NextChannel();
    void TurnOffTv();
    void StopAllSound();
    void TurnOnTvSound();
    void TurnOffTvSound();
    // The channel shown, 0 to 2, or -1 while every channel is dark.
    int ShownChannel() const;

protected:
    void WhenStarted() override { starting.Restart(this, Start()); }
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCTv);
    Routine Start();
    void HandleOnMouseDrag(Vec2 position);
    void HandleOnMouseUp();
    void PlayOneShot(const Ref<Engine::AudioClip>& clip);
    void PlayChannel(const Ref<Engine::AudioClip>& clip);

    // A hop to the next channel while the remote is held: 2 s after the remote first moves again, and every 5 s
    // while it stays still.
    void Hop();

    std::vector<std::pair<Ref<Engine::SceneObject>, bool>> channels;
    Ref<MWDraggableObject> remote;
    Ref<MWAudioController> aud, aud1;
    RoutineSlot starting;
    TimedCall onSoon, hopSoon, hopping, offLater;
};

class MWCRemote : public MWBehaviour {
public:
    Ref<MWCTv> tv;
    bool isOn = false;

    void TurnOnTv();
    void TurnOffTv();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCRemote);
    void HandleOnMouseDrag();
    void HandleOnMouseUp();
    void Hop();

    Ref<MWDraggableObject> dho;
    TimedCall onSoon, hopSoon, hopping, offLater;
};

} // namespace Mirrowen::Locations
