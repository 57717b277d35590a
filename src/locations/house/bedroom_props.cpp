/*
 * Taps drive the bedroom props here: dolls wake, a picture swings and changes, a crib toy and a
 * sprite animation start and stop, and tunes play in turn. The props hook their handlers when
 * started, and those with sound also take an audio controller from the sound manager then; later
 * taps reuse that controller and skip the sound if there was none. The crib is different: it
 * answers its socket's question whether to ignore a draggable, and takes that answer back when
 * destroyed. The registrations at the end expose the fields and the one operation that is called
 * by name.
 */
#include "locations/house/bedroom_props.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/animation/mwe_object_animation.hpp"
#include "extensions/animation/mwe_tap_reactions.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/mwe_instantiate_particle_system.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

// --- Waking.

void MWCHomeWakeUp::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&MWCHomeWakeUp::HandleTap>(this);
}

// Each doll found under a bed gets a routine of its own, so the dolls draw separate delays and do
// not open their eyes in step.
void MWCHomeWakeUp::HandleTap(Ref<MWBehaviour>, Vec2) {
    for (auto& bed : rsockets)
        if (bed)
            for (auto& doll : bed->Owner().GetAllInChildren<MWECharacterController>())
                Engine::StartRoutine(*this, WakeUp(doll));
}

Engine::Routine MWCHomeWakeUp::WakeUp(Ref<MWECharacterController> doll) {
    co_await Engine::Seconds(Engine::GameRandom().Range(delayInterval.x, delayInterval.y));
    // Checked after the wait, since the doll may have gone or woken meanwhile. Two quick taps
    // start two routines for one doll; the later one finds the eyes open and does nothing.
    if (doll && !doll->visualData.AreEyesOpen()) {
        doll->visualData.OpenEyes();
        doll->OpenCharacterEyes(false);
    }
}

// --- The swinging picture.

