/*
 * Gives small scene objects their reactions to presses, hovers, collisions and their own
 * disappearance. The effects that spawn particles copy a template, place and sort the copy, and
 * book its removal at once, so no later step has to clean up. What fires when is held in a few
 * flags and timers: one puff for each time an object is enabled, one subscription to a character,
 * one named call that removes an effect and can be cancelled by that name. The registrations at
 * the end list the fields, events and operations of each type by name.
 */
#include "extensions/effects/small_effects.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/particle_system_renderer.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/mwe_character_controller.hpp"
#include "extensions/characters/mwe_emotions.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;
using Engine::Vec2;

namespace {
// Compares squared distance over all four channels, so alpha counts too. The limit 1e-10 is a
// distance of 0.00001: one channel off by 1/255, about 0.0039, gives a square near 0.000015 and
// already counts as another colour.
bool SameEffectColour(Engine::Color a, Engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
// Looks through inactive children as well, and gives 0 when there is no particle system at all.
float LongestEffectDuration(const Engine::SceneObject& o) {
    float longest = 0;
    for (const Ref<Engine::ParticleSystem>& ps : o.GetAllInChildren<Engine::ParticleSystem>(true))
        longest = std::max(longest, ps->duration);
    return longest;
}
} // namespace

// --- The tap burst.

void MWEOnClickParticleSystem::WhenStarted() {
    // Which of the two is present decides the input that makes the burst: a draggable answers to
    // taps, a clickable to presses. With neither, input does nothing, though PlayParticleSystem
    // can still be called directly.
    draggable = Get<Core::MWDraggableObject>();
    clickable = Get<Core::MWClickableObject>();
}

void MWEOnClickParticleSystem::OnTapped(Ref<Core::MWBehaviour>, Vec2 position) {
    if (draggable)
        PlayParticleSystem(true, position.x, position.y);
}

void MWEOnClickParticleSystem::OnPointerDown(Ref<Core::MWBehaviour>, Vec2 position) {
    if (clickable)
        PlayParticleSystem(true, position.x, position.y);
}

// The play event and the sound come before the template is checked, so they happen even when ps is
// empty. OnCreateParticleSystem is raised whatever callEvent says, but only once an effect exists.
void MWEOnClickParticleSystem::PlayParticleSystem(bool callEvent, float posX, float posY) {
    if (callEvent)
        OnPlayParticleSystem(Ref<Core::MWBehaviour>(this));
    PlayOnce(*this, sound);
    if (!ps)
        return;
    // The copy becomes a child of this object and is then moved to the world point, so the burst
    // sits where the press was, not at the object's centre.
    Engine::SceneObject* effect = Engine::SceneObject::Instantiate(*ps, &GetTransform());
    effect->GetTransform().SetPosition({posX, posY, 0});
    if (setRotationZero)
        effect->GetTransform().SetEulerAngles({0, 0, 0});
    // The effect is drawn one step above this object: with the group at order 5 it gets 6. A
    // sorting group on the effect is preferred to its renderer. When this object has no group, the
    // template's own sorting stays.
    if (Ref<Engine::SortingGroup> mine = Get<Engine::SortingGroup>()) {
        if (Ref<Engine::SortingGroup> group = effect->Get<Engine::SortingGroup>()) {
            group->SetSortingLayerId(mine->SortingLayerId());
            group->SetSortingOrder(mine->SortingOrder() + 1);
        } else if (Ref<Engine::ParticleSystemRenderer> r = effect->Get<Engine::ParticleSystemRenderer>()) {
            r->SetSortingLayerId(mine->SortingLayerId());
            r->SetSortingOrder(mine->SortingOrder() + 1);
        }
    }
    effect->SetHideFlags(Engine::HideFlags::DontSave);
    effect->SetActive(true);
    Ref<Engine::ParticleSystem> system = effect->Get<Engine::ParticleSystem>();
    if (system)
        system->Play();
    // The delay is the duration of the system on the effect's root, or 0 if the root has none. The
    // call is virtual, so a derived kind may keep the effect.
    DestroyCreatedPs(Ref<Engine::SceneObject>(effect), system ? system->duration : 0);
    OnCreateParticleSystem(Ref<Core::MWBehaviour>(effect->Get<Core::MWBehaviour>()), Vec2{posX, posY});
}

void MWEOnClickParticleSystem::DestroyCreatedPs(Ref<Engine::SceneObject> effect, float delay) {
    if (effect)
        Engine::Destroy(*effect, delay);
}

// --- The puff where a thing disappears.

void MWEDestroyEffect::WhenStarted() {
    // The template itself is switched off, so that only the copies made by Spawn are seen.
    if (effectGO)
        effectGO->SetActive(false);
    foodItem = Get<MWEFoodItem>();
}

void MWEDestroyEffect::WhenDisabled() {
    // Only the object going away counts, not the component being switched off.
    if (Enabled() && !Owner().ActiveInHierarchy())
        Spawn();
}

void MWEDestroyEffect::WhenDestroyed() {
    if (Enabled())
        Spawn();
}

// An object may be disabled and then destroyed, and both paths lead here; spawned lets just the
// first one make a puff. WhenEnabled clears it, so an object that comes back into use can puff
// again.
void MWEDestroyEffect::Spawn() {
    if (spawned || dontTrigger || !effectGO)
        return;
    spawned = true;
    // Made without a parent, because a child of the disappearing object would go away with it.
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*effectGO);
    copy->SetHideFlags(Engine::HideFlags::DontSave);
    copy->GetTransform().SetPosition(GetTransform().Position());
    // White stands for no tint: the particles then keep the template's colours.
    if (foodItem && !SameEffectColour(foodItem->eatParticleColor, Engine::Color::White()))
        for (const Ref<Engine::ParticleSystem>& ps : copy->GetAllInChildren<Engine::ParticleSystem>(true))
            ps->startColor = foodItem->eatParticleColor;
    // Every renderer in the copy takes the draggable's order, so the puff appears at the depth the
    // object had.
    if (Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>()) {
        const int order = d->SortingOrder();
        for (const Ref<Engine::Renderer>& r : copy->GetAllInChildren<Engine::Renderer>(true))
            r->SetSortingOrder(order);
    }
    Engine::Destroy(*copy, effectDuration);
    copy->SetActive(true);
}

