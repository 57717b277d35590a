/*
 * Throws whatever touches the placement upward with a small sideways push, and keeps a list of
 * riders up to a limit. A collision adds a rider and its event handlers; picking it up, or a
 * doll's becoming visible, takes both away again through RemoveItem. Sound and sprite are side
 * effects of a contact, each with its own timer to end it.
 */
#include "locations/shared/trampoline.hpp"

#include <algorithm>
#include <cmath>

#include "core/physics/mw_physics.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

void MWCHomeJump::WhenStarted() {
    if (placement) {
        // The width is measured once here, and both the edge test and the check in
        // HandleBecameVisible depend on it.
        if (Ref<Engine::Collider2D> c = placement->Collider())
            placementLength = c->GetBounds().Size().x;
        placement->OnCollision.Add<&MWCHomeJump::HandleCollision>(this);
    }
    if (defaultSprite && newSprite)
        ChangeMySpriteToDefault();
}

void MWCHomeJump::WhenDestroyed() {
    // Walks a copy, because RemoveItem erases from items and would upset a loop over the list
    // itself.
    for (const Ref<MWDraggableObject>& rider : std::vector(items))
        RemoveItem(rider);
}

float MWCHomeJump::CentreX() const {
    return placement ? placement->WorldPositionX() : WorldPositionX();
}

float MWCHomeJump::DistancePlacementItem(float itemX) const {
    return std::abs(itemX - CentreX());
}

bool MWCHomeJump::IsOnEdge(float itemX) const {
    // The edge begins at 80% of the half width: for a width of 10, anything more than 4 from the
    // centre counts.
    return DistancePlacementItem(itemX) > 0.5f * 0.8f * placementLength;
}

void MWCHomeJump::HandleCollision(Ref<MWBehaviour>, const Engine::Collision2D& collision) {
    // The body's object comes first, since the collider that was hit may sit on another object
    // than the body it belongs to.
    Engine::SceneObject* other = collision.rigidbody  ? &collision.rigidbody->Owner()
                                 : collision.collider ? &collision.collider->Owner()
                                                      : nullptr;
    Ref<MWDraggableObject> draggable = other ? other->Get<MWDraggableObject>() : nullptr;
    if (!draggable)
        return;
    Ref<Core::MWPhysics> physics = draggable->Physics();
    // The sound needs a thing already moving up faster than 0.05, while the sprite changes at
    // every contact with a draggable.
    if (physics && physics->Velocity().y > 0.05f)
        PlayMySound();
    ChangeMySprite();
    Ref<Engine::Rigidbody2D> body = physics ? physics->Rigidbody2D() : nullptr;
    if (body) {
        body->SetGravityScale(gravity);
        body->SetDrag(linearDrag);
    }
    const float x = draggable->WorldPositionX();
    float dir;
    // Near an edge the push points back to the centre; elsewhere the side is picked at random.
    if (IsOnEdge(x))
        dir = x > CentreX() ? -1.f : 1.f;
    else
        dir = Engine::GameRandom().Range(0, 2) == 0 ? -1.f : 1.f;
    // The push follows the thing's own axes, so a tilted one flies along its tilt. Upright with
    // power 100, up is (0, 100) and side is 100 to the left or right, which gives a force of (±5,
    // 100).
    const Engine::Transform& t = draggable->GetTransform();
    const Vec2 side = Vec2{t.Right().x, t.Right().y} * (dir * power);
    const Vec2 up = Vec2{t.Up().x, t.Up().y} * power;
    Vec2 force = up + side * 0.05f;
    // Handlers are added only when the thing is not yet listed, so repeated bounces do not add
    // them twice. With the list full, a newcomer is still thrown but gets no entry and no
    // handlers.
    if (std::find(items.begin(), items.end(), draggable) == items.end()) {
        if (static_cast<int>(items.size()) < limit) {
            if (Ref<MWECharacterController> character = draggable->Get<MWECharacterController>())
                character->OnBecameVisible.Add<&MWCHomeJump::HandleBecameVisible>(this);
            draggable->OnPointerDown.Add<&MWCHomeJump::Draggable_OnPointerDown>(this);
            items.push_back(draggable);
            OnAddObject(Ref<MWBehaviour>(this));
        } else {
            draggable->UpdateSorting(32000, Core::SpriteLayer::S_DRAGGABLE);
            const float g = x < CentreX() ? -1.f : 1.f;
            force = force + side * (0.5f * g);
        }
    }
    if (body)
        body->AddForce(force, Engine::ForceMode2D::Force);
}

