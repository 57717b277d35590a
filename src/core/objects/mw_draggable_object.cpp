/*
 * Turns a finger's press, hold and drag into a carried thing that senses the sockets, hover
 * regions and input objects below it. A press leads to Lift, at once or after a tap delay that
 * PointerHold waits out, and Lift frees the thing from its socket, surface and fall. Each carried
 * frame then moves it within the camera's view, and Sense finds what lies under it, raises the
 * enter, hold and leave events and settles the current region, socket and tag. PointerDrag, the
 * hover timer and the next Sense read that shared state, so it has to match the last position
 * sensed.
 */
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/event_helpers.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/bottom_menu_hooks.hpp"
#include "core/objects/character_marks.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/kept_bounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "core/utilities/physics_2d_extensions.hpp"
#include "core/utilities/raycast_pools.hpp"
#include "core/utilities/render_utilities.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Core {

namespace {

// The carry's speed is measured in world units per frame of this length whatever the real frame rate, so that a
// flick throws as hard on a fast screen as on a slow one.
constexpr float FlickFrame = 1.f / 60;

// t is not limited here: each caller keeps it between 0 and 1 itself, by a clamp or by the form of
// its formula.
Vec2 LerpTo(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

} // namespace

// --- Creation and state.

void MWDraggableObject::WhenCreated() {
    // Characters and pets override whatever scale and offset were set before: they grow to 1.15
    // when lifted, and with a zero offset PointerDown keeps the exact point where they were
    // grabbed.
    if (IsACharacter(Owner()) || IsAPet(Owner())) {
        draggableScale = 15;
        draggableOffset = {0, 0};
    }
    fsm = Engine::StateMachine::Find(Owner());
    // A startSocket of 0 means not yet worked out and -1 means none, so a value that is already
    // set is left alone. ResetToInitialPosition skips its search for the socket when it finds -1.
    if (startSocket == 0) {
        Ref<MWSocket> start;
        if (Engine::Transform* parent = GetTransform().Parent()) {
            start = parent->Owner().Get<MWSocket>();
            // The thing may hang under a sensitive target that is itself a child of the socket, so
            // the search goes one level further up, but only through such a target.
            if (!start && parent->Owner().Get<MWSensitiveTargetBase>())
                if (Engine::Transform* above = parent->Parent())
                    start = above->Owner().Get<MWSocket>();
        }
        if (start) {
            // A volume of exactly 1 makes the first collision in WhenCollisionEnter sound whatever
            // the speed; later contacts fade it by 0.3 each.
            dropSoundVolume = 1;
            const Ref<MWIdentifier> id = MWUtilities::GetIdentifier(*start);
            startSocket = id ? id->ID : -1;
        } else {
            startSocket = -1;
        }
    }
    // Zero in both coordinates stands for no recorded start. A thing that really starts at the
    // origin records 0, 0 again, which changes nothing.
    if (startXPos == 0 && startYPos == 0) {
        startXPos = WorldPositionX();
        startYPos = WorldPositionY();
    }
}

void MWDraggableObject::WhenDisabled() {
    // A thing can be disabled in the middle of a lift, with its sprites partly grown and turned.
    // They go back to rest here, so that it does not come back in that state.
    if (Ref<MWSprites> s = Sprites()) {
        if (s->Scale() != Vec2{1, 1})
            s->SetScale({1, 1});
        if (s->LocalRotation() != defaultRotation)
            s->SetLocalRotation(defaultRotation);
    }
    fallingCorutine = {};
}

// The component is looked up on the first call and kept. While none is found the result is empty
// and the next call looks again, so callers have to test it.
Ref<MWPhysics> MWDraggableObject::Physics() const {
    if (!_physics)
        _physics = Get<MWPhysics>();
    return _physics;
}

Ref<MWSprites> MWDraggableObject::Sprites() const {
    // After destruction even a kept reference is withheld, so late callers get nothing instead of
    // sprites that may be going away too.
    if (IsDestroyed())
        return {};
    if (!_sprites)
        _sprites = GetInChildren<MWSprites>(true);
    return _sprites;
}

bool MWDraggableObject::IsVisibleByCamera() const {
    const Ref<MWSprites> s = Sprites();
    const Ref<Engine::SpriteRenderer> main = s ? s->MainSprite() : nullptr;
    return main && main->IsVisible();
}

// The hover time is kept by the region, one record for each thing over it, and not by the thing.
// Without a current region, or without a record there, it reads as 0 and setting it does nothing.
float MWDraggableObject::TimeHoverSocket() {
    ISensitive::HoveringData* d = currentSensitive ? currentSensitive->GetHoverData(AsDraggable()) : nullptr;
    return d ? d->hoverTime : 0;
}

void MWDraggableObject::SetTimeHoverSocket(float t) {
    if (ISensitive::HoveringData* d = currentSensitive ? currentSensitive->GetHoverData(AsDraggable()) : nullptr)
        d->hoverTime = t;
}

// --- Queries.

std::optional<MWSocketTag> MWDraggableObject::ContainsSocketTag(const SensitiveType& socketType) const {
    for (const MWSocketTag& t : socketTags)
        if (t.socketTag.name == socketType.name)
            return t;
    // Whatever may be destroyed fits the trash can without listing its tag. No stored tag exists
    // to point to in that case, which is why the result is a copy.
    if (canBeDestroyed && socketType.name == "Miscs\\TrashCan")
        return MWSocketTag(SensitiveType{"Miscs\\TrashCan"}, {0, 0}, 0, false);
    return std::nullopt;
}

bool MWDraggableObject::RefreshSocketTag(MWSocketTag& tag) const {
    for (const MWSocketTag& t : socketTags)
        if (t.socketTag.name == tag.socketTag.name) {
            // Everything but the name is copied, as the name is what matched. The trash can's
            // implied tag is not in the list, so it gives false here and the caller has to fall
            // back on ContainsSocketTag.
            tag.offset = t.offset;
            tag.rotate = t.rotate;
            tag.flipping = t.flipping;
            tag.onlyDetectHover = t.onlyDetectHover;
            tag.enterClip = t.enterClip;
            return true;
        }
    return false;
}

// Answers as ContainsSocketTag does but builds no tag, since it is asked for region after region
// while sensing. A new rule in one of the two belongs in the other as well.
bool MWDraggableObject::HasSocketTag(const SensitiveType& socketType) const {
    for (const MWSocketTag& t : socketTags)
        if (t.socketTag.name == socketType.name)
            return true;
    return canBeDestroyed && socketType.name == "Miscs\\TrashCan";
}

const MWHoverTag* MWDraggableObject::FindHoverTag(const SensitiveType& hoverType) const {
    // The pointer leads into hoverTags itself, so it holds only until that list is changed.
    for (const MWHoverTag& t : hoverTags)
        if (t.hoverTag.name == hoverType.name)
            return &t;
    return nullptr;
}

const MWSocketTag* MWDraggableObject::ContainsTagType(const std::string& name) const {
    // Looks at the listed tags alone: the trash can gives null here even for a thing that may be
    // destroyed, unless it is listed.
    for (const MWSocketTag& t : socketTags)
        if (t.socketTag.name == name)
            return &t;
    return nullptr;
}

bool MWDraggableObject::InBottomMenu() const {
    return IBottomMenu::Holds(Owner());
}

bool MWDraggableObject::IsCharacter() const {
    return IsACharacter(Owner());
}

bool MWDraggableObject::HaveASocketParent() const {
    // _currentSocketParent alone does not prove that the thing sits in the socket, because Sense
    // also sets it while the finger merely carries the thing over one. Contains tells the two
    // apart.
    return _currentSocketParent && _currentSocketParent->Contains(*this);
}

void MWDraggableObject::TriggerRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    RaiseIfHeard(OnRemovedFromSocket, Ref<MWBehaviour>(this), socket);
}

