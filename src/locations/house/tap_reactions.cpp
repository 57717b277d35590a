/*
 * Turns taps into steps through lists of animations, pictures, delays or sounds, or into a toggle
 * or a burst of particles. WhenStarted finds the components, restores a kept state where there is
 * one and, for the plain behaviours, subscribes the tap handler. The stepping handlers advance an
 * index that wraps to 0 at the end of its list. Where a tap must not interrupt the previous one, a
 * flag or a disabled collider holds further taps off until a timer or routine releases it.
 */
#include "locations/house/tap_reactions.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/mwe_instantiate_particle_system.hpp"

namespace Mirrowen::Locations {

// --- Animation states by tap.

void MWCHomeOnClickAnim::WhenStarted() {
    InitSounds();
    Fill(boxCollider);
    Fill(anim);
    if (Fill(clickable))
        clickable->OnPointerDown.Add<&MWCHomeOnClickAnim::HandlePointerDown>(this);
    // A kept state name is replayed only if the list still holds it. The replay blocks taps for
    // disableTime, just as a tap would.
    if (!currentStateName.empty() &&
        std::find(animStateNames.begin(), animStateNames.end(), currentStateName) != animStateNames.end()) {
        if (anim)
            anim->Play(currentStateName);
        disabled = true;
        Engine::After(*this, disableTime, &MWCHomeOnClickAnim::Enable);
    }
}

void MWCHomeOnClickAnim::InitSounds() {
    // sounds stays parallel to audios, with null where a clip or controller is lacking, so that a
    // state's index also finds its sound.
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
    // currentState is a registered field and may not fit the list, so a value out of range starts
    // over at 0.
    if (currentState < 0 || currentState >= static_cast<int>(animStateNames.size()))
        currentState = 0;
    const std::string& name = animStateNames[static_cast<std::size_t>(currentState)];
    if (name.empty())
        PlayDefault();
    else if (anim)
        anim->Play(name);
    // There may be fewer sounds than states. Moving between named states stops nothing, so loops
    // already running go on until an empty name reaches PlayDefault.
    if (currentState < static_cast<int>(sounds.size()))
        if (const Ref<Core::MWAudioController>& c = sounds[static_cast<std::size_t>(currentState)])
            c->Play();
    currentStateName = name;
    // This index points at the state to run next, not the one running: with three names, a tap at
    // 2 runs the third and leaves 0.
    currentState = currentState + 1 >= static_cast<int>(animStateNames.size()) ? 0 : currentState + 1;
}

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
    // value starts false, so the first call switches the collider off. It flips even when there is
    // no collider.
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
    // Index 0 needs no replay, as the animator's own start is left to show it; an index outside
    // the list is ignored too.
    if (anim && index > 0 && index < static_cast<int>(state.size()))
        anim->Play(state[static_cast<std::size_t>(index)], 1);
}

void MWCHomeClickAnimator::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!anim || state.empty())
        return;
    // Here the index names the state being shown, so it advances before playing: three states run
    // 0, 1, 2, 0. With a single state it stays 0 and that state is played again.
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

// --- The next picture by tap.

void MWCHomeOnClickSprite::WhenStarted() {
    // Leaving here also skips the subscription, so taps do nothing without a renderer or pictures.
    if (!spriteRenderer || sprites.empty())
        return;
    if (Fill(clickable))
        clickable->OnPointerDown.Add<&MWCHomeOnClickSprite::HandlePointerDown>(this);
    // currentSprite is registered, so a kept picture is shown again; an index out of range leaves
    // the renderer's present one.
    if (currentSprite >= 0 && currentSprite < static_cast<int>(sprites.size()))
        spriteRenderer->SetSprite(sprites[static_cast<std::size_t>(currentSprite)]);
}

void MWCHomeOnClickSprite::HandlePointerDown(Ref<MWBehaviour>, Vec2) {
    if (!spriteRenderer || sprites.empty())
        return;
    currentSprite = currentSprite + 1 >= static_cast<int>(sprites.size()) ? 0 : currentSprite + 1;
    spriteRenderer->SetSprite(sprites[static_cast<std::size_t>(currentSprite)]);
}

MW_COMPONENT(MWCHomeOnClickSprite, MWBehaviour, sprites, currentSprite, spriteRenderer);

// --- Pictures on and off by tap.

void MWCHomeOnClickSpriteOn::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    SetSprites();
}

void MWCHomeOnClickSpriteOn::SetSprites() {
    for (const Ref<Engine::SpriteRenderer>& r : spriteRenderers)
        if (r)
            r->SetEnabled(isOn);
    // SetSprites and the routine call each other in turn: with a positive setBackDelay the state
    // is applied again after every such interval, not just once.
    SetBack();
}

