// The release of a draggable: tap, socket entry, throw and settling; the socket's side of a receive; the reset of
// the sprites after a release; the glide back; BeginDrop.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/bottom_menu_hooks.hpp"
#include "core/objects/event_helpers.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "core/utilities/physics_layer.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/ease.hpp"

namespace Mirrowen::Core {

namespace {

bool SamePoint(Vec2 a, Vec2 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}

// A negative layer index gives an empty mask, so the ray in StandOnFloor finds nothing; shifting
// by a negative count would be undefined. Index 3, for example, gives 1 << 3 = 8.
Engine::LayerMask FloorMask() {
    const int floor = PhysicsLayer::L_FLOOR();
    return Engine::LayerMask{floor < 0 ? 0u : 1u << floor};
}

// Queries leave triggers out while one lives.
struct NoTriggerHits {
    bool was = Engine::Physics2D::QueriesHitTriggers();
    NoTriggerHits() { Engine::Physics2D::SetQueriesHitTriggers(false); }
    ~NoTriggerHits() { Engine::Physics2D::SetQueriesHitTriggers(was); }
};

float EdgeRadiusOf(const Engine::Collider2D& c) {
    const bool rounded =
        dynamic_cast<const Engine::EdgeCollider2D*>(&c) || dynamic_cast<const Engine::BoxCollider2D*>(&c);
    return rounded ? c.EdgeRadius() : 0;
}

} // namespace

// Ends a press in one of three ways: a character in the bottom menu only has its sprites reset, a
// press that never became a drag may count as a tap, and a drag is released. A released drag is
// first set against a surface or the floor, then offered to the hovered socket, and it is thrown
// or settled only if that socket does not take it.
void MWDraggableObject::PointerUp(Vec2 pos) {
    dropPos = WorldPosition();
    const Ref<MWBehaviour> me(this);
    // A character let go in the bottom menu stays there; only its sprites are reset.
    if (IsCharacter() && InBottomMenu()) {
        resetScaleAndRotateCorutine.Stop();
        resetScaleAndRotateCorutine = Engine::StartRoutine(*this, YResetScaleAndRotation());
        return;
    }
    if (!isMoving) {
        if (Engine::Time() - tapStart >= tapDelay)
            return;
        tapStart = 0;
        pointerOffset = {0, 0};
        const Ref<MWSprites> s = Sprites();
        // The pulse takes 0.4 seconds, half of it up to 1.1 and half back. It starts only from
        // scale 1, so a second tap in the middle of it still raises OnTapped but adds no tweens.
        if (s && s->Scale() == Vec2{1, 1}) {
            Engine::Transform& t = s->GetTransform();
            Engine::Tween::Scale(t, {1.1f, 1.1f, 1}, 0.2f).Local().Ease(Engine::Ease::InOutSine);
            Engine::Tween::Scale(t, {1, 1, 1}, 0.2f).Local().Ease(Engine::Ease::InOutSine).Delay(0.2f);
        }
        RaiseIfHeard(OnTapped, me, pos);
        SendToMachine("OnPointerTap");
        return;
    }
    const bool beforeSave = MWSharingHooks::beforeSave;
    const Ref<MWPhysics> physics = Physics();
    tapStart = 0;
    isMoving = false;
    pointerOffset = {0, 0};
    if (physics) {
        physics->SetKinematic(false);
        physics->SetSimulated(true);
    }
    positionWhenPointerIsUp = WorldPosition();
    pointerUpPosition = pos;
    if (Owner().ActiveInHierarchy()) {
        scaleAndRotateCorutine.Stop();
        scaleAndRotateCorutine = {};
        // The routine empties this handle when it ends, so a reset still under way is left to
        // finish instead of being doubled.
        if (!resetScaleAndRotateCorutine)
            resetScaleAndRotateCorutine = Engine::StartRoutine(*this, YResetScaleAndRotation());
    }
    IgnoreTriggerWhenNotDroppedOnGround = false;

    Ref<MWPlacementCollider> surface = physics ? physics->PlacementHit(0, true, nullptr) : nullptr;
    // A solid surface lifts an object that has sunk into it. With the surface's top at 2 and the
    // support collider's bottom at 1.5, b is 1.6, the object rises by 0.4 and its bottom ends at
    // 1.9, still 0.1 inside the surface.
    if (surface && surface->Collider() && !surface->Collider()->IsTrigger()) {
        const Ref<Engine::Collider2D> support = physics->SupportCollider();
        const float b = support ? support->GetBounds().Min().y + 0.1f : WorldPositionY();
        if (!IsCharacter() || b > 0 || !IBottomMenu::ShelfOpen()) {
            const Engine::Collider2D& c = *surface->Collider();
            const float top = c.GetBounds().Max().y + EdgeRadiusOf(c);
            if (b < top)
                SetWorldPositionY(WorldPositionY() + (top - b));
        }
    }
    if (!surface && physics && IsCharacter() && IBottomMenu::ShelfOpen()) {
        IgnoreTriggerWhenNotDroppedOnGround = true; // the character is left to the menu
    } else if (!surface && physics) {
        // w is the collider's whole width, and the object's position keeps that far from each side
        // of the room. With a left limit of -10 and a width of 2, a position of -9.5 becomes -8.
        // In a room narrower than two widths the right limit wins, as it is applied last.
        const Ref<Engine::Collider2D> drag = physics->DraggableCollider();
        const float w = drag ? drag->GetBounds().Size().x : 0;
        MWCameraManager* cameras = MWCameraManager::Instance.Get();
        if (const RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr) {
            if (WorldPositionX() - w < room->leftLimit)
                SetWorldPositionX(room->leftLimit + w);
            if (WorldPositionX() + w > room->rightLimit)
                SetWorldPositionX(room->rightLimit - w);
        }
        StandOnFloor(true);
        surface = physics->PlacementHit(0, false, nullptr);
    }
    if (surface) {
        if (beforeSave)
            GetTransform().SetParent(&surface->GetTransform());
        surface->UpdateOrdering();
    }
    const Vec2 d = mouseDelta;
    if (!Owner().ActiveInHierarchy())
        return;

    if (_currentSocketParent && _currentSocketTagParent && !_currentSocketTagParent->onlyDetectHover) {
        const Ref<MWSocket> socket = _currentSocketParent;
        RaiseIfHeard(OnOverSocketUp, me, socket);
        RaiseIfHeard(OnOverSocketExit, me, socket);
        // The target hovered within the socket may name a tag of its own; when this object has
        // that tag too, it replaces the one noted before.
        if (const ISensitive::HoveringData* data = socket->GetHoverData(AsDraggable()))
            if (auto* tagged = dynamic_cast<MWTaggedSensitiveTarget*>(data->activeTarget.Get()))
                if (std::optional<MWSocketTag> tag = ContainsSocketTag(tagged->tagName))
                    _currentSocketTagParent = tag;
        // A copy, because PreReceivedBySocket assigns the field, and the pointer handed to Receive
        // must not point into it.
        const MWSocketTag tag = *_currentSocketTagParent;
        if (!beforeSave && socket->Receive(*this, &tag, true, nullptr, false)) {
            if (pointerUp.sound)
                if (MWSoundManager* sound = MWSoundManager::Instance.Get())
                    sound->Play(pointerUp.sound, pointerUp.volume);
            RaiseIfHeard(OnPointerUp, me, pos);
            SendToMachine("OnPointerUp");
            // The member is emptied before the region is told, so a listener that reads it finds
            // no region and the region is not left a second time.
            if (const Ref<ISensitive> region = std::exchange(currentSensitive, nullptr)) {
                region->LeaveRegion(me, AsDraggable(), pos);
                region->DropOverRegion(me, AsDraggable(), pos);
            }
            DoBounce(false, 0, _currentSocketParent.Get(), false);
            return;
        }
    }
    _currentSocketParent = {};
    _currentSocketTagParent.reset();
    if (const Ref<ISensitive> region = std::exchange(currentSensitive, nullptr)) {
        region->LeaveRegion(me, AsDraggable(), pos);
        region->DropOverRegion(me, AsDraggable(), pos);
    }

    const float speed = d.Magnitude();
    // Only an upward movement faster than 0.2 is a throw. A slower, level or downward one, and any
    // release with beforeSave set, goes to the settling below.
    if (speed > 0.2f && !beforeSave && d.y > 0 && physics) {
        const Vec2 dir = speed > 1e-5f ? d / speed : Vec2{0, 0};
        mouseDelta = dir;
        // The force grows with the speed up to a cap: a speed of 1 gives 250, and 2 or more gives
        // 500.
        physics->AddForce(dir * std::min(speed * 250, 500.f), Engine::ForceMode2D::Force);
        RestartFalling();
    } else if (physics) {
        bool fallsThrough = false;
        // Whether the surface keeps the object where it is, read from its own ray before the search below another
        // draggable sends rays that may find the same surface.
        const bool keptBySurface = surface && surface->IsRayOriginPointOverlapedCollHit();
        if (!beforeSave) {
            // The other draggable is looked for in three steps: the input under the pointer, then
            // a draggable above it in the tree, then the carrier that RefusedBy finds. One held by
            // the bottom menu is dropped before the last step, so that step still gets its turn.
            IInput* under = physics->IsOverIInput(pos);
            MWDraggableObject* over = dynamic_cast<MWDraggableObject*>(under);
            if (!over)
                if (auto* c = dynamic_cast<Engine::Component*>(under))
                    over = c->GetInParent<MWDraggableObject>(true).Get();
            if (over && IBottomMenu::Holds(over->Owner()))
                over = nullptr;
            if (!over)
                over = RefusedBy();
            // A thing worn or held stands where its wearer stands: let go over a doll's wig, a crown falls to the
            // doll's feet, not to the wig's.
            if (over)
                over = &over->StandingHolder();
            const Ref<MWPhysics> overPhysics = over ? over->Physics() : nullptr;
            if (over && over != this && overPhysics && overPhysics->SupportCollider() && physics->SupportCollider()) {
                const float m = physics->SupportCollider()->GetBounds().Min().y;
                const float o = overPhysics->SupportCollider()->GetBounds().Min().y;
                // dY is negative when the other's feet are lower than this object's bottom: with m
                // at 3 and o at 1 it is -2, and both searches below are given that value. At 0 or
                // above the surface found earlier stands.
                const float dY = o - m;
                if (dY < 0) {
                    if (const Ref<MWPlacementCollider> p2 = physics->PlacementHit(dY, expectedHeight, nullptr))
                        p2->UpdateOrdering();
                    if (IgnoreHeightInterval(m, o, *over)) {
                        float unused = 0;
                        surface = physics->PlacementHit(dY, unused, &collidersListOverDragables);
                        // Keeps the next block from making the body kinematic, so the object falls
                        // on towards the lower feet instead of resting where it was let go.
                        fallsThrough = true;
                    }
                }
            }
        }
        if (surface && !fallsThrough) {
            // An object kept by its surface becomes kinematic and rests there. Otherwise the body
            // stays dynamic, OnGroundPlaced is not raised and the fall starts further down.
            physics->SetKinematic(keptBySurface);
            if (physics->Kinematic())
                RaiseIfHeard(OnGroundPlaced, me, surface->Collider());
        }
        if (!physics->Kinematic())
            IgnoreTriggerWhenNotDroppedOnGround = true;
        if (!beforeSave) {
            // A drag that ends at the point where it was pressed glides back to where the object
            // stood at the press.
            if (SamePoint(pointerDownPosition, pointerUpPosition))
                Engine::StartRoutine(*this, YResetOffsetPosition());
        } else if (surface) {
            GetTransform().SetParent(&surface->GetTransform());
            surface->UpdateOrdering();
        }
        if (physics->Kinematic() && surface) {
            GetTransform().SetParent(&surface->GetTransform());
            surface->UpdateOrdering();
            DoBounce(true, bounceSoundDelay, nullptr, true);
        } else {
            RestartFalling();
        }
    }
    if (pointerUp.sound)
        if (MWSoundManager* sound = MWSoundManager::Instance.Get())
            sound->Play(pointerUp.sound, pointerUp.volume);
    RaiseIfHeard(OnPointerUp, me, pos);
    SendToMachine("OnPointerUp");
    if (const Ref<MWHovering> hover = std::exchange(currentHoverObject, nullptr)) {
        RaiseIfHeard(OnOverHoverExit, me, hover);
        RaiseIfHeard(OnOverHoverUp, me, hover);
    }
}

// Lifts the object onto the floor above its bottom, when a floor is found there.
void MWDraggableObject::StandOnFloor(bool withEdgeRadius) {
    const Ref<MWPhysics> physics = Physics();
    const Ref<Engine::Collider2D> support = physics ? physics->SupportCollider() : nullptr;
    if (!support)
        return;
    Engine::RaycastHit2D hit;
    {
        // Triggers are left out so that the ray stops only at a solid floor. The inner scope ends
        // right after the ray, which puts the earlier setting back at once.
        NoTriggerHits noTriggers;
        hit = Engine::Physics2D::Raycast({WorldPositionX(), support->GetBounds().Min().y}, {0, 1},
                                         Engine::Physics2D::Infinity, FloorMask());
    }
    if (!hit.collider)
        return;
    const float r = withEdgeRadius ? 2 * EdgeRadiusOf(*hit.collider) : 0;
    // The collider's whole height is added, not half, so a centred one ends clear above the floor.
    // With a hit at 1, no offset, a height of 2 and an edge radius of 0.1, the position becomes
    // 0.2 + 1 + 2 + 0.01 = 3.21.
    SetWorldPositionY(r + hit.point.y - support->Offset().y + support->GetBounds().Size().y + 0.01f);
}

// The socket and the tag are stored before the event, so listeners already see the new parent.
// Without tagData the tag is looked up from the socket's socketTag and may stay empty; socket must
// not be null.
void MWDraggableObject::PreReceivedBySocket(Ref<MWSocket> socket, const MWSocketTag* tagData) {
    _currentSocketParent = socket;
    _currentSocketTagParent = tagData ? std::optional<MWSocketTag>(*tagData) : ContainsSocketTag(socket->socketTag);
    RaiseIfHeard(OnBeforeSocketReceieve, Ref<MWBehaviour>(this), socket);
    RefitDragCollider();
}

// Stores the same two fields again, plays the sound and tells the listeners last. The socket's own
// clip goes before the object's drop sound, while the volume comes from the socket in both cases.
// Without a matching tag there is no sound, but the event is still raised.
void MWDraggableObject::ReceivedBySocket(Ref<MWSocket> socket, const MWSocketTag* tagData, bool playSound) {
    _currentSocketParent = socket;
    _currentSocketTagParent = tagData ? std::optional<MWSocketTag>(*tagData) : ContainsSocketTag(socket->socketTag);
    MWSoundManager* sound = MWSoundManager::Instance.Get();
    if (_currentSocketTagParent) {
        Ref<Engine::AudioClip> clip = socket->recieveClip;
        if (!clip && sound)
            if (const DropData* drop = sound->GetDropData(dropSound))
                clip = drop->clip;
        if (playSound && clip && sound)
            if (const Ref<MWAudioController> c = sound->AllocForCustomUse(clip, true, true, &GetTransform())) {
                c->SetWorldPosition(WorldPosition());
                MWCameraManager* cameras = MWCameraManager::Instance.Get();
                if (MWCameraBounds* bounds = cameras ? cameras->CameraBounds() : nullptr)
                    c->SetWorldPositionZ(bounds->WorldPositionZ());
                c->SetLockZToCamera(true);
                c->SetPitch(dropPitch);
                c->SetVolume(socket->recieveVolume);
                c->Play();
                sound->GiveBackAfter(c, 2);
            }
    }
    RaiseIfHeard(OnOverSocketRecieve, Ref<MWBehaviour>(this), socket);
}

// Starts a fall without a pointer release. An object whose lowest point is inside a floor area
// stays there; any other is ordered, made a child of the surface found, if there is one, and set
// falling.
void MWDraggableObject::BeginDrop() {
    const Ref<MWPhysics> physics = Physics();
    if (!physics)
        return;
    // A thing whose foot is on a floor's area (a surface that is a region, not an edge) stands there, as it would
    // when let go there, instead of falling through to the floor's front edge.
    {
        const Vec3 foot = physics->getLowestPoint();
        const bool was = Engine::Physics2D::QueriesHitTriggers();
        Engine::Physics2D::SetQueriesHitTriggers(true);
        // At most 8 overlapping colliders are looked at. Triggers must count in this query because
        // the areas are triggers, and the earlier setting is put back before the hits are handled.
        std::array<Ref<Engine::Collider2D>, 8> hits;
        const int n = Engine::Physics2D::OverlapPoint({foot.x, foot.y}, hits, physics->placementLayers);
        Engine::Physics2D::SetQueriesHitTriggers(was);
        // On its way down to a lower draggable's feet, it passes the area above them.
        const bool passing = ignoreDropOverDragables && foot.y > ignoredHeightOverDragables;
        for (int i = 0; i < n && !passing; ++i) {
            const Ref<Engine::Collider2D>& c = hits[static_cast<std::size_t>(i)];
            // The object's own children are skipped, as it must not become the child of something
            // it carries.
            if (!c || !c->IsTrigger() || MWUtilities::IsChildOf(*c, *this))
                continue;
            const Ref<MWPlacementCollider> floor = c->Get<MWPlacementCollider>();
            if (!floor)
                continue;
            StopFalling();
            SetSortingOrder(MWUtilities::GetOrderByY(foot.y));
            MWUtilities::SetParent(*this, floor.Get());
            physics->SetKinematic(true);
            floor->UpdateOrdering();
            return;
        }
    }
    Ref<MWPlacementCollider> p = physics->PlacementHit(0, true, nullptr);
    if (!p && (!IsCharacter() || !IBottomMenu::ShelfOpen())) {
        // The lift may bring the object onto a surface it was below, so the search is made again
        // from the new place.
        StandOnFloor(false);
        p = physics->PlacementHit(0, true, nullptr);
    }
    SetSortingOrder(MWUtilities::GetOrderByY(physics->getLowestPoint().y));
    if (p) {
        MWUtilities::SetParent(*this, p.Get());
        p->UpdateOrdering();
    }
    IgnoreTriggerWhenNotDroppedOnGround = true;
    // The body must be dynamic before the fall starts, since gravity does not move a kinematic
    // one.
    physics->SetKinematic(false);
    isOnCollision = false;
    if (Owner().ActiveInHierarchy())
        RestartFalling();
    else
        Engine::LogInfo("You are discarding an inactive object {}", Owner().Name());
}

// Follows the sockets outwards to the thing that stands on its own: from a crown on a doll's wig,
// two steps lead to the doll. An object in no socket gives itself, so callers need no null check.
MWDraggableObject& MWDraggableObject::StandingHolder() {
    MWDraggableObject* holder = this;
    // Bounded, so that sockets that carry each other in a loop cannot hold the search.
    for (int depth = 0; depth < 8; ++depth) {
        const Ref<MWSocket> socket = holder->HaveASocketParent() ? holder->_currentSocketParent : nullptr;
        const Ref<MWDraggableObject> carrier = socket ? socket->DraggableParent() : nullptr;
        if (!carrier || carrier.Get() == holder)
            break;
        holder = carrier.Get();
    }
    return *holder;
}

// Finds who carries a socket that this object overlaps and has the tag for. PointerUp asks after
// no socket took the release, so that the object can fall to that carrier's feet. Gives null
// without a drag collider or when no such carrier is found among the first 32 hits.
MWDraggableObject* MWDraggableObject::RefusedBy() {
    const Ref<MWPhysics> physics = Physics();
    const Ref<Engine::Collider2D> drag = physics ? physics->DraggableCollider() : nullptr;
    if (!drag)
        return nullptr;
    std::array<Ref<Engine::Collider2D>, 32> hits;
    int n = 0;
    {
        const bool was = Engine::Physics2D::QueriesHitTriggers();
        Engine::Physics2D::SetQueriesHitTriggers(true);
        n = Engine::Physics2D::OverlapCollider(*drag, hits);
        Engine::Physics2D::SetQueriesHitTriggers(was);
    }
    for (int i = 0; i < n; ++i) {
        const Ref<Engine::Collider2D>& c = hits[static_cast<std::size_t>(i)];
        const Ref<MWSocket> socket = c ? c->Owner().Get<MWSocket>() : nullptr;
        if (!socket || MWUtilities::IsChildOf(*socket, *this) || !ContainsSocketTag(socket->socketTag))
            continue;
        if (const Ref<MWDraggableObject> carrier = socket->DraggableParent(); carrier && carrier.Get() != this)
            return &carrier->StandingHolder();
    }
    return nullptr;
}

// Lets the object fall past holder down to its feet. The height passed on lies 0.01 below them, so
// feet at 1 give 0.99. This is set up only when both have a support collider and holder is not
// being moved; BeginDrop follows in every case and reads the ignored height.
void MWDraggableObject::DropInFrontOf(MWDraggableObject& holder) {
    const Ref<MWPhysics> mine = Physics();
    const Ref<MWPhysics> theirs = holder.Physics();
    const Ref<Engine::Collider2D> support = mine ? mine->SupportCollider() : nullptr;
    const Ref<Engine::Collider2D> feet = theirs ? theirs->SupportCollider() : nullptr;
    // Something that already falls through to someone's feet keeps that fall.
    if (&holder != this && !holder.IsMoving() && support && feet && feet->Enabled() && !ignoreDropOverDragables)
        IgnoreHeightInterval(support->GetBounds().Min().y, feet->GetBounds().Min().y - 0.01f, holder);
    BeginDrop();
}

Engine::Routine MWDraggableObject::YResetOffsetPosition() {
    const Vec2 from = positionWhenPointerIsUp, to = startPositionWhenPointerIsDown;
    float counter = 0;
    while (counter < 1) {
        // Ten times the frame time covers the way in 0.1 seconds: frames of 0.02 seconds move the
        // object by a fifth each. The clamp keeps a long frame from carrying it past its goal.
        counter = std::clamp(counter + Engine::DeltaTime() * 10, 0.f, 1.f);
        SetWorldPosition(from + (to - from) * counter);
        co_await Engine::NextFrame();
    }
}

Engine::Routine MWDraggableObject::YResetScaleAndRotation() {
    const Ref<MWSprites> s = Sprites();
    if (s) {
        const Vec2 from = s->Scale();
        const float fromRot = s->LocalRotation();
        const float toRot = defaultRotation;
        if (_currentSocketParent && _currentSocketParent->Contains(*this)) {
            s->SetScale({1, 1});
        } else {
            float counter = 0;
            // The loop also ends early once a socket is set that does not contain the object; the
            // lines after it then set the final scale and rotation in one step.
            while (counter < 1 && (!_currentSocketParent || _currentSocketParent->Contains(*this))) {
                counter = std::clamp(counter + Engine::DeltaTime() * 10, 0.f, 1.f);
                s->SetScale(from + (Vec2{1, 1} - from) * counter);
                s->SetLocalRotation(fromRot + counter * ShorterTurn(fromRot, toRot));
                co_await Engine::NextFrame();
            }
        }
        s->SetScale({1, 1});
        s->SetLocalRotation(toRot);
        // Refitted only now, when the sprites have their final scale and rotation.
        RefitDragCollider();
    }
    RaiseIfHeard(OnEndResetRotation, Ref<MWBehaviour>(this));
    // Emptied at the end, because PointerUp starts a new reset only when this handle is empty.
    resetScaleAndRotateCorutine = {};
}

} // namespace Mirrowen::Core