void MWDraggableObject::ResetTransScaleAndRotationToDefault() {
    // The routine is stopped before the values are written, or its next frame would grow and turn
    // the sprites again.
    scaleAndRotateCorutine.Stop();
    scaleAndRotateCorutine = {};
    GetTransform().SetLocalScale({1, 1, 1});
    if (Ref<MWSprites> s = Sprites()) {
        s->SetScale({1, 1});
        s->SetLocalRotation(defaultRotation);
    }
    RaiseIfHeard(OnEndResetRotation, Ref<MWBehaviour>(this));
}

void MWDraggableObject::SendToMachine(const char* event) {
    if (fsm)
        fsm->SendEvent(event);
}

void MWDraggableObject::RefitDragCollider() {
    const Ref<MWPhysics> physics = Physics();
    const Ref<MWSprites> s = Sprites();
    if (!physics || !recalcCollider || !s)
        return;
    // The collider is refitted with the sprites at scale 1 and the scale is put back afterwards,
    // so a lifted character at 1.15 does not pass its growth on to the collider.
    const Vec2 scale = s->Scale();
    s->SetScale({1, 1});
    physics->UpdateDragCollider(true, true);
    s->SetScale(scale);
}

// --- The press.

void MWDraggableObject::PointerDown(Vec2 pos) {
    // An offset of 0, 0 means that no grab point is known yet. PointerHold may call this again
    // during the same press, and the first grab point is then kept. A thing at (2, 3) pressed at
    // (1.5, 2.5) gets (0.5, 0.5). With a draggableOffset, y becomes half the collider's height
    // instead.
    if (pointerOffset == Vec2{0, 0}) {
        pointerOffset = WorldPosition() - pos;
        if (draggableOffset != Vec2{0, 0})
            if (const Ref<MWPhysics> p = Physics(); p && p->DraggableCollider())
                pointerOffset.y = p->DraggableCollider()->GetBounds().Size().y / 2;
    }
    const float now = Engine::Time();
    // A press in the bottom menu does not lift the thing. It only sets a moment 0.1 s ahead, from
    // which PointerHold begins the swelling.
    if (pos.y < 0 && InBottomMenu()) {
        tapTimerInMenu = now + 0.1f;
        return;
    }
    // With nobody to hear a tap, the lift comes at once. Otherwise the first call only notes the
    // time, and PointerHold calls again when tapDelay is over. With a delay of 0.2, a press at
    // 10.0 stores 10.0, a hold at 10.1 still waits, and one at 10.25 comes back here, finds
    // tapStart set and goes on to Lift.
    if (!OnTapped.HasHandlers() && !fsm) {
        tapStart = now + tapDelay;
    } else if (tapDelay > 0 && tapStart == 0) {
        tapStart = now;
        return;
    }
    Lift(pos);
}