void MWCHomeOnClickSpriteOn::SetBack() {
    if (setBackDelay <= 0)
        return;
    // Dropping the pending wait first means a tap restarts the interval instead of adding a second
    // one. The wait reapplies isOn and does not undo the tap.
    StopAllRoutines();
    Engine::StartRoutine(*this, StartSetBack());
}

Engine::Routine MWCHomeOnClickSpriteOn::StartSetBack() {
    co_await Engine::Seconds(setBackDelay);
    SetSprites();
}

MW_COMPONENT(MWCHomeOnClickSpriteOn, Core::MWInteractive, isOn, spriteRenderers, setBackDelay);

// --- Places shown and hidden by tap.

void MWCHomeOnClickSockets::WhenStarted() {
    boxCollider = GetInChildren<Engine::BoxCollider2D>();
    // On from the start: a save made while a switch waited would otherwise leave it off for good.
    if (boxCollider)
        boxCollider->SetEnabled(true);
    if (disableOnStart)
        Engine::StartRoutine(*this, SetSockets(0));
    if (Fill(clickable))
        clickable->OnPointerDown.Add<&MWCHomeOnClickSockets::HandlePointerDown>(this);
}

void MWCHomeOnClickSockets::HandlePointerDown(Ref<MWBehaviour>, Vec2) {
    if (onClickSetDelays.empty())
        return;
    // clicksCount starts at -1, so the first tap takes entry 0. With delays {0.5, 2} successive
    // taps wait 0.5, 2 and 0.5 seconds.
    clicksCount = clicksCount + 1 >= static_cast<int>(onClickSetDelays.size()) ? 0 : clicksCount + 1;
    // Off until SetSockets has finished, so that a second tap cannot start an overlapping switch.
    if (boxCollider)
        boxCollider->SetEnabled(false);
    Engine::StartRoutine(*this, SetSockets(onClickSetDelays[static_cast<std::size_t>(clicksCount)]));
}

Engine::Routine MWCHomeOnClickSockets::SetSockets(float delay) {
    co_await Engine::Seconds(delay);
    // Each object is flipped from its own state, so in a mixed set the shown ones hide while the
    // hidden ones appear.
    for (const Ref<Engine::SceneObject>& o : sockets)
        if (o)
            o->SetActive(!o->ActiveSelf());
    if (boxCollider)
        boxCollider->SetEnabled(true);
}

MW_COMPONENT(MWCHomeOnClickSockets, MWBehaviour, sockets, onClickSetDelays, disableOnStart);

// --- The next sound by tap.

void MWCHomeClickSound::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (sounds.empty())
        return;
    const int n = static_cast<int>(sounds.size());
    int pick;
    if (sequence == Style::random) {
        pick = Engine::GameRandom().Range(0, n);
    } else {
        // clickCount holds the next sound to play, and a value out of range falls back to 0. With
        // three sounds, a tap at 2 plays the last and stores 0. Random picks leave it unchanged.
        pick = clickCount >= 0 && clickCount < n ? clickCount : 0;
        clickCount = pick + 1 >= n ? 0 : pick + 1;
    }
    Core::PlayOnce(*this, sounds[static_cast<std::size_t>(pick)]);
}

MW_ENUM(MWCHomeClickSound::Style, sequence, random);
MW_COMPONENT(MWCHomeClickSound, Core::MWInteractive, sounds, sequence, clickCount);

MW_REGISTER(MWCHomeClickableParticleSystem, Core::MWInteractive) {
    type.Fields<&MWCHomeClickableParticleSystem::psInstantiater, &MWCHomeClickableParticleSystem::onCooldown>(
        "psInstantiater", "onCooldown");
}

void MWCHomeClickableParticleSystem::WhenStarted() {
    clickable = Get<Core::MWClickableObject>();
    // An emitter that was set by hand is kept; the search is only a fallback.
    if (clickable && !psInstantiater)
        psInstantiater = GetInChildren<Extensions::MWEInstantiateParticleSystem>();
}

void MWCHomeClickableParticleSystem::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // The tap sound is required because its length sets the cooldown.
    if (!clickable || !psInstantiater || !clickable->pointerDownSound || onCooldown)
        return;
    onCooldown = true;
    Engine::After(*this, clickable->pointerDownSound->Length(), &MWCHomeClickableParticleSystem::ResetCooldown);
    if (const Ref<Engine::ParticleSystem> ps = psInstantiater->ParticleSystem())
        ps->Play();
}

} // namespace Mirrowen::Locations
