/*
 * Turns who stands at the table, what they hold and which halves are folded into a closed chain of
 * points, and flies a ball along it. The ends watch their doll, her hands and her visibility, the
 * halves watch their folding, and these changes lead to SetPath, which drops the running rally,
 * picks the chain and starts a single routine on it. The landing points are shared scene
 * transforms: the rally shifts them for variety and puts them back to the world positions that the
 * ends and halves noted when they started.
 */
#include "locations/beach/beach/ping_pong_table.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/characters/doll_place_marker.hpp"
#include "extensions/toys/ping_pong_racket.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEPingPongRacket;

namespace {

Vec3 Flat(Vec3 p) {
    return {p.x, p.y, 0};
}

// Quadratic curve: t = 0 gives a, t = 1 gives b, and control only pulls the curve towards itself.
// With control raised by h over the midpoint, t = 0.5 adds 2 * 0.5 * 0.5 * h, so the ball peaks at
// half of h over the straight line.
Vec3 Bezier(Vec3 a, Vec3 control, Vec3 b, float t) {
    const float u = 1 - t;
    return a * (u * u) + control * (2 * u * t) + b * (t * t);
}

// A null racket gives a null point, on which SetPath gives up the whole chain; a racket with no
// middle set is played at its own transform.
Ref<Engine::Transform> MiddleOf(const Ref<MWEPingPongRacket>& racket) {
    if (!racket)
        return {};
    return racket->middle ? racket->middle : Ref<Engine::Transform>(&racket->GetTransform());
}

} // namespace

// --- The table.

void MWCPingPongTable::WhenStarted() {
    if (ballSound) {
        ac = BorrowSound(*this, ballSound, {.keep = true, .at = this});
        if (ac) {
            ac->SetLockZToCamera(true);
            ac->SetLoop(false);
        }
    }
}

Ref<MWCPingPongTableSocket> MWCPingPongTable::OtherEnd(const MWCPingPongTableSocket& end) const {
    return leftSocket.Get() == &end ? rightSocket : leftSocket;
}

// A table that is not foldable never counts as folded, whatever its halves say, and neither does a
// missing half.
bool MWCPingPongTable::Folded(const Ref<MWCPingPongTableSide>& side) const {
    return foldable && side && side->closed;
}

// Both ends' rackets and both folds choose the chain. Rackets at both ends with both halves open
// give a five-point rally; one end's rackets alone give a hand-to-hand or single-racket bounce; a
// single folded half turns the game into wall play for the doll on the open side. Two folded
// halves, or no racket on the open side, leave the chain empty and so no ball.
void MWCPingPongTable::SetPath(Ref<MWCPingPongTableSocket> s) {
    StopPlaying();
    pointsList.clear();
    if (!s)
        return;
    Ref<MWCPingPongTableSocket> o = OtherEnd(*s);
    // Only this end is counted afresh; the other is taken as last counted. An end whose doll
    // turned invisible has emptied its list, and a recount here would bring her rackets back into
    // the game.
    const auto& mine = s->GetRacketsInSocket();
    const std::vector<Ref<MWEPingPongRacket>> none;
    const auto& theirs = o ? o->rackets : none;
    Ref<MWCPingPongTableSide> ts, to;
    if (foldable) {
        ts = leftSide && leftSide->thisSideSocket == s ? leftSide : rightSide;
        to = ts == leftSide ? rightSide : leftSide;
    }
    const bool sFolded = Folded(ts), oFolded = Folded(to);
    const Ref<Engine::Transform> sideS = s->socketSidePoint, sideO = o ? o->socketSidePoint : nullptr;
    // A chain with a point missing is refused whole: pointsList stays as cleared above and
    // PlayPingPong makes no ball, rather than a rally that breaks off midway.
    auto path = [this](std::initializer_list<Ref<Engine::Transform>> points) {
        for (const Ref<Engine::Transform>& p : points)
            if (!p)
                return;
        pointsList.assign(points.begin(), points.end());
    };
    // One doll with both hands: from hand to hand; with one racket: on the racket.
    auto alone = [&](const std::vector<Ref<MWEPingPongRacket>>& held) {
        if (held.size() == 2)
            path({MiddleOf(held[0]), MiddleOf(held[1]), MiddleOf(held[0])});
        else
            path({MiddleOf(held[0])});
    };
    auto wall = [&](const Ref<MWEPingPongRacket>& racket, Ref<Engine::Transform> ownSide,
                    Ref<MWCPingPongTableSide> wallSide) {
        path({MiddleOf(racket), ownSide, wallSide ? wallSide->closedPoint : nullptr, ownSide, MiddleOf(racket)});
    };
    if (!mine.empty()) {
        if (!sFolded && !oFolded) {
            // Each doll plays with the first racket counted for her, even if she holds two. The
            // ball touches the far half before it reaches the other racket, hence sideO comes
            // before theirs[0].
            if (!theirs.empty())
                path({MiddleOf(mine[0]), sideO, MiddleOf(theirs[0]), sideS, MiddleOf(mine[0])});
            else
                alone(mine);
        } else if (!sFolded && oFolded) {
            wall(mine[0], sideS, to);
        } else if (sFolded && !oFolded && !theirs.empty()) {
            wall(theirs[0], sideO, ts);
        }
    } else if (!theirs.empty() && !oFolded) {
        if (!sFolded)
            alone(theirs);
        else
            wall(theirs[0], sideO, ts);
    }
    PlayPingPong();
}