void MWDraggableObject::Lift(Vec2 pos) {
    // Simulation is off from the start, so physics does not move the thing while it is taken from
    // its socket and surface. isMoving is set early as well: the falling routine ends on it and
    // the lift animation runs only as long as it holds.
    UpdateSorting(0, SpriteLayer::S_DRAGGABLE);
    isOnCollision = false;
    isMoving = true;
    const Ref<MWPhysics> physics = Physics();
    if (physics)
        physics->SetSimulated(false);
    pointerDownPosition = pos;
    dropSoundVolume = 1;
    startPositionWhenPointerIsDown = WorldPosition();
    offsetAnimationProgress = 0;
    if (physics)
        physics->ResetDefaultValues();
    IgnoreTriggerWhenNotDroppedOnGround = false;
    // A local reference keeps the socket alive through Remove, whatever that does to the member.
    // The turn the thing had in the socket is undone first, so that it is carried upright.
    if (const Ref<MWSocket> socket = _currentSocketParent) {
        if (Ref<MWSprites> s = Sprites())
            s->SetLocalRotation(defaultRotation);
        SetLocalRotation(0);
        socket->Remove(*this);
        _currentSocketParent = {};
    }
    // Colliders passed on an earlier fall must collide again before the list is forgotten, or the
    // next drop would go through them too.
    RestoreIgnoredCollidersFromInterval();
    MWUtilities::SetParent(*this, nullptr);
    // The surface reorders after the thing has been taken out from under it, so the new order is
    // made from what stays behind.
    if (const Ref<MWPlacementCollider> surface = currentPlacementParent) {
        surface->UpdateOrdering();
        currentPlacementParent = {};
    }
    if (physics)
        physics->SetKinematic(true);
    StopFalling();
    resetScaleAndRotateCorutine.Stop();
    resetScaleAndRotateCorutine = {};
    // A lift animation that still runs is kept and not started twice, since two would write the
    // same scale and rotation. The routine empties this handle when it ends.
    if (!scaleAndRotateCorutine)
        scaleAndRotateCorutine = Engine::StartRoutine(*this, YScaleAndRotate());
    // The carry's speed starts from zero at this position; otherwise the speed of the last carry
    // would count towards this one.
    lastWorldPosition = WorldPosition();
    mouseDelta = {0, 0};
    if (pointerDown.sound) {
        if (MWSoundManager* sound = MWSoundManager::Instance.Get())
            sound->Play(pointerDown.sound, pointerDown.volume);
    } else {
        PlayPickUpSound();
    }
    // The event and the state machine come last, so handlers find the thing already free and
    // marked as moving.
    RaiseIfHeard(OnPointerDown, Ref<MWBehaviour>(this), pos);
    SendToMachine("OnPointerDown");
}

// A kind without a clip gives no controller: the pitch is then skipped and the lift goes on.
void MWDraggableObject::PlayPickUpSound() {
    MWSoundManager* sound = MWSoundManager::Instance.Get();
    if (!sound)
        return;
    if (const Ref<MWAudioController> c = sound->Play(dropSound, 1, 0, false, true, &GetTransform()))
        c->SetPitch(dropPitch * 1.1f);
}

// --- Carrying.