void MWEDestroyEffect::OnPointerDown(Ref<Core::MWBehaviour>, Vec2) {
    inHand = true;
}

// The countdown runs from the moment of release, so picking the object up and letting it go again
// starts it afresh.
void MWEDestroyEffect::OnPointerUp(Ref<Core::MWBehaviour>, Vec2) {
    inHand = false;
    timer = Engine::Time();
}

// With countdown 5 and a release at time 100, nothing happens until the time has passed 105. A
// countdown of 0 or less turns this off.
void MWEDestroyEffect::EachFrame() {
    if (countdown <= 0 || inHand || Engine::Time() <= timer + countdown)
        return;
    // Destroy may refuse because of a socket, so the timer is first pushed 30 to 60 s ahead;
    // without that, the attempt would be repeated every frame. The countdown is added again on top
    // of it.
    timer = Engine::Time() + static_cast<float>(Engine::GameRandom().Range(30, 60));
    Destroy();
}

// The search starts at the parent, so a socket on the object itself is not counted. No socket
// gives true, a socket with a listed tag gives false.
bool MWEDestroyEffect::Valid() const {
    Engine::Transform* parent = GetTransform().Parent();
    Ref<Core::MWSocket> socket = parent ? parent->Owner().GetInParent<Core::MWSocket>(true) : nullptr;
    return !socket || std::find(ignoredSocketTags.begin(), ignoredSocketTags.end(), socket->socketTag.name) ==
                          ignoredSocketTags.end();
}