// Expects SetPath to have stopped the former rally: ball is simply overwritten here, and
// StopPlaying could no longer reach an old one left in the scene.
void MWCPingPongTable::PlayPingPong() {
    counter = 0;
    if (pointsList.empty() || !ballTemplate)
        return;
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(*ballTemplate);
    if (!made)
        return;
    made->SetActive(true);
    made->SetName(BALL_NAME);
    made->GetTransform().SetPosition(Flat(pointsList.front()->Position()));
    made->GetTransform().SetRotation(Engine::Quat::Identity());
    if (Ref<Engine::SpriteRenderer> sprite = made->GetInChildren<Engine::SpriteRenderer>(true))
        sprite->SetSortingLayerName("S_INTERACTIVE");
    ball = Ref<Engine::SceneObject>(made);
    rally.Restart(this, Rally());
    if (pointsList.size() > 1)
        OnPingPongStart.Raise(Ref<MWBehaviour>(this));
}

// One routine for the whole rally, segment after segment, so that stopping it stops the ball at once.
Routine MWCPingPongTable::Rally() {
    for (;;) {
        if (pointsList.empty() || !ball)
            co_return;
        // A lone point is both start and end, so the ball goes straight up and comes back, and the
        // counter stays at 0.
        const bool alone = pointsList.size() < 2;
        // With five points the counter runs 0, 1, 2, 3 and then 0 again, so counter + 1 is at most
        // 4 and stays within the list.
        Ref<Engine::Transform> start = pointsList[counter];
        Ref<Engine::Transform> end = alone ? start : pointsList[counter + 1];
        if (!start || !end)
            co_return;
        // YBounce: an arc from start to end, raised by ballHeight over its middle.
        RandomizePoint(*end);
        const Vec3 p0 = ball->GetTransform().Position();
        if (ac) {
            ac->SetPitch(Engine::GameRandom().Range(0.9f, 1.1f));
            ac->Play();
        }
        for (float t = 0;;) {
            if (!ball || !start || !end)
                co_return;
            // Both ends are read again on each frame, so the arc follows a racket that moves
            // during the flight.
            const Vec3 a = Flat(start->Position()), b = Flat(end->Position());
            const Vec3 control = (a + b) * 0.5f + Vec3{0, static_cast<float>(ballHeight), 0};
            Engine::Transform& at = ball->GetTransform();
            at.SetPosition(Flat(Bezier(a, control, b, t)));
            if (!alone)
                at.SetEulerAngles({0, 0, at.Position().x > p0.x ? 90.f : -90.f});
            if (t >= 1)
                break;
            // Progress is clipped to 1, so the last step lands exactly on the end. At ballSpeed 1
            // a segment takes 1 / 2 = 0.5 seconds. Since t starts at 0, each segment waits for at
            // least one frame, which keeps the endless outer loop from running without a pause.
            t = std::min(1.f, t + Engine::DeltaTime() * static_cast<float>(ballSpeed) * 2);
            co_await NextFrame();
        }
        // Only now, since the arc read the start's shifted place on each frame; put back earlier,
        // the ball would jump away from where it had landed.
        ResetPoint(*start);
        // YNextBounce: the last point is the first, so the rally goes round for ever.
        if (!alone)
            counter = counter + 1 < static_cast<int>(pointsList.size()) - 1 ? counter + 1 : 0;
    }
}