bool MWDraggableObject::PointerHold(Vec2 pos, int index) {
    // A finger resting on an object in the bottom menu swells it a little and scrolls the menu.
    const float now = Engine::Time();
    // The swelling takes 0.1 s from the stored moment. After a press at 5.0 the moment is 5.1; at
    // 5.15 t is 0.05, half of the way, and the scale is 1.03. Past 5.2 it stays at 1.06 and the
    // timer is cleared.
    if (tapTimerInMenu > 0 && tapTimerInMenu < now) {
        const float t = now - tapTimerInMenu;
        if (t > 0.1f)
            tapTimerInMenu = 0;
        if (Ref<MWSprites> s = Sprites())
            s->SetScale(t > 0.1f ? Vec2{1.06f, 1.06f} : LerpTo({1, 1}, {1.06f, 1.06f}, std::clamp(t * 10, 0.f, 1.f)));
    }
    // False means that the thing is not being carried. While the tap delay runs the answer is
    // true, although nothing moves yet.
    if (pos.y < 0 && InBottomMenu())
        return false;
    if (!isMoving) {
        if (tapDelay > 0) {
            if (now - tapStart < tapDelay)
                return true;
            PointerDown(pos);
            PlayPickUpSound();
        }
        // The call above may only have noted the time, when tapStart was still 0. This second one
        // then finds it set and lifts, so the carry begins in the same frame.
        if (!isMoving) {
            PointerDown(pos);
            PlayPickUpSound();
        }
    }
    // The offset is blended in over 0.1 s, so the thing does not jump away from the finger. The
    // progress is read before it is advanced, which leaves the first carried frame without any
    // offset.
    const float p = offsetAnimationProgress;
    const Vec2 target = pos + pointerOffset + draggableOffset * p;
    if (p < 1)
        offsetAnimationProgress = std::min(p + Engine::DeltaTime() * 10, 1.f);

    if (!lockPosition) {
        const Ref<MWPhysics> physics = Physics();
        MWCameraManager* cameras = MWCameraManager::Instance.Get();
        MWCameraBounds* bounds = cameras ? cameras->CameraBounds() : nullptr;
        Vec2 at = target;
        if (bounds) {
            const Rectangle c = bounds->Rect();
            // The things it carries are left out: whatever lies below another carried object. Without any
            // renderer the object is its pivot.
            const auto notMine = [](const void* self, const Engine::SceneObject& o) {
                for (Engine::Component* c : o.Components())
                    if (const auto* d = Engine::ComponentAs<MWDraggableObject>(c); d && !c->IsDestroyed())
                        return d != self;
                return false;
            };
            const Vec2 p0 = WorldPosition();
            Rectangle r =
                KeptBoundsFromRenderers(*this, physics ? physics->customBounds.Get() : nullptr, nullptr, this, notMine);
            if (!std::isfinite(r.xMin()) || !std::isfinite(r.xMax()) || !std::isfinite(r.yMax()) ||
                (r.width == 0 && r.height == 0))
                r = Rectangle(p0.x, p0.y, 0, 0);
            // The limits are for the pivot, taken from how far the drawn bounds reach around it.
            // With the view's left edge at -10, the pivot at 2 and the bounds starting at 1.5, the
            // pivot may go to -9.5, where the drawn edge meets the view's.
            const float left = c.xMin() + (p0.x - r.xMin());
            const float right = c.xMax() - (r.xMax() - p0.x);
            const float top = c.yMax() - (r.yMax() - p0.y);
            // A thing wider than the view has left above right. std::clamp may not be given such
            // limits, while this form still gives a defined place.
            at.x = target.x < left ? left : std::min(target.x, right);
            // Downward the camera sets no limit, so the thing can be carried out of view below;
            // only -999 stops it.
            at.y = target.y < -999 ? -999 : std::min(target.y, top);
        }
        SetWorldPosition(at);
        // Smoothed with a half-life of one such frame at any frame rate.
        if (const float dt = Engine::DeltaTime(); dt > 0) {
            // The distance is the one really moved, so pushing against the view's edge adds no
            // speed. At 120 frames a second a step of 0.1 counts as 0.2 and is blended in with
            // weight 0.29; at 60 a step of 0.2 counts as 0.2 with weight 0.5. The guard on dt
            // prevents a division by zero.
            const Vec2 perFrame = (WorldPosition() - lastWorldPosition) * (FlickFrame / dt);
            mouseDelta = LerpTo(mouseDelta, perFrame, 1 - std::exp2(-dt / FlickFrame));
        }
        lastWorldPosition = WorldPosition();
    }
    UpdateSorting(index + bonusOrderWhenHeld, SpriteLayer::S_DRAGGABLE);
    // Under ObjectBottom the point sensed has the finger's x but the lower edge of the thing's
    // box. It is read after the move, so it belongs to this frame's position.
    const Vec2 q = checkSensitiveFrom == CheckSensitiveFrom::ObjectBottom ? Vec2{pos.x, GetObjectBottom()} : pos;
    Sense(q, target);
    RaiseIfHeard(OnPointerHold, Ref<MWBehaviour>(this), q);
    return true;
}

float MWDraggableObject::GetObjectBottom() {
    const Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>();
    return box ? box->GetBounds().Min().y : WorldPositionY();
}

