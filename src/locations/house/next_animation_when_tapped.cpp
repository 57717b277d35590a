/*
 * Steps through a list of animation states, one per tap, wrapping at the end. One class also
 * starts a looping sound kept under the same index and ignores taps for a while after each step;
 * its index names the state to run next. The other just plays the state, and its index names the
 * one last run.
 */
#include "locations/house/next_animation_when_tapped.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

// --- Animation states by tap.

void MWCHomeOnClickAnim::WhenStarted() {
    InitSounds();
    Fill(boxCollider);
    Fill(anim);
    if (Fill(clickable))
        clickable->OnPointerDown.Add<&MWCHomeOnClickAnim::HandlePointerDown>(this);
    // A stored name that is not in the list is ignored. currentState is left alone, since the tap
    // that stored the name had already moved it on.
    if (!currentStateName.empty() &&
        std::find(animStateNames.begin(), animStateNames.end(), currentStateName) != animStateNames.end()) {
        if (anim)
            anim->Play(currentStateName);
        disabled = true;
        Engine::After(*this, disableTime, &MWCHomeOnClickAnim::Enable);
    }
}

void MWCHomeOnClickAnim::InitSounds() {
    // Sized to audios, with null slots for missing clips, so that an index means the same state in
    // sounds as in animStateNames.
    sounds.assign(audios.size(), nullptr);
    for (std::size_t i = 0; i < audios.size(); ++i) {
        if (!audios[i])
            continue;
        Ref<Core::MWAudioController> c = Core::BorrowSound(*this, audios[i], {.keep = true});
        if (!c)
            continue;
        c->SetParent(&GetTransform());
        c->SetLockZToCamera(true);
        c->SetLoop(true);
        c->SetIs3D(true);
        sounds[i] = c;
    }
}

void MWCHomeOnClickAnim::HandlePointerDown(Ref<MWBehaviour>, Vec2) {
    if (disabled || animStateNames.empty())
        return;
    disabled = true;
    Engine::After(*this, disableTime, &MWCHomeOnClickAnim::Enable);
    // A stored index outside the list starts over at 0, which also keeps the lookups below in
    // range.
    if (currentState < 0 || currentState >= static_cast<int>(animStateNames.size()))
        currentState = 0;
    const std::string& name = animStateNames[static_cast<std::size_t>(currentState)];
    if (name.empty())
        PlayDefault();
    else if (anim)
        anim->Play(name);
    // audios may be shorter than the state list. Loops started by earlier taps are not stopped
    // here, so they sound together until an empty name calls PlayDefault.
    if (currentState < static_cast<int>(sounds.size()))
        if (const Ref<Core::MWAudioController>& c = sounds[static_cast<std::size_t>(currentState)])
            c->Play();
    currentStateName = name;
    currentState = currentState + 1 >= static_cast<int>(animStateNames.size()) ? 0 : currentState + 1;
}

// Leaves currentState as it is, so a call from outside does not change which state the next tap
// runs.
void MWCHomeOnClickAnim::PlayDefault() {
    StopSound();
    currentStateName.clear();
    if (anim)
        anim->Play("default");
}

void MWCHomeOnClickAnim::StopSound() {
    for (const Ref<Core::MWAudioController>& c : sounds)
        if (c && c->IsPlaying())
            c->Stop();
}

void MWCHomeOnClickAnim::SetBoxCollider() {
    if (boxCollider)
        boxCollider->SetEnabled(value);
    value = !value;
}

MW_REGISTER(MWCHomeOnClickAnim, MWBehaviour) {
    MW_FIELDS(MWCHomeOnClickAnim, animStateNames, audios, currentState, disableTime, currentStateName)
    type.Operation<&MWCHomeOnClickAnim::SetBoxCollider>("SetBoxCollider");
}

// --- The next animator state by tap.

// A room kept with a later state comes back showing it, as it was when left, not its animator's first.
void MWCHomeClickAnimator::WhenStarted() {
    Fill(anim);
    if (anim && index > 0 && index < static_cast<int>(state.size()))
        anim->Play(state[static_cast<std::size_t>(index)], 1);
}

void MWCHomeClickAnimator::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!anim || state.empty())
        return;
    // Moves on before playing: with three states and index 0, the taps run 1, 2, then 0.
    index = index + 1 >= static_cast<int>(state.size()) ? 0 : index + 1;
    anim->Play(state[static_cast<std::size_t>(index)]);
}

void MWCHomeClickAnimator::SetCollider() {
    for (const Ref<Engine::Collider2D>& c : Owner().GetAllInChildren<Engine::Collider2D>(true))
        c->SetEnabled(!c->Enabled());
}

MW_REGISTER(MWCHomeClickAnimator, Core::MWInteractive) {
    MW_FIELDS(MWCHomeClickAnimator, state, index)
    type.Operation<&MWCHomeClickAnimator::SetCollider>("SetCollider");
}

} // namespace Mirrowen::Locations