// Points are told apart by identity, not by place, and home is written only when the answer is
// true. A point that matches neither this nor IsClosedPoint, such as a racket's middle, is left
// alone by RandomizePoint and ResetPoint.
bool MWCPingPongTable::IsSidePoint(const Engine::Transform& point, Vec2& home) const {
    for (const Ref<MWCPingPongTableSocket>& end : {leftSocket, rightSocket})
        if (end && end->socketSidePoint.Get() == &point) {
            home = end->defaultPointPosition;
            return true;
        }
    return false;
}

bool MWCPingPongTable::IsClosedPoint(const Engine::Transform& point, Vec2& home) const {
    if (!foldable)
        return false;
    for (const Ref<MWCPingPongTableSide>& side : {leftSide, rightSide})
        if (side && side->closedPoint.Get() == &point) {
            home = side->defaultPointPosition;
            return true;
        }
    return false;
}

// A side point moves up to SIDE_SPREAD either way along x. The folded half's point moves along y
// by half the shift noted when a side point was last reset: home x 2 and a landing at 2.3 give a
// shift of -0.3, and the next hit on the wall is 0.15 lower. Until a first reset the shift is 0.
void MWCPingPongTable::RandomizePoint(Engine::Transform& point) {
    Vec2 home;
    const Vec3 p = point.Position();
    if (IsSidePoint(point, home))
        point.SetPosition({p.x + Engine::GameRandom().Range(-SIDE_SPREAD, SIDE_SPREAD), p.y, 0});
    else if (IsClosedPoint(point, home))
        point.SetPosition({p.x, p.y + shift * 0.5f, 0});
}

void MWCPingPongTable::ResetPoint(Engine::Transform& point) {
    Vec2 home;
    if (IsSidePoint(point, home)) {
        // Noted before the point goes home, or the difference would be 0.
        shift = home.x - point.Position().x;
        point.SetPosition({home.x, home.y, 0});
    } else if (IsClosedPoint(point, home)) {
        point.SetPosition({home.x, home.y, 0});
    }
}

// Without a ball there is no rally to stop, as Rally ends by itself once the ball is gone.
// pointsList and counter keep their last values until the next SetPath.
void MWCPingPongTable::StopPlaying() {
    if (!ball)
        return;
    rally.Stop();
    Engine::Destroy(*ball);
    ball = {};
}

MW_REGISTER(MWCPingPongTable, MWBehaviour) {
    MW_FIELDS(MWCPingPongTable, foldable, ballSound, ballSpeed, ballHeight, leftSocket, rightSocket, ballTemplate,
              leftSide, rightSide)
    type.Operation<&MWCPingPongTable::StopPlaying>("StopPlaying");
}

// --- An end.

