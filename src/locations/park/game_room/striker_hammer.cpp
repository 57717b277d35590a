/*
 * Turns pointer and socket callbacks into the hammer's states and makes the hose follow it.
 * Passing over a socket stores it in hitSocket; the release reads it through Hit(), which puts the
 * hammer there and starts the swing, or else Reset() drops it. The hit and the return to the hook
 * each run on their own timer. The box corners read at start are shared: the hammer and the hose's
 * end are both clamped to them.
 */
#include "locations/park/game_room/striker_hammer.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

// --- The hammer.

void MWCBrisko1HammerGameHammer::WhenStarted() {
    draggable = GetInChildren<MWDraggableObject>(true);
    // The markers are read once, so moving them later does not move the box; a missing one leaves
    // the stored corner as it is.
    if (limit_left) {
        const Vec3 p = limit_left->Position();
        limit_left_position = {p.x, p.y};
    }
    if (limit_right) {
        const Vec3 p = limit_right->Position();
        limit_right_position = {p.x, p.y};
    }
    hitSocket = nullptr;
}

void MWCBrisko1HammerGameHammer::EachFrame() {
    const Vec3 p = GetTransform().Position();
    // std::clamp needs a lower bound no greater than its upper one, which std::max guarantees:
    // corners at x 5 and 3 give the range 5 to 5.
    const Vec3 kept{std::clamp(p.x, limit_left_position.x, std::max(limit_left_position.x, limit_right_position.x)),
                    std::clamp(p.y, limit_left_position.y, std::max(limit_left_position.y, limit_right_position.y)),
                    p.z};
    if (kept.x != p.x || kept.y != p.y)
        GetTransform().SetPosition(kept);
}

bool MWCBrisko1HammerGameHammer::IsOutOfLimits() const {
    const Vec3 p = GetTransform().Position();
    return p.x < limit_left_position.x || p.x > limit_right_position.x || p.y < limit_left_position.y ||
           p.y > limit_right_position.y;
}

void MWCBrisko1HammerGameHammer::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    hitSocket = nullptr;
    // A hammer caught in mid-swing must not land its hit, so the tween and the pending timer are
    // both stopped.
    StopHitAnimation();
    onTakeHammer.Raise();
}

void MWCBrisko1HammerGameHammer::OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWInteractive::OnOverSocketEnter(sender, socket);
    hitSocket = socket;
    SetDraggableRotation(overHitareaRotation);
    PlayOnce(*this, prepareSound);
}

void MWCBrisko1HammerGameHammer::OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWInteractive::OnOverSocketExit(sender, socket);
    // A release over the place leaves it too, just before the hammer's release: the hammer was let go there.
    if (draggable && !draggable->IsMoving())
        return;
    // Carried away while still held, the hammer forgets the pad, or a later release elsewhere
    // would count as a hit.
    hitSocket = nullptr;
    SetDraggableRotation(defaultRotation);
}

void MWCBrisko1HammerGameHammer::OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerUp(sender, position);
    if (!Hit())
        Reset();
    // Cleared only after Hit() has read it, so the next hit needs a new pass over a socket.
    hitSocket = nullptr;
}

void MWCBrisko1HammerGameHammer::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWInteractive::OnOverSocketRecieve(sender, socket);
    if (draggable)
        if (Ref<Core::MWPhysics> physics = draggable->Physics())
            physics->SetSimulated(true);
}

// The place it was let go over is emptied and takes the hammer, which swings.
bool MWCBrisko1HammerGameHammer::Hit() {
    if (!hitSocket || !draggable)
        return false;
    Ref<MWSocket> socket = hitSocket;
    // Counting down keeps the unvisited indices valid when Discard shortens the list: three things
    // are visited as 2, 1, 0, and an empty socket skips the loop.
    for (int i = socket->Count(); i-- > 0;)
        if (Ref<MWDraggableObject> inside = socket->GetDraggableAtIndex(i); inside && inside != draggable)
            socket->Discard(*inside);
    if (!socket->Contains(*draggable))
        socket->Receive(*draggable);
    StartHitAnimation();
    return true;
}

void MWCBrisko1HammerGameHammer::StartHitAnimation() {
    GetTransform().SetLocalEulerAngles(hitRotateFrom);
    Tween::Turn(*this, hitRotateTo, hitTime).Local().Ease(easetype).Name(HIT_TWEEN);
    // hitTriggerDelay is a share, not seconds: with hitTime 2 and a share of 0.75 the hit lands
    // after 1.5 s, while the tween runs on to 2 s.
    hitLands = After(*this, hitTime * hitTriggerDelay, &MWCBrisko1HammerGameHammer::TriggerHitEvent);
}