void MWDraggableObject::Sense(Vec2 q, Vec2 target) {
    // Works in stages whose order matters: find the region and let inputs in front block it, raise
    // the region and hover events, see to the room arrow, and only then accept or refuse the
    // socket. A socket refused in the last stage has therefore still been entered or held as a
    // region.
    const Ref<MWPhysics> physics = Physics();
    if (!physics)
        return;
    RaycastPools::ColliderArray* hits = nullptr;
    auto borrowed = RaycastPools::Collider2DPool().Get(hits);
    const int n = physics->Cast(*hits, q);
    Ref<ISensitive> s = ISensitive::GetSensitive(*hits, n, [this](ISensitive& r) { return ShouldIgnoreSensitive(r); });

    physics->IsOverIInputs(q, inputsUnder);
    // Inputs that cannot stand in the region's way are removed only when there is a region.
    // Without one the whole list stays, and its first entry may become the current input.
    if (s)
        std::erase_if(inputsUnder,
                      [&](const Ref<IRequireOrderAndLayerUpdate>& i) { return !i || ShouldIgnoreInput(*s, *i); });
    Ref<IRequireOrderAndLayerUpdate> front = inputsUnder.empty() ? nullptr : inputsUnder.front();
    if (front && s) {
        // A region drawn within an input object under the point belongs to that object's inside: it is not sensed.
        const auto covers = [&](const Ref<IRequireOrderAndLayerUpdate>& i) {
            return Physics2DExtensions::IsInsideGameObject(s->Owner(), i->Owner());
        };
        const auto blocks = [&](const Ref<IRequireOrderAndLayerUpdate>& i) {
            auto* blocker = MWUtilities::FindInterface<ISensitiveBlocker>(i->Owner());
            return blocker && blocker->ShouldBlockSensitive(*s);
        };
        // The inputs left here are drawn in front of the region, yet that alone does not block it.
        // It is dropped only if it lies inside one of them or if one of them is a blocker that
        // refuses it.
        const bool blocked = std::any_of(inputsUnder.begin(), inputsUnder.end(), covers) ||
                             std::any_of(inputsUnder.begin(), inputsUnder.end(), blocks);
        if (blocked)
            s = {};
        else if (RenderUtilities::IsAInFront(*s->SortingGroup(), *front->SortingGroup()))
            front = {};
    }

    Ref<MWSocket> k;
    Ref<MWHovering> h;
    Ref<ISensitive> e;
    // A socket or hover region for which the thing has no tag leaves e empty, just as if nothing
    // were below. Regions of other kinds need no tag.
    if (s) {
        if (s->Kind() == SensitiveTarget::Socket) {
            auto* socket = static_cast<MWSocket*>(s.Get());
            if (HasSocketTag(socket->socketTag))
                k = Ref<MWSocket>(socket);
        } else if (s->Kind() == SensitiveTarget::Hover) {
            auto* hover = static_cast<MWHovering*>(s.Get());
            if (FindHoverTag(hover->hoverTag))
                h = Ref<MWHovering>(hover);
        } else {
            e = s;
        }
        if (k)
            e = k;
        else if (h)
            e = h;
    }

    // Handlers called below may change _currentSocketParent. The value from before is kept, and
    // each later write first checks that the member still equals it, so a socket set by a handler
    // is not overwritten.
    const Ref<MWSocket> s0 = _currentSocketParent;
    const Ref<MWBehaviour> me(this);
    bool heldOverRegion = false;
    const Ref<MWDraggableObject> self = AsDraggable();
    if (e && e != currentSensitive) {
        // The old region is left before the new one is entered, and currentSensitive changes in
        // between, so the hover time read during EnterRegion is the new region's.
        // currentHoverObject still names the old hover region, which the exit event needs; it is
        // replaced after all the branches.
        if (currentSensitive)
            currentSensitive->LeaveRegion(me, self, q);
        if (currentHoverObject)
            RaiseIfHeard(OnOverHoverExit, me, currentHoverObject);
        currentSensitive = e;
        e->EnterRegion(me, self, q);
        if (h)
            RaiseIfHeard(OnOverHoverEnter, me, h);
    } else if (!e && currentSensitive) {
        currentSensitive->LeaveRegion(me, self, q);
        if (currentHoverObject)
            RaiseIfHeard(OnOverHoverExit, me, currentHoverObject);
        currentSensitive = {};
    } else if (e) {
        e->HoldOverRegion(me, self, q);
        heldOverRegion = true;
        if (h)
            RaiseIfHeard(OnOverHoverHold, me, h);
    }
    currentHoverObject = h;

    CheckNavigator(*physics, q, target);

    // The veto is asked again although the search has already asked it, because region and hover
    // handlers have run since then. A socket that is refused or too full for the thing is treated
    // from here on as if none were there.
    if (k) {
        if (socketIgnoreInterogations.Invoke(k)) {
            k = {};
        } else {
            k->RemoveNulls();
            if (!k->IsFitting(static_cast<const MWPhysics&>(*physics)))
                k = {};
        }
    }
    if (k && k != s0) {
        if (s0) {
            RaiseIfHeard(OnOverSocketExit, me, s0);
            s0->LeaveRegion(me, self, q);
        }
        RaiseIfHeard(OnOverSocketEnter, me, k);
    } else if (k) {
        RaiseIfHeard(OnOverSocketHold, me, k);
        // The socket is the region (e is k), held above unless it was entered this frame: once a frame is all
        // it hears, or whatever counts its hold frames would count each twice.
        if (!heldOverRegion)
            k->HoldOverRegion(me, self, q);
    } else if (s0) {
        RaiseIfHeard(OnOverSocketExit, me, s0);
        s0->LeaveRegion(me, self, q);
        if (_currentSocketParent == s0)
            _currentSocketParent = {};
    }
    if (!k) {
        // The tag's storage is kept for the next socket the finger carries the thing over.
        if (_currentSocketTagParent) {
            _spareSocketTag = std::move(*_currentSocketTagParent);
            _currentSocketTagParent.reset();
        }
    } else if (!_currentSocketTagParent || _currentSocketTagParent->socketTag.name != k->socketTag.name ||
               !RefreshSocketTag(*_currentSocketTagParent)) {
        // As ContainsSocketTag gives it, written over the kept tag, whose name keeps its storage.
        if (!_currentSocketTagParent)
            _currentSocketTagParent = std::move(_spareSocketTag);
        // The name is written first because RefreshSocketTag searches by it. If the thing's list
        // lacks it, as with the implied trash can tag, the whole tag is built anew.
        _currentSocketTagParent->socketTag.name = k->socketTag.name;
        if (!RefreshSocketTag(*_currentSocketTagParent))
            _currentSocketTagParent = ContainsSocketTag(k->socketTag);
    }
    // Only a socket with a tag becomes the current one; without a tag the former socket is let go.
    if (_currentSocketTagParent) {
        if (_currentSocketParent == s0)
            _currentSocketParent = k;
    } else {
        if (s0)
            s0->LeaveRegion(me, self, q);
        if (_currentSocketParent == s0)
            _currentSocketParent = {};
    }

    // The front object counts as an input only if it is also an IInput; otherwise the holder is
    // emptied and nothing remains from the last frame.
    auto* input = front ? dynamic_cast<IInput*>(front.Get()) : nullptr;
    currentInputHolder = input ? Ref<Engine::Component>(front.Get()) : nullptr;
}