// Being in a socket is judged from the parent upwards, as in Valid, but here the socket's tag
// plays no part.
void MWEDestroyEffect::Destroy() {
    Engine::Transform* parent = GetTransform().Parent();
    const bool inSocket = parent && parent->Owner().GetInParent<Core::MWSocket>(true);
    if (inSocket && !destroyIfInSocket)
        return;
    if (Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
        d->DestroyMe();
    else
        DestroyMe();
}

// --- The self-removing effect.

void DestroyParticle::WhenEnabled() {
    bool anyActive = false;
    for (const Ref<Engine::ParticleSystem>& ps : Owner().GetAllInChildren<Engine::ParticleSystem>())
        anyActive = anyActive || static_cast<bool>(ps);
    // With no particle system found there is nothing to wait for, so the object goes at once,
    // before it subscribes or plays a sound.
    if (!anyActive) {
        Remove();
        return;
    }
    if (Engine::Transform* parent = GetTransform().Parent()) {
        dhc = parent->Owner().GetInParent<MWECharacterController>(true);
        // The flag start keeps a second enabling from adding the handler again, which would make
        // one state change call it twice.
        if (dhc && !start) {
            dhc->OnStateChanged.Add<&DestroyParticle::StateChanged>(this);
            start = true;
        }
    }
    if (sound) {
        // A sound kept from an earlier enabling is played again; a new one is requested only when
        // there is none.
        if (aud)
            aud->Play();
        else if ((aud = PlayOnce(*this, sound, {.loop = loop, .at = this})))
            aud->SetLockZToCamera(true);
    }
    // The call is booked under the name "Remove" so that DestoryMe can cancel it and put its own
    // in its place.
    Engine::Invoke(*this, "Remove", LongestEffectDuration(Owner()), [this] { Remove(); });
}

void DestroyParticle::StateChanged(CharState state) {
    if (state == CharState::Sleeping)
        DestoryMe();
}

// The booked removal is cancelled first, leaving the half-second one as the only one pending.
// Emission is turned off on inactive systems too.
void DestroyParticle::DestoryMe() {
    Engine::CancelInvoke(*this, "Remove");
    for (const Ref<Engine::ParticleSystem>& ps : Owner().GetAllInChildren<Engine::ParticleSystem>(true)) {
        ps->emission = false;
        ps->Stop(false);
    }
    Engine::Invoke(*this, "Remove", 0.5f, [this] { Remove(); });
}

// Both endings, the timed one and the early one, come through here. The handler is taken off the
// character before the object is destroyed, so that no state change reaches an object that is
// gone.
void DestroyParticle::Remove() {
    if (aud) {
        aud->Stop();
        aud = nullptr;
    }
    if (dhc)
        dhc->OnStateChanged.Remove<&DestroyParticle::StateChanged>(this);
    Engine::Destroy(Owner());
}

// --- A ball's sounds.

void MWEOnGroundSound::WhenCollisionEnter(const Engine::Collision2D& collision) {
    // A collision without a collider counts as not being the net and gets the ground sound.
    const bool net = collision.collider && collision.collider->Owner().Layer() == Engine::Layers::Net;
    const Ref<Engine::AudioClip>& clip = net ? ballInNet : ballHittingGround;
    PlayOnce(*this, clip, {.at = this});
}

// --- A random variant.

void MWEEnableRandomObject::OnPointerDown(Ref<Core::MWBehaviour>, Vec2) {
    Pick();
}

void MWEEnableRandomObject::Pick() {
    Ref<Engine::Transform> group = enableChild.GetTarget<Engine::Transform>();
    if (!group)
        return;
    // The child shown so far is moved away with the others, which leaves just the new pick at the
    // origin. The draw does not exclude it, so the same variant can come up again.
    for (Engine::Transform* child : group->Children())
        child->SetLocalPosition({0, 1000, 0});
    if (group->ChildCount() == 0)
        return;
    group->Child(Engine::GameRandom().Range(0, group->ChildCount()))->SetLocalPosition({0, 0, 0});
}

// --- Lipstick and hair dye.

void MWEColor::OnOverHoverEnter(Ref<Core::MWBehaviour>, Ref<Core::MWHovering> hover) {
    // Regions are matched by the name of their tag, so several regions may share one.
    if (!hover || hover->hoverTag.name != socket.hoverTag.name)
        return;
    Ref<MWECharacterController> doll = hover->GetInParent<MWECharacterController>(true);
    if (!doll)
        return;
    Ref<Engine::SpriteRenderer> target;
    if (component == Component::Lipstick) {
        if (Ref<MWEEmotions> face = doll->GetInChildren<MWEEmotions>(true))
            target = face->exterior;
    } else if (component == Component::Hair) {
        target = doll->visualData.hairRenderer;
    }
    // A doll without the wanted part leaves target empty and nothing changes. The same colour also
    // ends here, so hovering again neither repeats the sound nor marks the doll as changed.
    if (!target || SameEffectColour(target->GetColor(), color))
        return;
    if (component == Component::Lipstick)
        doll->visualData.isLipsColorChanged = true;
    else
        doll->visualData.isHairColorChanged = true;
    target->SetColor(color);
    PlayOnce(*this, sound);
}

// --- The flip-top board.

void MWEActionBoard::OnPointerDown(Ref<Core::MWBehaviour>, Vec2) {
    if (!topSprite)
        return;
    // Open is a turn of -10.5 degrees about z, closed is 0. The angles are set outright, not
    // added, so repeated presses cannot make the top drift.
    if (!isOpen) {
        topSprite->GetTransform().SetLocalEulerAngles({0, 0, -10.5f});
        isOpen = true;
        PlayOnce(*this, sound);
    } else {
        topSprite->GetTransform().SetLocalEulerAngles({0, 0, 0});
        isOpen = false;
    }
}

MW_REGISTER(MWEOnClickParticleSystem, Core::MWInteractive) {
    using T = MWEOnClickParticleSystem;
    MW_FIELDS(T, sound, ps, setRotationZero);
    type.Event<&T::OnCreateParticleSystem>("OnCreateParticleSystem");
    type.Event<&T::OnPlayParticleSystem>("OnPlayParticleSystem");
}
MW_REGISTER(MWEDestroyEffect, Core::MWInteractive) {
    using T = MWEDestroyEffect;
    // The run-time state, such as timer, inHand and spawned, is not among the registered fields.
    MW_FIELDS(T, effectGO, destroyIfInSocket, countdown, effectDuration, dontTrigger);
    type.Operation<&T::Destroy>("Destroy");
}
MW_REGISTER(DestroyParticle, Engine::Behaviour) {
    MW_FIELDS(DestroyParticle, sound, loop);
    type.Operation<&DestroyParticle::DestoryMe>("DestoryMe");
}
MW_REGISTER(MWEUpdateParticleSorting, Core::IRequireOrderAndLayerUpdate) {}
MW_REGISTER(MWEOnGroundSound, Core::MWInteractive) {
    MW_FIELDS(MWEOnGroundSound, ballHittingGround, ballInNet);
}
MW_REGISTER(MWEEnableRandomObject, Core::MWInteractive) {
    type.Field<&MWEEnableRandomObject::enableChild>("enableChild");
}
MW_REGISTER(MWEColor::Component, Engine::NoBase) {
    // The plus sign joins the outer class and its nested enum in the registered name.
    type.FullName("Mirrowen.Extensions.MWEColor+Component");
    type.Values({{"Lipstick", MWEColor::Component::Lipstick}, {"Hair", MWEColor::Component::Hair}});
}
MW_REGISTER(MWEColor, Core::MWInteractive) {
    MW_FIELDS(MWEColor, component, color, socket, sound);
}
MW_REGISTER(MWEActionBoard, Core::MWInteractive) {
    MW_FIELDS(MWEActionBoard, topSprite, sound, isOpen);
}

} // namespace Mirrowen::Extensions