// Undoes what HandleCollision set up for a rider. A null item is accepted and still clears out
// destroyed riders.
void MWCHomeJump::RemoveItem(Ref<MWDraggableObject> item) {
    // A rider destroyed meanwhile no longer counts towards the limit.
    std::erase_if(items, [](const Ref<MWDraggableObject>& r) { return !r; });
    if (!item)
        return;
    item->OnPointerDown.Remove<&MWCHomeJump::Draggable_OnPointerDown>(this);
    if (Ref<MWECharacterController> character = item->Get<MWECharacterController>())
        character->OnBecameVisible.Remove<&MWCHomeJump::HandleBecameVisible>(this);
    std::erase(items, item);
}

void MWCHomeJump::ClearItems() {
    const std::vector<Ref<MWDraggableObject>> riders = items;
    for (const Ref<MWDraggableObject>& rider : riders)
        RemoveItem(rider);
    items.clear();
}

void MWCHomeJump::Draggable_OnPointerDown(Ref<MWBehaviour> sender, Vec2) {
    RemoveItem(sender ? sender->Get<MWDraggableObject>() : nullptr);
}

// The doll leaves the list in any case, and a later collision can list it again. Only one within
// half the width of the centre, 5 for a width of 10, gets its body made dynamic with the
// trampoline's gravity and drag.
void MWCHomeJump::HandleBecameVisible(Ref<MWBehaviour> sender) {
    if (!sender)
        return;
    Ref<MWDraggableObject> draggable = sender->Get<MWDraggableObject>();
    RemoveItem(draggable);
    if (!draggable || DistancePlacementItem(sender->WorldPositionX()) > 0.5f * placementLength)
        return;
    Ref<Core::MWPhysics> physics = draggable->Physics();
    if (Ref<Engine::Rigidbody2D> body = physics ? physics->Rigidbody2D() : nullptr) {
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(gravity);
        body->SetDrag(linearDrag);
    }
}

void MWCHomeJump::PlayMySound() {
    Ref<Core::MWAudioController> c = Core::PlayOnce(*this, sound, {.at = this});
    if (!c)
        return;
    c->SetLockZToCamera(true);
    // The sound's object is removed after 90% of the set duration, so 2 s gives 1.8 s.
    Engine::StartRoutine(*this, YDestroyAfter(Ref<Engine::SceneObject>(&c->Owner()), 0.9f * duration));
}

Engine::Routine MWCHomeJump::YDestroyAfter(Ref<Engine::SceneObject> o, float seconds) {
    co_await Engine::Seconds(seconds);
    // The object may have gone during the wait.
    if (o)
        Engine::Destroy(*o);
}

void MWCHomeJump::ChangeMySprite() {
    // All three are needed: without a default sprite, the changed one could never be put back.
    if (!spriteRenderer || !newSprite || !defaultSprite)
        return;
    spriteRenderer->SetSprite(newSprite);
    // Drops the pending change back from an earlier bounce, which would end this one too soon.
    // With 0.5 s and bounces at 0 and 0.3 s, the default returns at 0.8 s, not at 0.5 s.
    Engine::CancelInvoke(*this);
    Engine::After(*this, spriteChangeDuration, &MWCHomeJump::ChangeMySpriteToDefault);
}

void MWCHomeJump::ChangeMySpriteToDefault() {
    if (spriteRenderer && defaultSprite)
        spriteRenderer->SetSprite(defaultSprite);
}

MW_REGISTER(MWCHomeJump, MWBehaviour) {
    MW_FIELDS(MWCHomeJump, placement, limit, power, gravity, linearDrag, duration, sound, spriteRenderer, defaultSprite,
              newSprite, spriteChangeDuration)
}

} // namespace Mirrowen::Locations