void MWCPingPongTableSocket::WhenStarted() {
    if (socketSidePoint) {
        const Vec3 p = socketSidePoint->Position();
        defaultPointPosition = {p.x, p.y};
    }
    table = GetInParent<MWCPingPongTable>(true);
    socket->OnReceivedObject.Add<&MWCPingPongTableSocket::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCPingPongTableSocket::HandleRemoved>(this);
    socket->OnDraggableEnterOverMe.Add<&MWCPingPongTableSocket::ShowPlaceholder>(this);
    socket->OnDraggableExitOverMe.Add<&MWCPingPongTableSocket::HidePlaceholder>(this);
    // A doll the room put here, as a load does: she plays as soon as the room stands.
    for (const Ref<MWDraggableObject>& d : socket->DraggablesList())
        if (d && d->Get<Extensions::MWECharacterController>()) {
            // Goes through the same handler as an arrival, so her events are subscribed too. If
            // the socket announces her again later, the handler sees the same doll and adds
            // nothing twice.
            HandleReceived(d);
            break;
        }
}

// Searches everything below the socket's object and keeps the rackets whose current socket is
// tagged as a hand; a racket stowed elsewhere on the doll does not play. The result is the member
// list itself, so the next call or an emptying changes it under the caller's reference.
const std::vector<Ref<MWEPingPongRacket>>& MWCPingPongTableSocket::GetRacketsInSocket() {
    rackets.clear();
    for (const Ref<MWEPingPongRacket>& racket : socket->Owner().GetAllInChildren<MWEPingPongRacket>(true)) {
        Ref<MWDraggableObject> d = racket->Get<MWDraggableObject>();
        Ref<MWSocket> in = d ? d->CurrentSocketParent() : nullptr;
        if (in && (in->socketTag.name == LEFT_HAND || in->socketTag.name == RIGHT_HAND))
            rackets.push_back(racket);
    }
    return rackets;
}

bool MWCPingPongTableSocket::CharacterVisible() const {
    if (!character)
        return false;
    Ref<Extensions::MWEVisibility> marker = character->PlaceMarker();
    return marker && marker->isVisibleStatus == Extensions::MWEVisibility::VisibleStatus::Visible;
}

void MWCPingPongTableSocket::Rebuild() {
    if (table)
        table->SetPath(Ref<MWCPingPongTableSocket>(this));
}

// Adds or takes away the same set of handlers, so a call with true needs its call with false while
// character still names that doll.
void MWCPingPongTableSocket::Listen(bool listen) {
    if (!character)
        return;
    auto& c = *character;
    if (listen) {
        c.OnBecameInvisible.Add<&MWCPingPongTableSocket::HandleBecameInvisible>(this);
        c.OnBecameVisible.Add<&MWCPingPongTableSocket::HandleBecameVisible>(this);
    } else {
        c.OnBecameInvisible.Remove<&MWCPingPongTableSocket::HandleBecameInvisible>(this);
        c.OnBecameVisible.Remove<&MWCPingPongTableSocket::HandleBecameVisible>(this);
    }
    for (const Ref<MWSocket>& hand : {c.socketData.leftHand, c.socketData.rightHand}) {
        if (!hand)
            continue;
        if (listen) {
            hand->OnReceivedObject.Add<&MWCPingPongTableSocket::HandleHands>(this);
            hand->OnRemovedObject.Add<&MWCPingPongTableSocket::HandleHands>(this);
        } else {
            hand->OnReceivedObject.Remove<&MWCPingPongTableSocket::HandleHands>(this);
            hand->OnRemovedObject.Remove<&MWCPingPongTableSocket::HandleHands>(this);
        }
    }
}

void MWCPingPongTableSocket::HandleReceived(Ref<MWDraggableObject> object) {
    HidePlaceholder();
    Ref<Extensions::MWECharacterController> doll = object->Get<Extensions::MWECharacterController>();
    if (!doll)
        return;
    // The same doll arriving again keeps her handlers. For another doll the former one's are
    // removed first, since Listen works on character.
    if (doll != character) {
        Listen(false);
        character = doll;
        Listen(true);
    }
    Rebuild();
}