void MWCHomePainting::WhenStarted() {
    rigidBody = Get<Engine::Rigidbody2D>();
    if (auto clickable = Get<Core::MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCHomePainting::HandleTap>(this);
    // Shows the starting frame and moves index past it, so the first tap already brings a
    // different picture when there are two or more.
    ShowNext();
}

// Between calls index names the frame to show next, not the one on view. With three frames and
// index 2, frame 2 is switched on and index wraps to 0. A null entry keeps its turn but shows
// nothing.
void MWCHomePainting::ShowNext() {
    if (frames.empty())
        return;
    for (auto& f : frames)
        if (f)
            f->SetActive(false);
    // An index set outside the list starts again from the first frame rather than reading past the
    // end.
    if (index < 0 || index >= static_cast<int>(frames.size()))
        index = 0;
    if (auto& f = frames[static_cast<std::size_t>(index)])
        f->SetActive(true);
    index = (index + 1) % static_cast<int>(frames.size());
}

void MWCHomePainting::HandleTap(Ref<MWBehaviour>, Vec2) {
    // Picks left or right for the push; a picture marked isStatic, or one without a body, changes
    // its frame but does not swing.
    const float side = Engine::GameRandom().Value() > 0.5f ? 1.f : -1.f;
    if (rigidBody && !isStatic)
        rigidBody->AddForce({side * push, 0}, Engine::ForceMode2D::Impulse);
    ShowNext();
}

// --- The crib toy.

void MWCHomeCribToy::WhenStarted() {
    if (sound && Core::MWSoundManager::Instance)
        if ((ac = Core::MWSoundManager::Instance->AllocForCustomUse(sound, true, true, &GetTransform())))
            ac->SetLoop(true);
    anim = Get<Extensions::MWEObjectAnimation>();
    if (auto clickable = Get<Core::MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCHomeCribToy::HandleTap>(this);
}

void MWCHomeCribToy::HandleTap(Ref<MWBehaviour>, Vec2) {
    if (!anim)
        return;
    // isRunning, not the animation, decides which way the tap goes, so it must change together
    // with the animation and the sound. The IsPlaying checks keep a sound from being started or
    // stopped twice.
    if (isRunning) {
        isRunning = false;
        anim->StopAnimation(true);
        if (ac && ac->IsPlaying())
            ac->Stop();
    } else {
        isRunning = true;
        anim->PlayTheAnimation();
        if (ac && !ac->IsPlaying())
            ac->Play();
    }
}

// --- The tap-started sprite animation.

void MWCHomeSpriteAnimation::WhenStarted() {
    MWInteractive::WhenStarted();
    spriteAnimation = Get<Extensions::MWESpriteAnimation>();
    if (sound && Core::MWSoundManager::Instance)
        if ((ac = Core::MWSoundManager::Instance->AllocForCustomUse(sound, true, is3D, &GetTransform()))) {
            ac->SetLoop(loop);
            ac->SetVolume(volume);
        }
    // An animation that is already playing at the start gets its sound here, because no tap will
    // come to start it.
    if (spriteAnimation && spriteAnimation->IsPlaying())
        StartSound();
}

void MWCHomeSpriteAnimation::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    if (!spriteAnimation)
        return;
    // A tap starts an idle animation and stops a looping one. One that plays once ignores taps
    // until it has finished, and its sound is ended by the timed call made in StartSound.
    if (!spriteAnimation->IsPlaying()) {
        spriteAnimation->PlayAnimation();
        StartSound();
    } else if (spriteAnimation->loop) {
        spriteAnimation->StopAnimation();
        EndSound();
    }
}

void MWCHomeSpriteAnimation::StartSound() {
    if (!ac)
        return;
    ac->Play(delay);
    // A single run lasts frameSpeed times the number of sprites: 0.1 with 12 sprites calls
    // EndSound after 1.2. A looping animation sets no such call, and its sound runs until a tap
    // stops it.
    if (spriteAnimation && !spriteAnimation->loop)
        Engine::Invoke(*this, "EndSound",
                       spriteAnimation->frameSpeed * static_cast<float>(spriteAnimation->sprites.size()));
}

void MWCHomeSpriteAnimation::EndSound() {
    if (ac)
        ac->Stop();
}

// --- Tunes in turn.

void MWCHomeOnClickAudios::WhenStarted() {
    // HandleTap steps forward before it plays, so stepping back here makes the first tap play the
    // configured entry: 0 becomes -1, and the tap brings it back to 0.
    --currentSound;
    // sounds runs parallel to audios, with null where a clip or controller is missing, so that one
    // index serves both. It is sized once, so audios must keep its length afterwards.
    sounds.assign(audios.size(), {});
    if (Core::MWSoundManager::Instance)
        for (std::size_t i = 0; i < audios.size(); ++i) {
            if (!audios[i])
                continue;
            auto c = Core::MWSoundManager::Instance->AllocForCustomUse(audios[i], true, false, nullptr);
            if (!c)
                continue;
            c->SetParent(&GetTransform());
            c->SetLockZToCamera(true);
            c->SetLoop(loop);
            c->SetIs3D(true);
            c->SetDistance(minDistance);
            c->SetMaxDistance(maxDistance);
            sounds[i] = c;
        }
    if (auto clickable = Get<Core::MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCHomeOnClickAudios::HandleTap>(this);
    // Comes last because the call needs the sounds filled in above.
    if (playOnStart)
        HandleTap(this, {});
}

void MWCHomeOnClickAudios::HandleTap(Ref<MWBehaviour>, Vec2) {
    if (audios.empty())
        return;
    if (currentSound >= 0 && currentSound < static_cast<int>(sounds.size()) &&
        sounds[static_cast<std::size_t>(currentSound)])
        sounds[static_cast<std::size_t>(currentSound)]->Stop();
    // Wraps round the list: with three tunes, 2 is followed by 0. The remainder of a negative
    // number is negative or zero in C++, so -3 gives -2 and the next check turns it into 0.
    currentSound = (currentSound + 1) % static_cast<int>(audios.size());
    if (currentSound < 0)
        currentSound = 0;
    if (auto& c = sounds[static_cast<std::size_t>(currentSound)]) {
        c->Play();
        if (ps)
            ps->Play();
    } else if (ps) {
        // An entry without a sound is a silent turn, so the particles stop too.
        ps->Stop();
    }
}

// --- The crib.

void MWCHomeReceiveThat::WhenStarted() {
    if (Fill(socket))
        socket->draggableIgnoreInterogations.Add<&MWCHomeReceiveThat::Ignore>(this);
}

void MWCHomeReceiveThat::WhenDestroyed() {
    if (socket)
        socket->draggableIgnoreInterogations.Remove<&MWCHomeReceiveThat::Ignore>(this);
}

// True means that the socket should ignore the draggable. That covers things that are not dolls as
// well as dolls of another body type than characterType.
bool MWCHomeReceiveThat::Ignore(Ref<Core::MWDraggableObject> draggable, Vec2) {
    auto doll = draggable ? draggable->Get<MWECharacterController>() : Ref<MWECharacterController>();
    return !doll || doll->bodyType != characterType;
}

MW_COMPONENT(MWCHomeWakeUp, MWBehaviour, rsockets, clickable, delayInterval);
MW_COMPONENT(MWCHomePainting, MWBehaviour, frames, index, isStatic);
MW_COMPONENT(MWCHomeCribToy, MWBehaviour, sound, isRunning);
MW_REGISTER(MWCHomeSpriteAnimation, Core::MWInteractive) {
    MW_FIELDS(MWCHomeSpriteAnimation, sound, volume, is3D, loop, delay);
    // StartSound has EndSound called by this name, so the two strings must stay the same.
    type.Operation<&MWCHomeSpriteAnimation::EndSound>("EndSound");
}
MW_COMPONENT(MWCHomeOnClickAudios, MWBehaviour, audios, currentSound, loop, playOnStart, minDistance, maxDistance, ps);
MW_COMPONENT(MWCHomeReceiveThat, MWBehaviour, characterType);

} // namespace Mirrowen::Locations
