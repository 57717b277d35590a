/*
 * Drives a television from two sides: the set's own handlers for taps and for the remote in
 * rremote, and a separate remote component that calls the set it names. Both lead to NextChannel,
 * which darkens every channel, lights the next one not yet shown and starts its looping sound. The
 * set and the remote component each keep an isOn and timers of their own. Sound runs in two slots,
 * aud for the channel's loop and aud1 for short sounds, so that one can stop without the other.
 */
#include "locations/hotel/guest_room/television.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float HearingDistance = 21; // the set is heard across the room

Ref<Engine::SceneObject> ObjectOf(const Engine::Component* c) {
    return c ? Ref<Engine::SceneObject>(&c->Owner()) : Ref<Engine::SceneObject>();
}

void Silence(Ref<MWAudioController>& c) {
    if (c)
        c->Stop();
    c = nullptr;
}

} // namespace

Routine MWCTv::Start() {
    // The third channel is the parent of its particle effect, so that the effect goes dark
    // together with everything beside it.
    Ref<Engine::SceneObject> third;
    if (channelThreePart)
        if (Engine::Transform* parent = channelThreePart->GetTransform().Parent())
            third = Ref<Engine::SceneObject>(&parent->Owner());
    channels = {{ObjectOf(channelOne.Get()), false}, {ObjectOf(channelTwo.Get()), false}, {third, false}};
    // Off at every start, whatever a save wrote.
    isOn = false;
    TurnOffTv();
    // Waits without a limit. The channels are ready before this, so taps work even if no remote is
    // ever assigned.
    while (!rremote.IsAssigned())
        co_await Engine::EndOfFrame();
    remote = rremote.GetTarget<MWDraggableObject>();
    if (!remote)
        co_return;
    remote->OnPointerUp.Add<&MWCTv::HandleOnMouseUp>(this);
    remote->OnPointerDrag.Add<&MWCTv::HandleOnMouseDrag>(this);
}

void MWCTv::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    offLater.Cancel();
    if (isOn)
        TurnOff();
    else
        TurnOn();
}

void MWCTv::TurnOn() {
    if (!isOn)
        TurnOnTvSound();
    offLater.Cancel();
    onSoon.Cancel();
    // With hopSoon cleared, only a further move asks for the next hop: a remote moved without
    // pause from 0 s turns the set on at 1 s and hops at about 3 s, not at 2 s.
    hopSoon.Cancel();
    isOn = true;
    NextChannel();
}

void MWCTv::Hop() {
    TurnOn();
    hopping.Cancel();
    hopping = After(*this, 5, &MWCTv::Hop);
}

void MWCTv::TurnOff() {
    if (!isOn)
        return;
    TurnOffTv();
    TurnOffTvSound();
    isOn = false;
}

void MWCTv::HandleOnMouseDrag(Vec2 position) {
    // Only a remote pointed from the front of the set, on its near side, reaches it.
    if (position.x >= WorldPositionX())
        return;
    offLater.Cancel();
    // The first request stands: drags come again and again, and restarting the wait at each one
    // would put the call off for as long as the remote moves.
    if (!isOn && !onSoon.Pending())
        onSoon = After(*this, 1, &MWCTv::TurnOn);
    if (!hopSoon.Pending())
        hopSoon = After(*this, 2, &MWCTv::Hop);
}

void MWCTv::HandleOnMouseUp() {
    onSoon.Cancel();
    hopSoon.Cancel();
    hopping.Cancel();
    offLater.Cancel();
    if (isOn)
        offLater = After(*this, 5, &MWCTv::TurnOff);
}

// Darkens every channel and, once all have had their turn, clears their marks so that the round
// starts again. After channels 0 and 1 the marks stay and 2 is next; after 2 all three are set,
// and the next call here makes 0 the next. Sound and isOn are left to the caller.
void MWCTv::TurnOffTv() {
    bool cycleDone = !channels.empty();
    for (auto& [object, shown] : channels) {
        if (object)
            object->SetActive(false);
        cycleDone = cycleDone && shown;
    }
    if (cycleDone)
        for (auto& channel : channels)
            channel.second = false;
}

