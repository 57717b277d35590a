/*
 * Breaks an object that is let go high enough above the floor and fades out its pieces.
 * OnPointerUp judges the height and marks the object, OnGroundDroped waits for the floor, and
 * Break swaps the whole look for breakObj and schedules DestroyItem. That starts Fade, which ends
 * by destroying the draggable; its destroy event comes back through HandleDestroy to Unbreak,
 * which makes the object whole for its next use. The status field carries the state between these
 * steps.
 */
#include "extensions/household/mwe_breaker.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/food/food.hpp"
#include "extensions/liquids/liquid_container.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Extensions {

namespace {
bool OnFloor(const Engine::Component& c) {
    return Engine::LayerToName(c.Owner().Layer()) == "L_FLOOR";
}
} // namespace

void MWEBreaker::WhenEnabled() {
    // A clear colour counts as not set and becomes white. The liquid sprite is left out of the
    // tint below because Break gives it the colour of the liquid.
    if (breakColor == Engine::Color::Clear())
        breakColor = Engine::Color::White();
    if (!breakObj)
        return;
    for (const Ref<Engine::SpriteRenderer>& r : breakObj->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        if (r != liquidSprite)
            r->SetColor({breakColor.r, breakColor.g, breakColor.b, 1});
}

void MWEBreaker::WhenStarted() {
    draggableObject = Get<Core::MWDraggableObject>();
    if (draggableObject)
        draggableObject->OnDestroyEvent.Add<&MWEBreaker::HandleDestroy>(this);
    stackable = Get<MWEStackable>();
    if (breakObj)
        breakObj->Owner().SetActive(false);
    // status is a registered field, so an object can start out Broken. It then goes straight to
    // the fade, without the sound, the event or the wait of destroyTime.
    if (status == BreakStatus::Broken)
        DestroyItem();
}

void MWEBreaker::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    const Ref<Core::MWPhysics> physics = draggableObject ? draggableObject->Physics() : nullptr;
    const Ref<Core::MWPlacementCollider> surface = physics ? physics->PlacementHit(0, false, nullptr) : nullptr;
    // A surface can only have been found through draggableObject, so the code below may use that
    // pointer without a test of its own.
    if (!surface)
        return;
    // The height counts from the surface below, not from zero: with breakPoint 2, an object let go
    // at y 1.5 over a floor at y -1 is 2.5 above it and will break.
    if (WorldPositionY() - surface->WorldPositionY() >= breakPoint && OnFloor(*surface)) {
        status = BreakStatus::WillBreak;
        // Mutes the ordinary drop sound for this fall; Unbreak sets the volume back to 1.
        draggableObject->dropSoundVolume = 0;
    }
}

void MWEBreaker::OnGroundDroped(Ref<MWBehaviour>, const Engine::Collision2D& collision) {
    // Touching something that is not floor leaves the mark in place, so the object still breaks if
    // it reaches the floor afterwards.
    if (status == BreakStatus::WillBreak && collision.collider && OnFloor(*collision.collider))
        Break();
}