void MWCPingPongTableSocket::HandleRemoved(Ref<MWDraggableObject> object) {
    if (!character || object->Get<Extensions::MWECharacterController>() != character)
        return;
    // Before character is cleared: Listen does nothing without a doll, and her events would go on
    // reaching this end.
    Listen(false);
    character = {};
    Rebuild();
}

void MWCPingPongTableSocket::HandleHands() {
    Rebuild();
}

void MWCPingPongTableSocket::HandleBecameVisible() {
    Rebuild();
}

// Not a Rebuild, which would count the hidden doll's rackets again. The list is emptied first
// because SetPath for the other end reads it as last counted; a visible doll there then plays on
// alone.
void MWCPingPongTableSocket::HandleBecameInvisible() {
    rackets.clear();
    if (!table)
        return;
    table->StopPlaying();
    Ref<MWCPingPongTableSocket> other = table->OtherEnd(*this);
    if (other && other->CharacterVisible())
        table->SetPath(other);
}

void MWCPingPongTableSocket::ShowPlaceholder() {
    if (placeholder)
        placeholder->SetActive(true);
}

void MWCPingPongTableSocket::HidePlaceholder() {
    if (placeholder)
        placeholder->SetActive(false);
}

// Takes the ball out of the scene so that it is not saved with it; WhenLoaded counts the rackets
// anew and starts a fresh rally.
void MWCPingPongTableSocket::WhenSaving() {
    rackets.clear();
    if (table)
        table->StopPlaying();
}

void MWCPingPongTableSocket::WhenLoaded() {
    Rebuild();
}

MW_COMPONENT(MWCPingPongTableSocket, MWBehaviour, socketSidePoint, placeholder);

// --- A half.

void MWCPingPongTableSide::WhenStarted() {
    if (closedPoint) {
        const Vec3 p = closedPoint->Position();
        defaultPointPosition = {p.x, p.y};
    }
    table = GetInParent<MWCPingPongTable>(true);
    rightSideSortingGroup = Get<Engine::SortingGroup>();
    anim = GetInChildren<Extensions::MWEClickObjectAnimation>(true);
    // Folded means the animation stands on the last of several frames: with 5 frames, index 4. A
    // single frame is also the last one, hence the check on the size. This overrides the stored
    // flag, which stands only when there is no animation.
    if (anim) {
        clickable = anim->Get<MWClickableObject>();
        anim->onEndAnimReached.Add<&MWCPingPongTableSide::HandleClosed>(this);
        anim->onStartAnimReached.Add<&MWCPingPongTableSide::HandleOpened>(this);
        // A half saved folded stays folded.
        closed = !anim->objects.empty() && anim->index == static_cast<int>(anim->objects.size()) - 1 &&
                 anim->objects.size() > 1;
    }
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPingPongTableSide::HandleOnPointerDown>(this);
}

bool MWCPingPongTableSide::IsRight() const {
    return table && table->rightSide.Get() == this;
}

void MWCPingPongTableSide::SetOrderByNet(int by) {
    if (rightSideSortingGroup && net)
        rightSideSortingGroup->SetSortingOrder(net->SortingOrder() + by);
}

// The flag is set before SetPath, which reads it through Folded to choose between open play and
// the wall.
void MWCPingPongTableSide::HandleClosed() {
    closed = true;
    if (table)
        table->SetPath(thisSideSocket);
}

void MWCPingPongTableSide::HandleOpened() {
    closed = false;
    if (IsRight())
        SetOrderByNet(-1); // behind the net again
    if (table)
        table->SetPath(thisSideSocket);
}

// Only the drawing order changes here; the flag waits for the animation to reach its end. A half
// that is already folded stays in front of the net until HandleOpened puts it behind.
void MWCPingPongTableSide::HandleOnPointerDown() {
    // In front of the net while it folds up.
    if (IsRight() && !closed)
        SetOrderByNet(1);
}

MW_COMPONENT(MWCPingPongTableSide, MWBehaviour, closed, closedPoint, net, thisSideSocket, otherSide);

} // namespace Mirrowen::Locations