// Held over the same arrow for more than a second, the object takes the player to the arrow's room, and moves
// along with the camera so that it stays under the finger. The timer starts again after each second, whether or
// not the arrow or a veto let the room change.
void MWDraggableObject::CheckNavigator(MWPhysics& physics, Vec2 q, Vec2 target) {
    Ref<MWRoomNavigator> n;
    if (auto* input = dynamic_cast<Engine::Component*>(physics.IsOverIInput(q, SweepType::RaycastFromPivot)))
        n = input->Get<MWRoomNavigator>();
    // Going to another arrow, or off all of them, starts the count again, and the frame of the
    // change adds no time.
    if (n != lastNavigator) {
        timeOverNavigator = 0;
        lastNavigator = n;
        return;
    }
    if (!n)
        return;
    timeOverNavigator += Engine::DeltaTime();
    if (timeOverNavigator <= ChangeRoomTime)
        return;
    timeOverNavigator = 0;
    if (n->ignoreAutomaticRoomChange || roomIgnoreInterogations.Invoke(n->goToRoom))
        return;
    MWCameraManager* cameras = MWCameraManager::Instance.Get();
    MWCameraBounds* bounds = cameras ? cameras->CameraBounds() : nullptr;
    // The camera's shift is measured around the room change and added to the target. If it goes
    // from 0 to 20 while the target is at 3, the thing lands at 23, the same place on the screen.
    // Without camera bounds both readings are 0 and it goes to the target itself.
    const float before = bounds ? bounds->WorldPositionX() : 0;
    n->ChangeRoom(false, true);
    const float after = bounds ? bounds->WorldPositionX() : 0;
    SetWorldPosition({target.x + (after - before), target.y});
}

void MWDraggableObject::PointerDrag(Vec2 pos, Vec2 delta) {
    if (pos.y < 0 && InBottomMenu())
        return;
    const Ref<MWBehaviour> me(this);
    RaiseIfHeard(OnPointerDrag, me, pos);
    // The region, socket and hover object are those that the last Sense left; nothing is searched
    // for here.
    if (currentSensitive)
        currentSensitive->DragOverRegion(me, AsDraggable(), pos);
    if (_currentSocketParent)
        RaiseIfHeard(OnOverSocketDrag, me, _currentSocketParent);
    if (currentHoverObject)
        RaiseIfHeard(OnOverHoverDrag, me, currentHoverObject);
    // A finger that moves this far is dragging and not tapping. Setting the start of the tap far
    // back makes the next PointerHold lift the thing without waiting out the delay.
    if (delta.Magnitude() > 0.035f)
        tapStart = LongPast;
}

// --- Filters of the hold.

bool MWDraggableObject::ShouldIgnoreSensitive(ISensitive& region) {
    // Regions on the thing's own children travel with it and would always be under the finger, so
    // a doll could otherwise sense her own sockets.
    if (MWUtilities::IsChildOf(region, *this))
        return true;
    // A region's kind tells its class: sockets and hover regions are the only regions.
    switch (region.Kind()) {
    case SensitiveTarget::Socket:
        return ShouldIgnoreSocket(static_cast<MWSocket&>(region));
    case SensitiveTarget::Hover:
        return ShouldIgnoreHover(static_cast<MWHovering&>(region));
    default:
        return false;
    }
}

bool MWDraggableObject::ShouldIgnoreSocket(MWSocket& socket) {
    // The thing's tags and its own veto come first; the socket's veto is asked last and is given
    // the position as well, so it may depend on where the thing is.
    if (!HasSocketTag(socket.socketTag) || socketIgnoreInterogations.Invoke(Ref<MWSocket>(&socket)))
        return true;
    return socket.draggableIgnoreInterogations.Invoke(AsDraggable(), WorldPosition());
}

