/*
 * Carries a seated doll and pet through a round trip in which the end of one tween starts the next
 * leg: Submerge, GoRight, GoLeft, Surface. The hatch's animation events frame it: reaching its
 * start locks the riders and dives, and reaching its end unlocks them. lockCharacter ties the
 * parts together, and RiderFree turns it into the answer that EnableCharacterCollider applies. The
 * seat offsets live on the riders themselves, so what is changed on arrival has to be undone on
 * leaving and around a save.
 */
#include "locations/beach/beach/submarine.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;
using Extensions::CharacterBodyType;
using Extensions::CharacterGender;
using Extensions::MWECharacterController;
using Extensions::MWEPetController;
using Extensions::PetBodyType;

// The lift is added to the rider's own offset, so a child whose own y is 0.2 sits at 0.55. A lift
// of zero, as for an adult who is not Female, still counts as a lift; an empty result means the
// offset is left alone.
std::optional<Vec2> MWCBeachSubmarine::SeatLift(const MWDraggableObject& rider) {
    if (const Ref<MWECharacterController> doll = rider.Get<MWECharacterController>()) {
        switch (doll->bodyType) {
        case CharacterBodyType::Adult:
            return doll->gender == CharacterGender::Female ? Vec2{0, 0.1f} : Vec2{0, 0};
        case CharacterBodyType::Teenager:
            return Vec2{0, 0.3f};
        case CharacterBodyType::Child:
            return Vec2{0, 0.35f};
        case CharacterBodyType::Baby:
            return Vec2{0, 0.5f};
        }
        return std::nullopt;
    }
    if (const Ref<MWEPetController> animal = rider.Get<MWEPetController>()) {
        switch (animal->bodyType) {
        case PetBodyType::Dog:
        case PetBodyType::Cat:
            return Vec2{0, 0.45f};
        case PetBodyType::Bird:
            return Vec2{0, 0.8f};
        case PetBodyType::Hamster:
        case PetBodyType::Lizard:
        case PetBodyType::Bunny:
            return Vec2{0, 1};
        case PetBodyType::Sloth:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Returns a pointer into the draggable's own tag list, so a write through it changes the item
// itself and goes with it to other seats. The first match counts; null means the item has no
// sitting tag.
Core::MWSocketTag* MWCBeachSubmarine::GetSittingTag(MWDraggableObject& draggable) {
    for (Core::MWSocketTag& tag : draggable.socketTags)
        if (tag.socketTag.IsEqual(Core::DefaultSocketTags::CharSitArea))
            return &tag;
    return nullptr;
}

Vec2 MWCBeachSubmarine::GetOffset(MWDraggableObject& draggable) {
    const Core::MWSocketTag* tag = GetSittingTag(draggable);
    return tag ? tag->offset : Vec2{};
}

void MWCBeachSubmarine::SetOffset(MWDraggableObject& draggable, Vec2 offset) {
    if (Core::MWSocketTag* tag = GetSittingTag(draggable))
        tag->offset = offset;
}

Engine::Transform* MWCBeachSubmarine::Anchor(const Core::RGameObject& anchor) {
    Engine::SceneObject* o = anchor;
    return o ? &o->GetTransform() : nullptr;
}

void MWCBeachSubmarine::WhenStarted() {
    aud.Attach(this, underwaterSound, {.loop = true, .spatialBlend = 1});
    socket = Owner().GetInChildren<MWSocket>(true);
    if (socket) {
        socket->OnBeforeReceivedObject.Add<&MWCBeachSubmarine::HandleOnBeforeReceiveCharacter>(this);
        socket->OnReceivedObject.Add<&MWCBeachSubmarine::HandleReceivedCharacter>(this);
        socket->OnRemovedObject.Add<&MWCBeachSubmarine::HandleRemovedCharacter>(this);
    }
    door = Owner().GetInChildren<Extensions::MWEClickObjectAnimation>(true);
    if (door) {
        door->onEndAnimReached.Add<&MWCBeachSubmarine::HandleOpenDoor>(this);
        door->onStartAnimReached.Add<&MWCBeachSubmarine::HandleCloseDoor>(this);
    }
    ps = Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    if (ps)
        ps->loop = true;
    propeller = Owner().GetInChildren<Extensions::MWEObjectAnimation>(true);
    // A rider that a load brought back in its seat sits as one that has just come in.
    if (socket)
        for (const Ref<MWDraggableObject>& d : socket->DraggablesList())
            if (d)
                Adopt(d);
    // A hatch saved shut stays shut, and its rider locked in, until the submarine is up again.
    if (DoorShownClosed()) {
        EnableDoor(false);
        lockCharacter = true;
    }
    // Comes after the adopting and the hatch check, because it needs both the riders and
    // lockCharacter settled.
    EnableCharacterCollider(RiderFree());
    Surface();
}

void MWCBeachSubmarine::Adopt(Ref<MWDraggableObject> draggable) {
    // The same order as a real arrival: the first call notes the own offset and lifts it, and the
    // second needs that note to fill in the rider.
    HandleOnBeforeReceiveCharacter(draggable);
    HandleReceivedCharacter(draggable);
}

// The hatch counts as shut while its first frame is active. No door, no frames or an empty first
// frame gives false, so a true result also tells the caller that door is set.
bool MWCBeachSubmarine::DoorShownClosed() const {
    return door && !door->objects.empty() && door->objects.front() && door->objects.front()->ActiveSelf();
}

void MWCBeachSubmarine::HandleOnBeforeReceiveCharacter(Ref<MWDraggableObject> draggable) {
    const std::optional<Vec2> lift = SeatLift(*draggable);
    if (!lift || !GetSittingTag(*draggable))
        return;
    arriving = draggable;
    arrivingOwn = GetOffset(*draggable);
    SetOffset(*draggable, arrivingOwn + *lift);
}

void MWCBeachSubmarine::HandleReceivedCharacter(Ref<MWDraggableObject> draggable) {
    // For a rider lifted just before, the tag already holds the lifted offset, so the noted one is
    // used. A sloth or an item without a sitting tag was not lifted, and its present offset is its
    // own.
    const Vec2 own = arriving == draggable ? arrivingOwn : GetOffset(*draggable);
    arriving = {};
    Rider* rider = nullptr;
    if (const Ref<MWECharacterController> doll = draggable->Get<MWECharacterController>()) {
        submarineCharacter = doll;
        doll->OnBecameInvisible.Add<&MWCBeachSubmarine::CharacterChangedVisibility>(this);
        doll->OnBecameVisible.Add<&MWCBeachSubmarine::CharacterChangedVisibility>(this);
        rider = &character;
    } else if (const Ref<MWEPetController> animal = draggable->Get<MWEPetController>()) {
        submarinePet = animal;
        rider = &pet;
    }
    if (!rider)
        return;
    rider->draggable = draggable;
    rider->ownOffset = own;
    // Lets go of a hold left from an earlier rider; EnableCharacterCollider would otherwise see it
    // as held and pass over the new one's collider.
    rider->collider.Release();
    if (lockCharacter)
        EnableCharacterCollider(RiderFree());
}

void MWCBeachSubmarine::HandleRemovedCharacter(Ref<MWDraggableObject> draggable) {
    if (character.draggable == draggable) {
        if (submarineCharacter) {
            submarineCharacter->OnBecameInvisible.Remove<&MWCBeachSubmarine::CharacterChangedVisibility>(this);
            submarineCharacter->OnBecameVisible.Remove<&MWCBeachSubmarine::CharacterChangedVisibility>(this);
        }
        submarineCharacter = {};
        Forget(character, characterOffset);
    }
    if (pet.draggable == draggable) {
        submarinePet = {};
        Forget(pet, petOffset);
    }
}

// The rider leaves with the seat place it came with, so that it sits as before on every other seat.
void MWCBeachSubmarine::Forget(Rider& rider, Vec2& putAside) {
    if (rider.draggable) {
        putAside = GetOffset(*rider.draggable);
        SetOffset(*rider.draggable, rider.ownOffset);
    }
    rider.collider.Release();
    rider.draggable = {};
}

bool MWCBeachSubmarine::RiderFree() const {
    // One answer serves both riders: a doll in the menu frees a pet beside it too, while a pet
    // without a doll stays locked until the hatch opens.
    return !lockCharacter || (submarineCharacter && submarineCharacter->IsInMenu());
}

void MWCBeachSubmarine::CharacterChangedVisibility() {
    EnableCharacterCollider(RiderFree());
}

// A rider is also touched through what it wears and holds: while it is locked in, the guard over the cabin takes
// every touch there first.
void MWCBeachSubmarine::EnableCharacterCollider(bool state) {
    if (riderGuard)
        riderGuard->SetEnabled(!state && (character.draggable || pet.draggable));
    for (Rider* rider : {&character, &pet}) {
        if (state || !rider->draggable) {
            rider->collider.Release();
            continue;
        }
        const Ref<Core::MWPhysics> physics = rider->draggable->Physics();
        // A rider already held is passed over, so repeated calls, as from visibility changes, do
        // not take a second hold.
        if (const Ref<Engine::Collider2D> drag = physics ? physics->DraggableCollider() : nullptr)
            if (!rider->collider.Holding())
                rider->collider = Hold(drag);
    }
}

void MWCBeachSubmarine::EnableDoor(bool state) {
    if (door) {
        if (const Ref<Engine::Collider2D> own = door->Get<Engine::Collider2D>())
            own->SetEnabled(state);
        for (const Ref<Engine::SceneObject>& frame : door->objects)
            if (frame)
                if (const Ref<Engine::Collider2D> c = frame->Get<Engine::Collider2D>())
                    c->SetEnabled(state);
    }
    if (socket)
        socket->SetEnabled(state);
}

void MWCBeachSubmarine::HandleCloseDoor() {
    EnableDoor(false);
    lockCharacter = true;
    EnableCharacterCollider(false);
    Submerge();
}

void MWCBeachSubmarine::HandleOpenDoor() {
    EnableDoor(true);
    lockCharacter = false;
    EnableCharacterCollider(true);
}

// Starts a stage from the anchor's zero point, so that the legs, which reckon from the current
// local position, do not add up errors over many trips. An empty anchor leaves parent and position
// unchanged.
void MWCBeachSubmarine::MoveSubmarineTo(const Core::RGameObject& anchor) {
    if (Engine::Transform* parent = Anchor(anchor)) {
        GetTransform().SetParent(parent, false);
        GetTransform().SetLocalPosition({0, 0, 0});
    }
}

void MWCBeachSubmarine::Submerge() {
    PlayOnce(*this, goingDownSound, {.at = this});
    if (propeller)
        propeller->PlayTheAnimation();
    // Undoes the rise: with a depth of 4 Surface ended at y = 4, so the dive ends at 0.
    const float y = GetTransform().LocalPosition().y - depth;
    move = Tween::Move(Owner(), {0, y, 0}, DIVE_TIME).Local().Axes(Engine::Axes::Y).Ease(Engine::Ease::Linear);
    move.OnComplete([this] { OnBottomReached(); });
    if (Engine::SceneObject* w = wave)
        Tween::Scale(*w, {0, 0.3f, 1}, 1).Delay(0.1f).Ease(Engine::Ease::InCubic);
    splash = After(*this, 1.f, &MWCBeachSubmarine::PlaySplash);
}

void MWCBeachSubmarine::OnBottomReached() {
    MoveSubmarineTo(underwaterParent);
    GoRight();
}

void MWCBeachSubmarine::GoRight() {
    aud.SetPlaying(true);
    if (ps)
        ps->Play();
    // The negative x scale mirrors the submarine for the way right; GoLeft drops the sign. From
    // the anchor, x runs from 0 to 18 in ten seconds and then back again.
    GetTransform().SetLocalScale({-UNDERWATER_SCALE, UNDERWATER_SCALE, 1});
    const float x = GetTransform().LocalPosition().x + DRIVE;
    move = Tween::Move(Owner(), {x, 0, 0}, DRIVE_TIME).Local().Axes(Engine::Axes::X).Ease(Engine::Ease::Linear);
    move.OnComplete([this] { GoLeft(); });
}

void MWCBeachSubmarine::GoLeft() {
    GetTransform().SetLocalScale({UNDERWATER_SCALE, UNDERWATER_SCALE, 1});
    const float x = GetTransform().LocalPosition().x - DRIVE;
    move = Tween::Move(Owner(), {x, 0, 0}, DRIVE_TIME).Local().Axes(Engine::Axes::X).Ease(Engine::Ease::Linear);
    move.OnComplete([this] { Surface(); });
}

void MWCBeachSubmarine::Surface() {
    aud.Stop();
    PlayOnce(*this, goingUpSound, {.delay = 0.5f, .at = this});
    if (ps && ps->isPlaying)
        ps->Stop();
    // The move comes before y is read below: the rise starts at 0 on the beach anchor and ends at
    // 4 for a depth of 4. The first rise after the start goes the same way.
    MoveSubmarineTo(beachParent);
    GetTransform().SetLocalScale({1, 1, 1});
    if (propeller)
        propeller->PlayTheAnimation();
    const float y = GetTransform().LocalPosition().y + depth;
    move = Tween::Move(Owner(), {0, y, 0}, DIVE_TIME).Local().Axes(Engine::Axes::Y).Ease(Engine::Ease::Linear);
    move.OnComplete([this] { OnSurfaceReached(); });
    if (Engine::SceneObject* w = wave)
        Tween::Scale(*w, {1, 1, 1}, 0.8f).Delay(0.6f).Ease(Engine::Ease::InCubic);
    splash = After(*this, 1.f, &MWCBeachSubmarine::PlaySplash);
}

void MWCBeachSubmarine::OnSurfaceReached() {
    // The opening's end calls HandleOpenDoor, which lifts the lock. On a rise with the hatch
    // already open, as may happen at the start, no hatch animation is played.
    if (DoorShownClosed())
        door->PlayAnimation(true);
    if (propeller)
        propeller->StopAnimation(true);
}

void MWCBeachSubmarine::PlaySplash() {
    if (Engine::SceneObject* s = wave_splash)
        if (const Ref<Extensions::MWEObjectAnimation> anim = s->Get<Extensions::MWEObjectAnimation>())
            anim->PlayTheAnimation();
}

// The riders are saved as they sit on any seat: at their own place, and free to be lifted.
void MWCBeachSubmarine::WhenSaving() {
    for (auto [rider, putAside] : {std::pair{&character, &characterOffset}, std::pair{&pet, &petOffset}})
        if (rider->draggable) {
            *putAside = GetOffset(*rider->draggable);
            // A child with an own y of 0.2 is put aside at 0.55 and saved at 0.2. Saved at 0.55,
            // it would be lifted again by Adopt on loading and sit at 0.9.
            SetOffset(*rider->draggable, rider->ownOffset);
        }
    // Changes the colliders and the guard but not lockCharacter, so RiderFree can bring the lock
    // back after the save.
    EnableCharacterCollider(true);
}

void MWCBeachSubmarine::WhenSaved() {
    for (auto [rider, putAside] : {std::pair{&character, &characterOffset}, std::pair{&pet, &petOffset}})
        if (rider->draggable)
            SetOffset(*rider->draggable, *putAside);
    EnableCharacterCollider(RiderFree());
}

MW_COMPONENT(MWCBeachSubmarine, MWBehaviour, depth, underwaterSound, goingUpSound, goingDownSound, wave, wave_splash,
             beachParent, underwaterParent, riderGuard, lockCharacter);

} // namespace Mirrowen::Locations