void MWCTv::NextChannel() {
    TurnOffTv();
    for (std::size_t i = 0; i < channels.size(); ++i) {
        auto& [object, shown] = channels[i];
        if (shown)
            continue;
        shown = true;
        if (object)
            object->SetActive(true);
        PlayOneShot(channelSwitchSound);
        // Needed for a channel with no entry in channelSound: the former channel's loop would
        // otherwise play on. It stops aud only, so the switch sound just started in aud1 is kept.
        StopAllSound();
        if (i < channelSound.size())
            PlayChannel(channelSound[i]);
        return;
    }
}

int MWCTv::ShownChannel() const {
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (channels[i].first && channels[i].first->ActiveSelf())
            return static_cast<int>(i);
    return -1;
}

void MWCTv::StopAllSound() {
    Silence(aud);
}

void MWCTv::TurnOnTvSound() {
    StopAllSound();
    PlayOneShot(tvOnSound);
}

void MWCTv::TurnOffTvSound() {
    StopAllSound();
    PlayOneShot(tvOffSound);
}

void MWCTv::PlayOneShot(const Ref<Engine::AudioClip>& clip) {
    Silence(aud1);
    aud1 = PlayOnce(*this, clip, {.at = this, .distance = HearingDistance});
}

void MWCTv::PlayChannel(const Ref<Engine::AudioClip>& clip) {
    Silence(aud);
    aud = PlayOnce(*this, clip, {.loop = true, .at = this, .distance = HearingDistance});
}

MW_REGISTER(MWCTv, MWInteractive) {
    MW_FIELDS(MWCTv, tvOnSound, tvOffSound, channelSwitchSound, channelOne, channelTwo, channelThreePart, channelSound,
              rremote, isOn);
    type.Operation<&MWCTv::TurnOn>("TurnOn");
    type.Operation<&MWCTv::TurnOff>("TurnOff");
}

void MWCRemote::WhenStarted() {
    isOn = false;
    dho = Get<MWDraggableObject>();
    if (!dho)
        return;
    dho->OnPointerUp.Add<&MWCRemote::HandleOnMouseUp>(this);
    dho->OnPointerDrag.Add<&MWCRemote::HandleOnMouseDrag>(this);
}

void MWCRemote::HandleOnMouseDrag() {
    // The same test as the set's own, made from the remote's side: the remote must have the
    // smaller x.
    if (!tv || tv->WorldPositionX() <= WorldPositionX())
        return;
    offLater.Cancel();
    if (!isOn && !onSoon.Pending())
        onSoon = After(*this, 1, &MWCRemote::TurnOnTv);
    if (!hopSoon.Pending())
        hopSoon = After(*this, 2, &MWCRemote::Hop);
}

void MWCRemote::HandleOnMouseUp() {
    onSoon.Cancel();
    hopSoon.Cancel();
    hopping.Cancel();
    // Also when the set is off: the remote switches it off with its sound.
    offLater.Cancel();
    offLater = After(*this, 5, &MWCRemote::TurnOffTv);
}

void MWCRemote::Hop() {
    TurnOnTv();
    hopping.Cancel();
    hopping = After(*this, 5, &MWCRemote::Hop);
}

void MWCRemote::TurnOnTv() {
    if (!tv)
        return;
    if (!isOn)
        tv->TurnOnTvSound();
    offLater.Cancel();
    onSoon.Cancel();
    hopSoon.Cancel();
    isOn = true;
    tv->NextChannel();
}

void MWCRemote::TurnOffTv() {
    if (!tv)
        return;
    tv->TurnOffTv();
    tv->TurnOffTvSound();
    isOn = false;
}

MW_REGISTER(MWCRemote, MWBehaviour) {
    MW_FIELDS(MWCRemote, tv, isOn);
    type.Operation<&MWCRemote::TurnOnTv>("TurnOnTv");
    type.Operation<&MWCRemote::TurnOffTv>("TurnOffTv");
}

} // namespace Mirrowen::Locations