bool MWDraggableObject::ShouldIgnoreInput(ISensitive& region, IRequireOrderAndLayerUpdate& input) {
    // Names the inputs that cannot block a region: those below it, things sitting in a socket,
    // those not drawn in front of it, and those that share its parent. Both objects need a sorting
    // group, as the groups are used untested.
    if (MWUtilities::IsChildOf(input, region))
        return true;
    if (auto* d = dynamic_cast<MWDraggableObject*>(&input); d && d->HaveASocketParent())
        return true;
    if (!RenderUtilities::IsAInFront(*input.SortingGroup(), *region.SortingGroup()))
        return true;
    return CommonParent(region, input);
}

bool MWDraggableObject::CommonParent(ISensitive& region, IRequireOrderAndLayerUpdate& input) {
    // Looks only at the region's direct parent. A region at the top of the scene shares nothing
    // with an input.
    Engine::Transform* parent = region.GetTransform().Parent();
    return parent && MWUtilities::IsChildOf(input, parent->Owner().GetTransform());
}

// --- The lift animation.

Engine::Routine MWDraggableObject::YScaleAndRotate() {
    const Ref<MWSprites> s = Sprites();
    if (s) {
        const float fromRot = s->LocalRotation();
        float toRot = draggableRotation;
        const Vec2 from{1, 1};
        // draggableScale is a percentage: 15 gives 1.15. Growth starts from scale 1 whatever the
        // sprites have at the time, so the swelling of the bottom menu is not added to it.
        const float grown = 1 + draggableScale * 0.01f;
        const Vec2 to{grown, grown};
        float counter = 0;
        // The animation lasts 0.1 s and breaks off as soon as the thing is no longer carried. The
        // final values are then not written, as they would leave a released thing grown, but the
        // collider refit and OnEndRotation follow in both cases.
        while (isMoving && counter < 1) {
            counter = std::clamp(counter + Engine::DeltaTime() * 10, 0.f, 1.f);
            s->SetScale(LerpTo(from, to, counter));
            if (fromRot - toRot > 180)
                toRot -= 360;
            else if (fromRot - toRot < -180)
                toRot += 360;
            s->SetLocalRotation(fromRot + counter * ShorterTurn(fromRot, toRot));
            co_await Engine::NextFrame();
        }
        if (isMoving) {
            s->SetScale(to);
            s->SetLocalRotation(toRot);
        }
        RefitDragCollider();
    }
    RaiseIfHeard(OnEndRotation, Ref<MWBehaviour>(this));
    // Lift starts a new animation only when this handle is empty, so it has to be cleared at the
    // end.
    scaleAndRotateCorutine = {};
}

// --- Simulated events.

#define MW_SIMULATE(Name, Event, Arg, Check)                                                                           \
    void MWDraggableObject::Name(MWDraggableObject& d, Ref<MWBehaviour> sender, Arg a) {                               \
        if ((!(Check) || !d.IsDestroyed()))                                                                            \
            RaiseIfHeard(d.Event, sender, a);                                                                          \
    }
// These raise the event for its listeners only; the thing's own state stays as it is. The last
// argument tells whether a destroyed thing keeps silent: with true it raises nothing, with false,
// as for the hold, the event goes out regardless.
MW_SIMULATE(SimulateOnPointerHold, OnPointerHold, Vec2, false)
MW_SIMULATE(SimulateOnPointerDrag, OnPointerDrag, Vec2, true)
MW_SIMULATE(SimulateOnTapped, OnTapped, Vec2, true)
MW_SIMULATE(SimulateOnOverSocketDrag, OnOverSocketDrag, Ref<MWSocket>, true)
MW_SIMULATE(SimulateOnOverSocketHold, OnOverSocketHold, Ref<MWSocket>, true)
MW_SIMULATE(SimulateOnOverSocketExit, OnOverSocketExit, Ref<MWSocket>, true)
MW_SIMULATE(SimulateOnOverSocketUp, OnOverSocketUp, Ref<MWSocket>, true)
MW_SIMULATE(SimulateOnOverSocketRecieve, OnOverSocketRecieve, Ref<MWSocket>, true)
MW_SIMULATE(SimulateOnRemovedFromSocket, OnRemovedFromSocket, Ref<MWSocket>, true)
MW_SIMULATE(SimulateOnOverHoverEnter, OnOverHoverEnter, Ref<MWHovering>, true)
MW_SIMULATE(SimulateOnOverHoverExit, OnOverHoverExit, Ref<MWHovering>, true)
MW_SIMULATE(SimulateOnOverHoverHold, OnOverHoverHold, Ref<MWHovering>, true)
MW_SIMULATE(SimulateOnOverHoverDrag, OnOverHoverDrag, Ref<MWHovering>, true)
MW_SIMULATE(SimulateOnOverHoverUp, OnOverHoverUp, Ref<MWHovering>, true)
MW_SIMULATE(SimulateOnGroundPlaced, OnGroundPlaced, Ref<Engine::Collider2D>, true)
#undef MW_SIMULATE