// Does nothing without breakObj, since there would be no pieces to show. It does not look at
// status itself: a breaker lower in a stack calls it directly, and it is also registered as an
// operation.
void MWEBreaker::Break() {
    if (!breakObj)
        return;
    if (stackable) {
        stackable->SetStackParent({});
        // Keeps things from being stacked on the pieces; Fade allows it again just before the
        // object is destroyed.
        stackable->canStack = false;
        // Takes the stack apart from the front. A stacked thing that has a breaker is moved to a
        // random spot, up to 0.3 to either side and 0.1 to 0.2 down, and broken too. Breakable or
        // not, it then goes under this object's own parent.
        while (!stackable->stack.empty()) {
            const Ref<MWEStackable> above = stackable->stack.front();
            if (above)
                if (const Ref<MWEBreaker> other = above->Get<MWEBreaker>()) {
                    other->SetWorldPosition(WorldPosition() + Vec2{Engine::GameRandom().Range(-0.3f, 0.3f),
                                                                   Engine::GameRandom().Range(-0.2f, -0.1f)});
                    other->Break();
                }
            if (above)
                above->GetTransform().SetParent(GetTransform().Parent());
            stackable->stack.erase(stackable->stack.begin());
        }
    }
    // The contents of sockets have three fates: destroySocketContent destroys them further down,
    // discardSocketContent lets them go unharmed, and with neither flag an occupied first socket
    // stops the break.
    if (!destroySocketContent) {
        const std::vector<Ref<Core::MWSocket>> sockets = Owner().GetAllInChildren<Core::MWSocket>(true);
        if (!discardSocketContent) {
            if (!sockets.empty() && sockets.front()->Count() > 0)
                return; // it holds something: it waits for a later landing
        } else {
            for (const Ref<Core::MWSocket>& s : sockets)
                for (int i = s->Count() - 1; i >= 0; --i)
                    if (const Ref<Core::MWDraggableObject> d = s->GetDraggableAtIndex(i)) {
                        if (const Ref<Core::MWPhysics> p = d->Physics())
                            if (const Ref<Engine::Collider2D> c = p->DraggableCollider())
                                c->SetEnabled(true);
                        s->Discard(*d);
                    }
        }
    }
    // Set only once the contents can no longer prevent the break. A refusal above leaves the
    // status as it was, so with WillBreak the next landing on the floor tries again.
    status = BreakStatus::Broken;
    const Ref<Core::MWPhysics> physics = draggableObject ? draggableObject->Physics() : nullptr;
    if (physics)
        physics->SetSimulated(false);
    if (breakSound)
        if (Core::MWSoundManager* sound = Core::MWSoundManager::Instance.Get())
            sound->Play(breakSound, 1);
    const Ref<MWEFoodItem> food = Get<MWEFoodItem>();
    const Ref<MWELiquidItem> liquid = Get<MWELiquidItem>();
    // Food decides about the spill by its state; the liquid's level counts only when there is no
    // food component.
    bool spill = food && food->currentState > 0;
    if (liquid && !food && liquid->scale > 0) {
        spill = true;
        // The level is kept before scale is overwritten, because it sets the width of the spill
        // below: a scale of 0.4 gives the liquid sprite an x scale of 0.4.
        rememberedLevel = liquid->scale;
        liquid->scale = 1;
    }
    if (destroySocketContent)
        for (const Ref<Core::MWDraggableObject>& d : Owner().GetAllInChildren<Core::MWDraggableObject>(true))
            if (d != draggableObject)
                d->DestroyMe();
    if (draggableObject)
        if (const Ref<Core::MWSprites> looks = draggableObject->Sprites())
            for (const Ref<Engine::SpriteRenderer>& r : looks->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
                r->SetEnabled(false);
    breakObj->Owner().SetActive(true);
    if (liquidSprite) {
        if (liquid) {
            for (const Ref<Engine::SpriteRenderer>& r :
                 liquidSprite->Owner().GetAllInChildren<Engine::SpriteRenderer>(true)) {
                r->SetColor(liquid->color);
                r->SetEnabled(spill);
            }
            liquidSprite->GetTransform().SetLocalScale({rememberedLevel, 1, 1});
        } else {
            liquidSprite->SetEnabled(spill);
        }
    }
    OnBreak.Raise(Ref<MWBehaviour>(this));
    // The name is the key by which Unbreak cancels this call, so the two strings must stay the
    // same.
    Engine::Invoke(*this, "DestroyItem", destroyTime, [this] { DestroyItem(); });
}

void MWEBreaker::DestroyItem() {
    fading.Restart(this, Fade());
}

Engine::Routine MWEBreaker::Fade() {
    float c = 0;
    const Ref<Core::MWSprites> looks = draggableObject ? draggableObject->Sprites() : nullptr;
    const Engine::Color clear{breakColor.r, breakColor.g, breakColor.b, 0};
    while (c < 1) {
        // The fade takes about a sixth of a second: at 60 frames a second c grows by 0.1 a frame.
        // The cap at 1 makes the last pass end exactly at full transparency.
        c = std::min(1.f, c + Engine::DeltaTime() * 6);
        if (looks)
            looks->TintColors(Engine::Lerp(breakColor, clear, c));
        if (breakObj)
            for (const Ref<Engine::SpriteRenderer>& r :
                 breakObj->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
                r->SetAlpha(1 - c);
        co_await Engine::NextFrame();
    }
    if (stackable)
        stackable->canStack = true;
    // Must stay the last step. If the destroy event fires inside this call, Unbreak stops this
    // very routine, and anything placed after it might not run.
    if (draggableObject)
        draggableObject->DestroyMe();
}

// Back from its pool, it is whole.
void MWEBreaker::HandleDestroy(Ref<MWBehaviour>) {
    Unbreak();
}

void MWEBreaker::Unbreak() {
    // The pending call and the fade go first, even without breakObj; otherwise they could destroy
    // the object after it has been taken into use again.
    Engine::CancelInvoke(*this, "DestroyItem");
    fading.Stop();
    if (!breakObj)
        return;
    if (draggableObject)
        if (const Ref<Core::MWSprites> looks = draggableObject->Sprites()) {
            looks->ResetColors();
            for (const Ref<Engine::SpriteRenderer>& r : looks->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
                r->SetEnabled(true);
        }
    // Fade left the pieces at alpha 0, so they are made opaque again before being hidden, ready
    // for the next break.
    for (const Ref<Engine::SpriteRenderer>& r : breakObj->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        r->SetAlpha(1);
    breakObj->Owner().SetActive(false);
    if (draggableObject) {
        if (const Ref<Core::MWPhysics> physics = draggableObject->Physics())
            physics->SetSimulated(true);
        draggableObject->dropSoundVolume = 1;
    }
    status = BreakStatus::None;
}

MW_ENUM(MWEBreaker::BreakStatus, None, WillBreak, Broken);
MW_REGISTER(MWEBreaker, Core::MWInteractive) {
    using B = MWEBreaker;
    type.Event<&B::OnBreak>("OnBreak");
    type.Operation<&B::Break>("Break");
    type.Operation<&B::Unbreak>("Unbreak");
    // Members and names are matched by position, so a change to one list needs the same change in
    // the other.
    type.Fields<&B::breakObj, &B::liquidSprite, &B::breakSound, &B::spawnEmpty, &B::destroySocketContent,
                &B::discardSocketContent, &B::breakPoint, &B::destroyTime, &B::breakColor, &B::status>(
        "breakObj", "liquidSprite", "breakSound", "spawnEmpty", "destroySocketContent", "discardSocketContent",
        "breakPoint", "destroyTime", "breakColor", "status");
}

} // namespace Mirrowen::Extensions