void MWCBrisko1HammerGameHammer::StopHitAnimation() {
    Tween::Stop(*this, HIT_TWEEN);
    hitLands.Cancel();
}

void MWCBrisko1HammerGameHammer::TriggerHitEvent() {
    PlayOnce(*this, hitSound);
    onHitHammer.Raise();
}

void MWCBrisko1HammerGameHammer::SetDraggableRotation(float degrees) {
    if (!draggable)
        return;
    // Only the sprites are tilted, and the angle is set rather than added, so repeated calls do
    // not build up.
    if (Ref<MWSprites> sprites = draggable->Sprites())
        sprites->GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

// A save finds the hammer on its shelf: one that closes the game leaves no moment for the return.
void MWCBrisko1HammerGameHammer::WhenSaving() {
    // Reset() only schedules the return, so AddToPlace() is also called directly; a save therefore
    // raises onResetHammer too.
    Reset();
    AddToPlace();
}

// Dropped from the finger, and back on its hook a moment later.
void MWCBrisko1HammerGameHammer::Reset() {
    if (draggable)
        if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
            cameras->DropDraggable(*draggable);
    backToPlace = After(*this, BACK_TO_PLACE_AFTER, &MWCBrisko1HammerGameHammer::AddToPlace);
    // Raised at the drop, before the timer has handed the hammer to its hook.
    onResetHammer.Raise();
}

void MWCBrisko1HammerGameHammer::AddToPlace() {
    if (defaultPlace && draggable)
        defaultPlace->Receive(*draggable);
}

// --- The hose.

Ref<MWCBrisko1HammerGameHammer> MWCBrisko1HammerGameHose::hammer() {
    // Looked up on first need and then kept; while the end has no hammer, the search is repeated
    // on each call.
    if (!_hammer && end)
        _hammer = end->Get<MWCBrisko1HammerGameHammer>();
    return _hammer;
}

void MWCBrisko1HammerGameHose::WhenEnabled() {
    // EachFrame() acts only when the end has moved, so the rope is laid once here for an end at
    // rest.
    FollowEnd();
}

void MWCBrisko1HammerGameHose::EachFrame() {
    if (!end)
        return;
    const Vec3 at = end->GetTransform().Position();
    if (at.x != oldPos.x || at.y != oldPos.y)
        FollowEnd();
    oldPos = at;
}

void MWCBrisko1HammerGameHose::FollowEnd() {
    if (!end)
        return;
    const Vec3 at = end->GetTransform().Position();
    const Vec3 self = GetTransform().Position();
    // MoveRope() takes the end relative to the hose, not as a world position.
    MoveRope({at.x - self.x, at.y - self.y});
}

// The hose's end stays inside the hammer's box.
void MWCBrisko1HammerGameHose::MoveRope(Vec2 endpos) {
    const Vec3 self = GetTransform().Position();
    posX = endpos.x;
    posY = endpos.y;
    if (Ref<MWCBrisko1HammerGameHammer> h = hammer()) {
        // The corners are world positions, so the hose's own is subtracted: with the hose at x 5
        // and a box from 2 to 8, the offset is kept between -3 and 3.
        posX = std::clamp(endpos.x, h->limit_left_position.x - self.x,
                          std::max(h->limit_left_position.x, h->limit_right_position.x) - self.x);
        posY = std::clamp(endpos.y, h->limit_left_position.y - self.y,
                          std::max(h->limit_left_position.y, h->limit_right_position.y) - self.y);
    }
    MWEHose::MoveRope({posX + endOffset.x, posY + endOffset.y});
}

MW_REGISTER(MWCBrisko1HammerGameHammer, MWInteractive) {
    using H = MWCBrisko1HammerGameHammer;
    MW_FIELDS(H, defaultPlace, limit_left, limit_right, defaultRotation, overHitareaRotation, hitRotateFrom,
              hitRotateTo, hitTime, easetype, hitTriggerDelay, prepareSound, hitSound, limit_left_position,
              limit_right_position);
    type.Operation<&H::TriggerHitEvent>("TriggerHitEvent");
    type.Operation<&H::AddToPlace>("AddToPlace");
    type.Operation<&H::Reset>("Reset");
}
MW_COMPONENT(MWCBrisko1HammerGameHose, Extensions::MWEHose, endOffset, counter, oldPos, posX, posY);

} // namespace Mirrowen::Locations