void MWDraggableObject::SimulateOnPointerDown(MWDraggableObject& d, Ref<MWBehaviour> sender, Vec2 pos) {
    // As in a real lift, the state machine hears of the press after the listeners, but the thing
    // is not lifted and isMoving does not change.
    RaiseIfHeard(d.OnPointerDown, sender, pos);
    d.SendToMachine("OnPointerDown");
}
void MWDraggableObject::SimulateOnPointerUp(MWDraggableObject& d, Ref<MWBehaviour> sender, Vec2 pos) {
    RaiseIfHeard(d.OnPointerUp, sender, pos);
    d.SendToMachine("OnPointerUp");
}
void MWDraggableObject::SimulateOnEndRotation(MWDraggableObject& d, Ref<MWBehaviour> sender) {
    if (!d.IsDestroyed())
        RaiseIfHeard(d.OnEndRotation, sender);
}
void MWDraggableObject::SimulateOnEndResetRotation(MWDraggableObject& d, Ref<MWBehaviour> sender) {
    if (!d.IsDestroyed())
        RaiseIfHeard(d.OnEndResetRotation, sender);
}
void MWDraggableObject::SimulateOnAir(MWDraggableObject& d, Ref<MWBehaviour> sender) {
    if (!d.IsDestroyed())
        RaiseIfHeard(d.OnAir, sender);
}
void MWDraggableObject::SimulateOnOverSocketEnter(MWDraggableObject& d, Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // The sender passed in is not used: listeners hear the thing itself as the sender, as they do
    // when Sense raises the event.
    if (!d.IsDestroyed())
        RaiseIfHeard(d.OnOverSocketEnter, Ref<MWBehaviour>(&d), socket);
}
void MWDraggableObject::SimulateOnGroundDroped(MWDraggableObject& d, Ref<MWBehaviour> sender,
                                               const Engine::Collision2D& c) {
    if (!d.IsDestroyed())
        RaiseIfHeard(d.OnGroundDroped, sender, c);
}

// --- What the pool manager and DestroyMe ask.

Engine::Transform* MWDraggableObject::SpritesTransform() {
    const Ref<MWSprites> s = Sprites();
    return s ? &s->GetTransform() : nullptr;
}

bool MWDraggableObject::Touchable() const {
    // Touchable means that the drag collider exists and is enabled. Without one, SetTouchable does
    // nothing and the answer stays false.
    const Ref<MWPhysics> p = Physics();
    const Ref<Engine::Collider2D> c = p ? p->DraggableCollider() : nullptr;
    return c && c->Enabled();
}

void MWDraggableObject::SetTouchable(bool touchable) {
    const Ref<MWPhysics> p = Physics();
    if (const Ref<Engine::Collider2D> c = p ? p->DraggableCollider() : nullptr)
        c->SetEnabled(touchable);
}

void MWDraggableObject::AfterPopBack() {
    if (const Ref<MWPhysics> p = Physics()) {
        RefitDragCollider();
        p->UpdateSupportCollider();
        p->IgnoreColliders();
    }
}

void MWDraggableObject::ReleaseBeforeDestroy() {
    // Takes the thing out of the socket and the camera manager's hands, which would otherwise go
    // on dealing with a thing about to go, and ends its fall. The local reference keeps the socket
    // alive during Remove.
    if (const Ref<MWSocket> socket = _currentSocketParent)
        socket->Remove(*this);
    if (MWCameraManager* cameras = MWCameraManager::Instance.Get())
        cameras->DropDraggable(*this);
    StopFalling();
}

MW_ENUM(MWDraggableObject::CheckSensitiveFrom, ObjectBottom, MousePos);
MW_REGISTER(MWDraggableObject::Pointer, Engine::NoBase) {
    type.Fields<&MWDraggableObject::Pointer::sound, &MWDraggableObject::Pointer::volume>("sound", "volume");
}
MW_REGISTER(MWDraggableObject, IRequireOrderAndLayerUpdate) {
    using D = MWDraggableObject;
    // Members and names are paired by position, so a new field must take the same place in both
    // lists. The start position and start socket are among them, and WhenCreated keeps them when
    // they are already set.
    type.Fields<&D::draggableOffset, &D::draggableScale, &D::draggableRotation, &D::defaultRotation,
                &D::checkSensitiveFrom, &D::recalcCollider, &D::dropSound, &D::dropPitch, &D::pointerDown,
                &D::pointerHold, &D::pointerUp, &D::socketTags, &D::hoverTags, &D::startXPos, &D::startYPos,
                &D::startSocket, &D::lockPosition, &D::dropSoundVolume, &D::canBeDestroyed, &D::bonusOrderWhenHeld,
                &D::ignoreBounce>("draggableOffset", "draggableScale", "draggableRotation", "defaultRotation",
                                  "checkSensitiveFrom", "recalcCollider", "dropSound", "dropPitch", "pointerDown",
                                  "pointerHold", "pointerUp", "socketTags", "hoverTags", "startXPos", "startYPos",
                                  "startSocket", "lockPosition", "dropSoundVolume", "canBeDestroyed",
                                  "bonusOrderWhenHeld", "ignoreBounce");
}

} // namespace Mirrowen::Core
