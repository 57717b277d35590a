/*
 * Runs a looping music source together with the speakers, equalizer bars, lights, button pictures
 * and effects that go with it, and lets a speaker picture flicker on a timer of its own. isOn is
 * the state behind the player: the play handler flips it, then brings sound, timer and pictures in
 * line with it. Pausing only turns the volume to 0, so the source goes on underneath and a track
 * change need not look at isOn. The player and the flickering speaker share no data.
 */
#include "locations/firestation/gym/music_player.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

// Switches the renderers below child i and leaves the objects themselves active; a parent with too
// few children is left alone.
void ShowChild(Engine::Transform& parent, int i, bool shown) {
    if (parent.ChildCount() > i)
        for (const Ref<Engine::SpriteRenderer>& r :
             parent.Child(i)->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
            r->SetEnabled(shown);
}

} // namespace

void MWCFireStationMusicPlayer::WhenStarted() {
    // An index outside musicList gives an empty clip here instead of a read past the list.
    const Ref<Engine::AudioClip> first =
        index >= 0 && index < static_cast<int>(musicList.size()) ? musicList[index] : Ref<Engine::AudioClip>();
    const Engine::Transform* parent = GetTransform().Parent();
    // The parent's transform is the first choice of place; if no controller comes back, the player
    // asks again with itself as the place.
    ac = BorrowSound(*this, first, {.keep = true, .at = parent ? &parent->Owner().GetTransform() : nullptr});
    if (!ac)
        ac = BorrowSound(*this, first, {.keep = true, .at = this});
    if (SwitchButton)
        SwitchButton->OnPointerDown.Add<&MWCFireStationMusicPlayer::HandleSwitchButtonOnPointerDown>(this);
    if (PlayButton)
        PlayButton->OnPointerDown.Add<&MWCFireStationMusicPlayer::HandlePlayButtonOnPointerDown>(this);
    if (ac) {
        ac->SetLoop(true);
        ac->SetVolume(0);
        ac->Play();
    }
    // The handler flips isOn, so false here makes it end up true: the player starts out playing
    // whatever isOn held before.
    isOn = false;
    HandlePlayButtonOnPointerDown();
}

void MWCFireStationMusicPlayer::ShowLights(bool on) {
    if (!indicators)
        return;
    Engine::Transform& t = indicators->GetTransform();
    if (t.ChildCount() > 0)
        t.Child(0)->Owner().SetActive(on);
    if (t.ChildCount() > 1)
        t.Child(1)->Owner().SetActive(!on);
}

void MWCFireStationMusicPlayer::HandlePlayButtonOnPointerDown() {
    isOn = !isOn;
    if (isOn) {
        for (const Ref<Extensions::MWEObjectAnimation>& speaker : speakers)
            if (speaker)
                speaker->PlayTheAnimation();
        if (ac) {
            ac->Stop();
            ac->SetVolume(1);
            ac->Play();
        }
        // The old timer goes first so that two never run side by side. The direct step moves the
        // bars at once, without relying on when the 0.4 s timer first fires.
        equalizer.Cancel();
        EqualizerStep();
        equalizer = Every(*this, 0.4f, [this] { EqualizerStep(); });
        if (particleInstantiate)
            particleInstantiate->Play();
        if (particleInstantiate2)
            particleInstantiate2->Play();
    } else {
        for (const Ref<Extensions::MWEObjectAnimation>& speaker : speakers)
            if (speaker) {
                speaker->StopAnimation(true);
                speaker->ResetAnimation(true);
            }
        if (ac)
            ac->SetVolume(0);
        equalizer.Cancel();
        ResetEqualizerPositions();
        if (particleInstantiate)
            particleInstantiate->Stop();
        if (particleInstantiate2)
            particleInstantiate2->Stop();
    }
    if (PlayButton) {
        ShowChild(PlayButton->GetTransform(), 0, !isOn);
        ShowChild(PlayButton->GetTransform(), 1, isOn);
    }
    ShowLights(isOn);
}

// Left of the switch the next track, at or right of it the one before; a silent player stays silent.
void MWCFireStationMusicPlayer::HandleSwitchButtonOnPointerDown(Vec2 position) {
    const int count = static_cast<int>(musicList.size());
    if (count == 0)
        return;
    // The index wraps at both ends: with three tracks, next from 2 gives 0 and back from 0 gives
    // 2.
    if (position.x < SwitchButton->WorldPosition().x)
        index = index + 1 >= count ? 0 : index + 1;
    else
        index = index - 1 < 0 ? count - 1 : index - 1;
    if (ac) {
        // The clip is exchanged between Stop and Play. The volume is not touched, which is why a
        // paused player, at volume 0, runs the new track unheard.
        ac->Stop();
        if (const Ref<Engine::AudioSource> source = ac->Source())
            source->SetClip(musicList[index]);
        ac->Play();
    }
}

// Each bar draws its own entry of heightList, so neighbours may match; x is kept and z becomes 0.
// An empty list has nothing to draw from and leaves the bars alone.
void MWCFireStationMusicPlayer::EqualizerStep() {
    if (heightList.empty())
        return;
    for (const Ref<Engine::Transform>& bar : equalizerSprites)
        if (bar) {
            const int k = Engine::GameRandom().Range(0, static_cast<int>(heightList.size()));
            bar->SetLocalPosition({bar->LocalPosition().x, heightList[k], 0});
        }
}

// Entry 0 of heightList serves as the rest height, so its place in the list matters.
void MWCFireStationMusicPlayer::ResetEqualizerPositions() {
    if (heightList.empty())
        return;
    for (const Ref<Engine::Transform>& bar : equalizerSprites)
        if (bar)
            bar->SetLocalPosition({bar->LocalPosition().x, heightList[0], 0});
}

MW_COMPONENT(MWCFireStationMusicPlayer, MWBehaviour, PlayButton, SwitchButton, indicators, musicList, index, speakers,
             equalizerSprites, heightList, particleInstantiate, particleInstantiate2);

void MWCFireStationSpeakers::WhenStarted() {
    ren = GetInChildren<Engine::SpriteRenderer>(true);
    if (const Ref<MWClickableObject> clickable = Get<MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCFireStationSpeakers::Tapped>(this);
}

void MWCFireStationSpeakers::Tapped() {
    if (Flickering())
        StopFlickering();
    else
        StartFlickering();
}

void MWCFireStationSpeakers::StartFlickering() {
    flicker.Cancel();
    // Any picture other than Sprite1 turns into Sprite1, so the swap also works from a third
    // picture. At 0.1 s a tick, a full cycle takes 0.2 s.
    flicker = Every(*this, 0.1f, [this] {
        if (ren)
            ren->SetSprite(ren->GetSprite() == Sprite1 ? Sprite2 : Sprite1);
    });
}

// Ends on Sprite1 whichever picture the last tick left.
void MWCFireStationSpeakers::StopFlickering() {
    flicker.Cancel();
    if (ren && Sprite1)
        ren->SetSprite(Sprite1);
}

MW_REGISTER(MWCFireStationSpeakers, MWBehaviour) {
    using C = MWCFireStationSpeakers;
    MW_FIELDS(C, Sprite1, Sprite2);
    type.Operation<&C::StartFlickering>("StartFlickering");
    type.Operation<&C::StopFlickering>("StopFlickering");
}

} // namespace Mirrowen::Locations
