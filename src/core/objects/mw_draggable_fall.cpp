// Falling, landing and the hop of a draggable: the fall routine, the contact handlers, the bounce, the fall through
// the surfaces behind a lower draggable, and the return to the start place.
#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/objects/event_helpers.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "core/utilities/physics_layer.hpp"
#include "core/utilities/render_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/property_tween.hpp"

namespace Mirrowen::Core {

namespace {

float MoveTowards(float v, float target, float step) {
    return std::abs(target - v) <= step ? target : v + (target > v ? step : -step);
}

// Every room's floor lies above world y 0: a thing below this has fallen past them all.
constexpr float BelowEveryFloor = -5;

// A thing whose fall missed every surface goes back to where it began, the frame after its fall ends.
Engine::Routine PutBackAfterTheFall(Ref<MWDraggableObject> thing) {
    co_await Engine::NextFrame();
    if (thing && !thing->IsMoving() && thing->WorldPositionY() < BelowEveryFloor)
        thing->ResetToInitialPosition(true);
}

void ToCameraDepth(const Ref<MWAudioController>& c, float pitch) {
    if (!c)
        return;
    c->SetPitch(pitch);
    MWCameraManager* cameras = MWCameraManager::Instance.Get();
    if (MWCameraBounds* bounds = cameras ? cameras->CameraBounds() : nullptr)
        c->SetWorldPositionZ(bounds->WorldPositionZ());
}

} // namespace

void MWDraggableObject::RestartFalling() {
    StopFalling();
    fallingCorutine = Engine::StartRoutine(*this, YFalling());
}

void MWDraggableObject::StopFalling() {
    fallingCorutine.Stop();
    fallingCorutine = {};
}

Engine::Routine MWDraggableObject::YFalling() {
    co_await Engine::EndOfFrame();
    for (;;) {
        const Ref<MWPhysics> physics = Physics();
        if (isMoving || _currentSocketParent || !physics || !physics->Simulated() || InBottomMenu()) {
            fallingCorutine = {};
            co_return;
        }
        KeepInsideRooms(*physics);
        // A fall that missed every surface would go on for ever and lose the thing: it is put back instead.
        if (WorldPositionY() < BelowEveryFloor) {
            fallingCorutine = {};
            Engine::LogWarning("{} fell past every floor and goes back to where it began", Owner().Name());
            Engine::StartRoutine(*this, PutBackAfterTheFall(AsDraggable()));
            co_return;
        }
        const Ref<Engine::Collider2D> support = physics->SupportCollider();
        if (ignoreDropOverDragables && support && ignoredHeightOverDragables > support->GetBounds().Min().y)
            ignoreDropOverDragables = false;
        Ref<MWPlacementCollider> p;
        {
            const bool was = Engine::Physics2D::QueriesHitTriggers();
            Engine::Physics2D::SetQueriesHitTriggers(false);
            p = physics->PlacementHit(support ? support->GetBounds().Size().y / 2 : 0, false,
                                      &collidersListOverDragables);
            Engine::Physics2D::SetQueriesHitTriggers(was);
        }
        if (p) {
            if (p != currentPlacementParent) {
                if (currentPlacementParent)
                    currentPlacementParent->UpdateOrdering();
                currentPlacementParent = p;
                p->UpdateOrdering();
            }
            if (GetTransform().Parent() != &p->GetTransform()) {
                MWUtilities::SetParent(*this, p.Get());
                p->UpdateOrdering();
            }
        }
        RaiseIfHeard(OnAir, Ref<MWBehaviour>(this));
        co_await Engine::PhysicsStep();
    }
}

// Past the outer edge of the first or the last room there is no floor: a thing thrown that far would fall out of the
// house for good. It meets the edge as a wall instead and falls down beside it. Both its colliders stay inside: the
// rays that find the surface under it start at its feet's corners, and a corner over no floor finds none, so a thing
// resting against the wall would belong to no room.
void MWDraggableObject::KeepInsideRooms(MWPhysics& physics) {
    const MWGeneralGameManager* general = MWGeneralGameManager::Instance.Get();
    if (!general || general->rooms.empty())
        return;
    float left = general->rooms.front().leftLimit, right = general->rooms.front().rightLimit;
    for (const RoomInformations& room : general->rooms) {
        left = std::min(left, room.leftLimit);
        right = std::max(right, room.rightLimit);
    }
    const float x = WorldPositionX();
    float toLeft = 0, toRight = 0; // how far the thing reaches beyond its position on each side
    for (const Ref<Engine::Collider2D>& c : {physics.DraggableCollider(), physics.SupportCollider()})
        if (c) {
            const Engine::Bounds b = c->GetBounds();
            toLeft = std::max(toLeft, x - b.Min().x);
            toRight = std::max(toRight, b.Max().x - x);
        }
    // A little inside, so that a corner ray does not start on the very end of a floor.
    constexpr float margin = 0.01f;
    if (right - left < toLeft + toRight + 2 * margin)
        return;
    const float inside = std::clamp(x, left + toLeft + margin, right - toRight - margin);
    if (inside == x)
        return;
    SetWorldPositionX(inside);
    physics.SetVelocity({0, physics.Velocity().y});
}

void MWDraggableObject::OnTrigger(Engine::Collider2D& c) {
    const Ref<MWPhysics> physics = Physics();
    if (!physics)
        return;
    if (_currentSocketParent && _currentSocketTagParent && !_currentSocketTagParent->onlyDetectHover)
        return;
    const Ref<Engine::Collider2D> support = physics->SupportCollider();
    if (!support || !support->Enabled() || physics->Kinematic())
        return;
    const bool mayLand = !isMoving && !isOnCollision && c.IsTrigger() && !ignoreDropOverDragables &&
                         !currentPlacementParent && !IgnoreTriggerWhenNotDroppedOnGround;
    if (ignoreDropOverDragables && ignoredHeightOverDragables > support->GetBounds().Min().y) {
        // A fast fall overshoots within one step: on an area it stands at the height it fell to, just in front of
        // over's feet.
        const float y = WorldPositionY();
        SetWorldPositionY(y + (ignoredHeightOverDragables - 0.01f - support->GetBounds().Min().y));
        Ref<MWPlacementCollider> p = physics->PlacementHit(0, false, nullptr);
        if (!p || !p->IsRayOriginPointOverlapedCollHit()) {
            SetWorldPositionY(y);
            p = physics->PlacementHit(0, false, nullptr);
        }
        if (!p)
            return;
        physics->SetKinematic(p->IsRayOriginPointOverlapedCollHit());
        MWUtilities::SetParent(*this, p.Get());
        StopFalling();
        RestoreIgnoredCollidersFromInterval();
        ignoreDropOverDragables = false;
        p->UpdateOrdering();
        return;
    }
    if (!mayLand)
        return;
    if (const Ref<MWPlacementCollider> p = c.Owner().Get<MWPlacementCollider>()) {
        MWUtilities::SetParent(*this, p.Get());
        currentPlacementParent = p;
        p->UpdateOrdering();
    }
    ToCameraDepth(DoBounce(true, 0, nullptr, true), dropPitch);
}

void MWDraggableObject::WhenCollisionEnter(const Engine::Collision2D& c) {
    if (_currentSocketParent)
        RaiseIfHeard(OnGroundDroped, Ref<MWBehaviour>(this), c);
    const Ref<MWPhysics> physics = Physics();
    if (physics) {
        const float vy = physics->Velocity().y;
        const float v = vy >= 0 ? std::min(vy, 2.f) * 0.5f : 0.f;
        if (dropSoundVolume == 1 || dropSoundVolume * std::pow(v, 3.5f) > 0.1f)
            ToCameraDepth(DoBounce(true, bounceSoundDelay, nullptr, true), dropPitch);
    }
    dropSoundVolume = MoveTowards(dropSoundVolume, 0, 0.3f);
    if (const Ref<Engine::Rigidbody2D> body = physics ? physics->Rigidbody2D() : nullptr) {
        body->SetDrag(body->Drag() + 0.5f);
        if (body->GravityScale() > 0)
            body->SetGravityScale(MoveTowards(body->GravityScale(), 1, 0.65f));
    }
    if (currentPlacementParent)
        currentPlacementParent->UpdateOrdering();
}

void MWDraggableObject::WhenCollisionStay(const Engine::Collision2D& c) {
    if (c.contactCount == 0)
        return;
    if (_currentSocketParent && _currentSocketTagParent && !_currentSocketTagParent->onlyDetectHover)
        return;
    if (fallingCorutine.IsRunning()) {
        StopFalling();
        RestoreIgnoredCollidersFromInterval();
        ignoreDropOverDragables = false;
    }
    if (!isMoving && !currentPlacementParent && c.collider && !MWUtilities::IsChildOf(*this, *c.collider)) {
        IgnoreTriggerWhenNotDroppedOnGround = false;
        if (const Ref<MWPlacementCollider> p = c.collider->Owner().Get<MWPlacementCollider>()) {
            p->SetRayHitPoint(c.Contact(0).point);
            MWUtilities::SetParent(*this, p.Get());
            p->UpdateOrdering();
            currentPlacementParent = p;
        }
    }
    if (!isOnCollision && !isMoving)
        RaiseIfHeard(OnGroundDroped, Ref<MWBehaviour>(this), c);
    isOnCollision = true;
}

// Running hops are finished before the rest height is read, so that overlapping hops (a delayed hop in a socket
// and a landing) cannot leave the sprites raised.
Ref<MWAudioController> MWDraggableObject::DoBounce(bool playSound, float soundDelay, MWSocket* socket,
                                                   bool droppedFromDistance) {
    landPos = WorldPosition();
    const bool allowed = (!ignoreBounce || socket) &&
                         (droppedFromDistance || (landPos - dropPos).Magnitude() > bounceTreshold) &&
                         Engine::UnscaledTime() - bounceDelta > bounceTimeDelta;
    const Ref<MWSprites> s = Sprites();
    if (allowed && s) {
        Engine::Transform& t = s->GetTransform();
        Engine::PropertyTween::Complete(t);
        const float y0 = t.LocalPosition().y;
        float height = jumpForce * bounceMultiplier, delay = 0;
        if (socket) {
            if (socket->IgnoreBounce)
                return {};
            height = jumpForceSocket * bounceMultiplier;
            if (socket->MoveToAnimation)
                delay = (socket->WorldPosition() - WorldPosition()).Magnitude() / socket->MoveToAnimationSpeed;
        }
        _tween1 = Engine::PropertyTween::LocalY(t, y0 + height, moveUpBounceTime).Delay(delay);
        _tween2 = Engine::PropertyTween::LocalY(t, y0, moveDownBounceTime).Delay(delay + moveUpBounceTime);
        bounceDelta = Engine::UnscaledTime();
    }
    if (!playSound)
        return {};
    MWSoundManager* sound = MWSoundManager::Instance.Get();
    const Ref<MWAudioController> c =
        sound ? sound->Play(dropSound, 1, soundDelay, false, true, &GetTransform()) : nullptr;
    if (c)
        c->SetPitch(dropPitch);
    return c;
}

bool MWDraggableObject::IgnoreHeightInterval(float start, float end, MWDraggableObject& over) {
    if (end <= 0 || start <= end)
        return false;
    ignoreDropOverDragables = true;
    const int floor = PhysicsLayer::L_FLOOR(), shelf = PhysicsLayer::L_SHELF(), non = PhysicsLayer::L_NON_FLOOR();
    std::uint32_t bits = 0;
    for (int l : {floor, shelf, non})
        if (l >= 0)
            bits |= 1u << l;
    std::array<Engine::RaycastHit2D, 32> hits;
    const int n = Engine::Physics2D::BoxCast({WorldPositionX(), start + 99}, {0.055f, 0.1f}, 0, {0, -1}, hits, 9999,
                                             Engine::LayerMask{bits});
    const Engine::Collider2D* lowest = nullptr;
    for (int i = 0; i < n; ++i) {
        const Engine::Collider2D* c = hits[static_cast<std::size_t>(i)].collider.Get();
        if (c && (!lowest || c->GetBounds().Min().y < lowest->GetBounds().Min().y))
            lowest = c;
    }
    const Ref<MWPhysics> physics = Physics();
    const Ref<MWPlacementCollider> overSurface = over.CurrentPlacementParent();
    for (int i = 0; i < n; ++i) {
        const Engine::RaycastHit2D& hit = hits[static_cast<std::size_t>(i)];
        Engine::Collider2D* c = hit.collider.Get();
        if (!c || hit.point.y - 0.05f < end || c->GetTransform().Position().y < 0 || c == lowest)
            continue;
        // Only ledges are passed; an area (a trigger) is where the fall ends, so it must still be felt.
        if ((!dynamic_cast<Engine::EdgeCollider2D*>(c) && !dynamic_cast<Engine::BoxCollider2D*>(c)) || c->IsTrigger())
            continue;
        const Ref<MWPlacementCollider> p = c->Owner().Get<MWPlacementCollider>();
        if (!p)
            continue;
        // A floor's back edge, drawn in no group of its own, rests its things by height, so above over's feet it is
        // behind over. Furniture without a group keeps what falls on it: over may stand on it, a little sunk in.
        if (const Ref<Engine::SortingGroup> group = p->SortingGroup()) {
            if (RenderUtilities::IsAInFront(*group, *over.SortingGroup()))
                continue;
        } else if (c->Owner().Layer() != floor) {
            continue;
        }
        if (physics) {
            for (const Ref<Engine::Collider2D>& own : {physics->SupportCollider(), physics->DraggableCollider()})
                if (own)
                    Engine::Physics2D::IgnoreCollision(*own, *c, true);
        }
        collidersListOverDragables.push_back(Ref<Engine::Collider2D>(c));
    }
    // Down in front of a doll, not onto her feet nor onto what she holds in her hands. Other things are landed on.
    RestorePassedFeet();
    if (physics && &over != this && over.IsCharacter())
        for (const Ref<MWDraggableObject>& d : over.Owner().GetAllInChildren<MWDraggableObject>())
            if (const Ref<MWPhysics> theirs = d.Get() != this ? d->Physics() : nullptr)
                if (const Ref<Engine::Collider2D> feet = theirs->SupportCollider()) {
                    for (const Ref<Engine::Collider2D>& own :
                         {physics->SupportCollider(), physics->DraggableCollider()})
                        if (own)
                            Engine::Physics2D::IgnoreCollision(*own, *feet, true);
                    passedFeet.push_back(feet);
                }
    ignoredHeightOverDragables = end;
    if (overSurface && overSurface->Collider() &&
        dynamic_cast<Engine::PolygonCollider2D*>(overSurface->Collider().Get()))
        ignoredHeightOverDragables += 0.01f;
    return true;
}

void MWDraggableObject::RestorePassedFeet() {
    CollideAgainWith(passedFeet);
}

void MWDraggableObject::RestoreIgnoredCollidersFromInterval() {
    RestorePassedFeet();
    CollideAgainWith(collidersListOverDragables);
}

void MWDraggableObject::CollideAgainWith(std::vector<Ref<Engine::Collider2D>>& passed) {
    if (passed.empty())
        return;
    if (const Ref<MWPhysics> physics = Physics())
        for (const Ref<Engine::Collider2D>& c : passed)
            if (c)
                for (const Ref<Engine::Collider2D>& own : {physics->SupportCollider(), physics->DraggableCollider()})
                    if (own)
                        Engine::Physics2D::IgnoreCollision(*own, *c, false);
    passed.clear();
}

void MWDraggableObject::IgnoreTo(float endY, MWDraggableObject* over) {
    const Ref<MWPhysics> physics = Physics();
    if (!over || endY >= WorldPositionY() || !physics || !physics->SupportCollider())
        return;
    const float b = physics->SupportCollider()->GetBounds().Min().y;
    MWUtilities::FreeTransform(*this);
    currentPlacementParent = {};
    IgnoreTriggerWhenNotDroppedOnGround = false;
    StopFalling();
    if (!IgnoreHeightInterval(b, endY, *over))
        return;
    const Ref<MWPlacementCollider> overSurface = over->CurrentPlacementParent();
    const bool poly = overSurface && overSurface->Collider() &&
                      dynamic_cast<Engine::PolygonCollider2D*>(overSurface->Collider().Get());
    const bool was = Engine::Physics2D::QueriesHitTriggers();
    if (!poly)
        Engine::Physics2D::SetQueriesHitTriggers(false);
    if (const Ref<MWPlacementCollider> p = physics->PlacementHit(endY - b, expectedHeight, nullptr)) {
        MWUtilities::SetParent(*this, p.Get());
        p->UpdateOrdering();
    }
    Engine::Physics2D::SetQueriesHitTriggers(was);
}

void MWDraggableObject::ResetToInitialPosition(bool toSocket) {
    const Ref<MWPhysics> physics = Physics();
    if (IsDestroyed() || !Enabled() || !physics)
        return;
    SetWorldPosition({startXPos, startYPos});
    // Back at its start, it no longer falls through to anyone's feet.
    StopFalling();
    RestoreIgnoredCollidersFromInterval();
    ignoreDropOverDragables = false;
    if (const Ref<Engine::Collider2D> c = physics->DraggableCollider())
        c->SetEnabled(true);
    if (const Ref<Engine::Collider2D> c = physics->SupportCollider())
        c->SetEnabled(true);
    Ref<MWSocket> start;
    if (toSocket && startSocket != -1)
        for (const Ref<MWIdentifier>& id : MWUtilities::FindAllComponentsOfType<MWIdentifier>())
            if (id && id->ID == startSocket) {
                start = id->Get<MWSocket>();
                break;
            }
    const std::optional<MWSocketTag> tag = start ? ContainsSocketTag(start->socketTag) : std::nullopt;
    if (tag) {
        GetTransform().SetLocalScale({1, 1, 1});
        const Ref<MWSprites> s = Sprites();
        const Vec2 scale = s ? s->Scale() : Vec2{1, 1};
        if (s)
            s->SetScale({1, 1});
        Engine::Transform* parent = GetTransform().Parent();
        if (!start->Receive(*this, &*tag, false, nullptr, true) && GetTransform().Parent() == parent) {
            dropSoundVolume = 0;
            BeginDrop();
            SetLocalRotation(0);
        }
        GetTransform().SetLocalScale({1, 1, 1});
        if (s)
            s->SetScale(scale);
        return;
    }
    dropSoundVolume = 0;
    BeginDrop();
    SetLocalRotation(0);
}

void MWDraggableObject::WhenDestroyed() {
    if (_tween1)
        _tween1.Stop();
    if (_tween2)
        _tween2.Stop();
    MWSocket::Forget(*this);
}

} // namespace Mirrowen::Core
