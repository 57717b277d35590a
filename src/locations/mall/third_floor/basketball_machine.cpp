/*
 * Runs the machine as routines on two tracks: the button, cover and clock on one, the balls on the
 * other. ReceiveBall starts Throw, whose end goes to Judge, and Judge sends the ball on through
 * Snap or straight into Fall. Follow keeps one routine per ball in moving, so that a new step
 * replaces the old one and a save can finish every journey. The tracks meet in isActive, which
 * Activate and Reset change and which decides whether a landing ball is meant for the cover or the
 * ball area.
 */
#include "locations/mall/third_floor/basketball_machine.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/animation/sprite_flipbook.hpp"
#include "locations/mall/shared/machine_sound.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr int Everywhere = INT_MAX; // a fall that passes every station below the ball

bool ShowsFirst(const Extensions::MWESpriteAnimation& anim) {
    return anim.index == 0;
}

// Without the test for an empty list, an index of -1 would pass as the last frame.
bool ShowsLast(const Extensions::MWESpriteAnimation& anim) {
    return !anim.sprites.empty() && anim.index == static_cast<int>(anim.sprites.size()) - 1;
}

// A null parent leaves the ball where it hangs, so a machine without a cover object or ball area
// still works through its throws.
void Parent(Engine::Transform& ball, Engine::Transform* parent) {
    if (parent && ball.Parent() != parent)
        ball.SetParent(parent, true);
}

} // namespace

// --- The cover and the sounds.

void MWCMallBasketHoop::Cover::Setorder() {
    // Toggles between the two orders; a group that has neither of them goes to closedOrder.
    if (sortingGroup)
        Setorder(sortingGroup->SortingOrder() == closedOrder ? openOrder : closedOrder);
}

void MWCMallBasketHoop::Cover::Setorder(int value) {
    if (sortingGroup)
        sortingGroup->SetSortingOrder(value);
}

Ref<MWAudioController> MWCMallBasketHoop::Sounds::PlaySound(const MWBehaviour& host, Ref<Engine::AudioClip> clip,
                                                            bool loop) const {
    return PlayMachineSound(host, {parent, volume, maxDistance, is3D}, clip, loop);
}

Ref<MWAudioController> MWCMallBasketHoop::Sounds::PlaySound(const MWBehaviour& host,
                                                            const std::vector<Ref<Engine::AudioClip>>& clips,
                                                            bool loop) const {
    if (clips.empty())
        return {};
    return PlaySound(host, clips[Engine::GameRandom().Range(0, static_cast<int>(clips.size()))], loop);
}

void MWCMallBasketHoop::Sounds::StopController(Ref<MWAudioController> controller) {
    if (controller)
        controller->Stop();
}

// --- Set-up.

void MWCMallBasketHoop::WhenCreated() {
    SetupCoverKeepBallAnimation();
}

void MWCMallBasketHoop::SetupCoverKeepBallAnimation() {
    if (!cover.keepBallAnimation)
        return;
    // The animation must rest on its first or last frame between plays, because
    // PlayCoverFullAnimation and PlayCoverEmptyAnimation read from that frame whether the cover
    // shows balls.
    cover.keepBallAnimation->playFromStart = true;
    cover.keepBallAnimation->loop = false;
    cover.keepBallAnimation->circularPlay = false;
    if (Engine::Transform* kept = CoverObject()) {
        const std::vector<Engine::Transform*> children = kept->Children();
        // Balls placed under the cover beforehand get their listeners here, so that taking the
        // last of them can play the empty animation.
        for (Engine::Transform* child : children)
            AddBallToCover(Ref<Engine::Transform>(child), true);
    }
}

void MWCMallBasketHoop::WhenStarted() {
    startUp.Restart(this, StartUp());
}

Routine MWCMallBasketHoop::StartUp() {
    // The displays are references that may resolve later, so the set-up waits for each. Until both
    // are there, the button and the throw area have no listeners and do nothing.
    co_await Until([this] { return static_cast<bool>(rscore.GetTarget<Engine::WorldText>()); });
    score = rscore.GetTarget<Engine::WorldText>();
    co_await Until([this] { return static_cast<bool>(rtime.GetTarget<Engine::WorldText>()); });
    time = rtime.GetTarget<Engine::WorldText>();
    if (throwArea) {
        throwArea->OnReceivedObject.Add<&MWCMallBasketHoop::Socket_OnReceivedObject>(this);
        throwArea->OnRemovedObject.Add<&MWCMallBasketHoop::Socket_OnRemovedObject>(this);
        throwArea->OnDiscardObject.Add<&MWCMallBasketHoop::Socket_OnRemovedObject>(this);
    }
    if (button)
        button->OnPointerDown.Add<&MWCMallBasketHoop::ButtonPointerDown>(this);
    // Set only once the texts and listeners are in place. A load before this point skips its
    // Reset, and the call below does that work instead.
    ready = true;
    Reset();
    co_await NextFrame();
}

void MWCMallBasketHoop::WhenLoaded() {
    if (ready)
        Reset();
}

// Nothing of a game is kept: a load ends it without the end sound.
void MWCMallBasketHoop::Reset() {
    if (isActive) {
        isActive = false;
        // Only a cover resting on its last frame is played back; one on another frame is left
        // alone.
        if (cover.stateAnimation && ShowsLast(*cover.stateAnimation))
            cover.stateAnimation->PlayAnimation();
        timer.Stop();
        Sounds::StopController(sounds.backgroundController);
        sounds.backgroundController = {};
    }
    // A press still waiting out its delay is dropped too, or it would start a game after the load.
    activate.Stop();
    ShowTime("");
    cover.Setorder(cover.closedOrder);
}

// A save lets every ball on its way arrive where it was going, its collider on, so that none is saved in mid-air or
// untouchable.
void MWCMallBasketHoop::WhenSaving() {
    // Settling works on a list of its own, and the explicit clear leaves moving empty whatever
    // state the move left it in.
    std::vector<Moving> now = std::move(moving);
    moving.clear();
    for (Moving& m : now)
        Settle(m);
}

void MWCMallBasketHoop::Settle(Moving& m) {
    // The routine stops first, so that it can't move the ball again after it has been placed.
    m.routine.Stop();
    if (!m.ball || targets.empty())
        return;
    Engine::Transform& ball = *m.ball;
    // With four stations and the cover at 1, a ball bound for the cover lands on station 1 and any
    // other on station 3. A cover index outside the list sends the ball to the last station and
    // the ball area.
    const bool toCover = m.toCover && cover.index >= 0 && cover.index < static_cast<int>(targets.size());
    const Target& target = toCover ? targets[cover.index] : targets.back();
    // Fall keeps the collider off during a move, and its routine was just stopped, so the collider
    // is switched on here.
    if (Ref<Engine::Collider2D> collider = ball.Owner().Get<Engine::Collider2D>())
        collider->SetEnabled(true);
    if (target.transform) {
        const Vec3 at = target.transform->Position();
        // The station marks the ball's bottom, so the centre goes half a height above it.
        ball.SetPosition({at.x, at.y + HalfHeight(ball), 0});
        const Vec3 s = target.transform->LocalScale();
        ball.SetLocalScale({s.x, s.y, 0});
    }
    Parent(ball, toCover ? CoverObject() : BallAreaObject());
}

// --- The button and the game.

void MWCMallBasketHoop::ButtonPointerDown() {
    sounds.PlaySound(*this, sounds.button, false);
    if (cover.keepBallAnimation && KeptBalls() > 0) {
        // An animation that is running is only stopped; one at rest is played. The state is read
        // before StopAnimation, which would hide the difference.
        const bool wasPlaying = cover.keepBallAnimation->IsPlaying();
        cover.keepBallAnimation->StopAnimation();
        if (!wasPlaying)
            cover.keepBallAnimation->PlayAnimation();
    }
    if (cover.stateAnimation && !cover.stateAnimation->IsPlaying())
        cover.stateAnimation->PlayAnimation();
    cover.Setorder();
    // A press during the delay starts the wait over, so isActive flips once for the last press and
    // not once for each.
    activate.Restart(this, Activate(cover.dropBallsDelay));
}

Routine MWCMallBasketHoop::Activate(float delay) {
    co_await Seconds(delay);
    // One routine both starts and ends a game, depending on the state it finds after the delay.
    isActive = !isActive;
    if (!isActive) {
        // Balls that were under the cover before the game may still carry listeners. Left on, a
        // touch in the ball area would count as taking a ball from the cover.
        RemoveBallListeners();
        sounds.PlaySound(*this, sounds.end, false);
        Sounds::StopController(sounds.backgroundController);
        sounds.backgroundController = {};
        currentScore = 0;
        ShowTime("");
        timer.Stop();
        co_return;
    }
    sounds.PlaySound(*this, sounds.start, false);
    sounds.backgroundController = sounds.PlaySound(*this, sounds.background, true);
    // A game ended by a load kept its points: every game counts from nothing.
    currentScore = 0;
    if (Engine::Transform* kept = CoverObject()) {
        // Each pass moves the first child away, which makes the next one first; the loop ends only
        // because the child really leaves, hence the test below. A ball in flight hangs here as
        // well, and its throw is replaced by the drop.
        while (kept->ChildCount() > 0) {
            Ref<Engine::Transform> ball(kept->Child(0));
            Parent(*ball, BallAreaObject());
            if (ball->Parent() == kept) // no ball area to roll into
                break;
            // Starting at cover.index leaves out the stations above the cover.
            Drop(ball, cover.index, Everywhere);
        }
    }
    currentTime = gameDuration;
    ShowScore("0");
    ShowTime(std::to_string(currentTime));
    timer.Restart(this, Timer());
}

Routine MWCMallBasketHoop::Timer() {
    for (;;) {
        co_await Seconds(1);
        // The test comes before the countdown, so 0 stays on the display for a second: a duration
        // of 3 shows 3, 2, 1, 0 and presses the button at the fourth tick. The game then ends
        // after dropBallsDelay.
        if (currentTime < 1) {
            ButtonPointerDown();
            co_return;
        }
        --currentTime;
        ShowTime(std::to_string(currentTime));
    }
}

// --- A ball's way.

void MWCMallBasketHoop::ReceiveBall(Ref<Engine::Transform> ball) {
    if (!ball)
        return;
    // The sign of the x scale sets the direction of spin, so a mirrored ball turns the other way.
    // It is read before the throw starts to change the scale.
    const float rotateDirection = ball->LocalScale().x;
    Follow(ball, Throw(ball, rotateDirection), !isActive);
}

// Makes the routine the only one that moves this ball; an earlier one is stopped. toCover serves
// only Settle, which must know the destination if a save cuts the journey short.
void MWCMallBasketHoop::Follow(Ref<Engine::Transform> ball, Routine routine, bool toCover) {
    auto it = std::find_if(moving.begin(), moving.end(), [&](const Moving& m) { return m.ball == ball; });
    if (it != moving.end()) {
        it->routine.Stop();
        moving.erase(it);
    }
    std::erase_if(moving, [](const Moving& m) { return !m.ball || !m.routine.IsRunning(); });
    // The entry goes in before the start because the routine may already run inside the start call
    // and change the list. For the same reason the entry is looked up again afterwards and no
    // iterator is kept across the call.
    moving.push_back({ball, {}, toCover});
    const Engine::RoutineHandle handle = Engine::StartRoutine(*this, std::move(routine));
    // A routine that ended inside its start call leaves nothing to follow.
    auto entry = std::find_if(moving.begin(), moving.end(), [&](const Moving& m) { return m.ball == ball; });
    if (entry == moving.end())
        return;
    if (handle.IsRunning())
        entry->routine = handle;
    else
        moving.erase(entry);
}

// A routine that hands its ball on to the next one lets go of it first, so that the next does not stop it.
void MWCMallBasketHoop::Forget(Ref<Engine::Transform> ball) {
    std::erase_if(moving, [&](const Moving& m) { return m.ball == ball; });
}

int MWCMallBasketHoop::BallsMoving() const {
    return static_cast<int>(
        std::count_if(moving.begin(), moving.end(), [](const Moving& m) { return m.ball && m.routine.IsRunning(); }));
}

// Places the ball for progress t, but adds the turn afresh on each call: with throwRotation (0, 0,
// 4) and rotate -1, every step changes the z angle by -4. The true it returns tells Over to go on;
// callers return false once the ball is gone.
bool MWCMallBasketHoop::SpinAndPlace(Engine::Transform& ball, Vec3 from, Vec3 to, Vec3 fromScale, Vec3 toScale,
                                     float rotate, float t) {
    const Vec3 p = Engine::Lerp(from, to, t);
    ball.SetPosition({p.x, p.y, 0});
    const Vec3 s = Engine::Lerp(fromScale, toScale, t);
    ball.SetLocalScale({s.x, s.y, 0});
    ball.SetLocalEulerAngles(ball.LocalEulerAngles() + throwRotation * rotate);
    return true;
}

// Takes the ball by value, as the other routines do, so that the coroutine holds its own reference
// across each wait.
Routine MWCMallBasketHoop::ThrowHalf(Ref<Engine::Transform> ball, float direction, float rotateDirection) {
    const float d = throwDuration * 0.5f;
    const Vec3 start = ball->Position();
    const float netX = net.transform ? net.transform->Position().x : start.x;
    // Each half covers a third of the sideways distance left to the net. From x 0 with the net at
    // 3, the rise ends at 1 and the fall at about 1.67. The height goes up by upForce and down by
    // the same amount. Without a net the x stays as it is.
    const Vec3 end{(2 * start.x + netX) / 3, start.y + direction * upForce, 0};
    const Vec3 startScale = ball->LocalScale();
    const Vec3 endScale{scaleTo.x, scaleTo.y, 0};
    co_await Over(d, [&](float t) {
        if (!ball)
            return false;
        return SpinAndPlace(*ball, start, end, startScale, endScale, rotateDirection, t);
    });
    if (!ball)
        co_return;
    // The second half starts from the ball's real position, so the first must end exactly on its
    // goal whatever the last t was.
    ball->SetPosition(end);
    ball->SetLocalScale(endScale);
}

Routine MWCMallBasketHoop::Throw(Ref<Engine::Transform> ball, float rotateDirection) {
    // A ball in flight belongs to the machine: the throw area lets it go, and it is kept inside the room.
    if (Ref<MWDraggableObject> draggable = ball->Owner().Get<MWDraggableObject>())
        if (throwArea && throwArea->Contains(*draggable))
            throwArea->ForceRemove(*draggable);
    // The cover object is the parent during the flight, so KeptBalls counts flying balls as well.
    Parent(*ball, CoverObject());
    co_await ThrowHalf(ball, 1, rotateDirection);
    if (!ball)
        co_return;
    co_await ThrowHalf(ball, -1, rotateDirection);
    if (!ball)
        co_return;
    Forget(ball);
    Judge(ball);
}

// Where a ball that came down from the hoop goes, judged at its bottom.
void MWCMallBasketHoop::Judge(Ref<Engine::Transform> ball) {
    const Vec3 at = ball->Position();
    const Vec2 bottom{at.x, at.y - HalfHeight(*ball)};
    Parent(*ball, CoverObject());
    // The net is tested before the rim, so a ball in both zones scores.
    if (net.collider && net.collider->OverlapPoint(bottom)) {
        if (net.transform)
            Parent(*ball, net.transform.Get());
        sounds.PlaySound(*this, sounds.ballInNet, false);
        if (isActive) {
            sounds.PlaySound(*this, sounds.score, false);
            ++currentScore;
            ShowScore(std::to_string(currentScore));
            Drop(ball, 0, Everywhere);
        } else {
            // The ball keeps the net as its parent for now; Fall moves it to the cover object at
            // the end.
            AddBallToCover(ball, false);
            Drop(ball, 0, cover.index);
        }
    } else if (edge.collider && edge.collider->OverlapPoint(bottom)) {
        Follow(ball, Snap(ball), !isActive);
    } else {
        // A ball already lower than the cover's station can't come to rest on it, so it goes on to
        // the ball area even outside a game: with the station at 1, a bottom at 0.4 is too low.
        const bool belowCover = cover.index >= 0 && cover.index < static_cast<int>(targets.size()) &&
                                targets[cover.index].transform &&
                                bottom.y < targets[cover.index].transform->Position().y;
        if (isActive || belowCover) {
            Drop(ball, 0, Everywhere);
        } else {
            AddBallToCover(ball, true);
            Drop(ball, 0, cover.index);
        }
    }
    sounds.PlaySound(*this, sounds.backboard, false);
}

Routine MWCMallBasketHoop::Snap(Ref<Engine::Transform> ball) {
    const Vec3 at = ball->Position();
    co_await MoveTo(ball, Vec2{at.x, at.y} + edge.push, edge.duration);
    if (!ball)
        co_return;
    Forget(ball);
    // StartDrop reads isActive after the push, so a game that began or ended meanwhile decides
    // where the ball goes.
    StartDrop(ball);
}

void MWCMallBasketHoop::StartDrop(Ref<Engine::Transform> ball) {
    if (!isActive) {
        AddBallToCover(ball, true);
        Drop(ball, 0, cover.index);
    } else {
        Drop(ball, 0, Everywhere);
    }
}

Routine MWCMallBasketHoop::MoveTo(Ref<Engine::Transform> ball, Vec2 moveTo, float duration) {
    const Vec3 start = ball->Position();
    const Vec3 end{moveTo.x, moveTo.y, 0};
    // The spin follows the goal's place in the machine's own space: a goal at local x 0.5 gives
    // -1, one at -0.5 gives 1, and one at the centre gives no spin.
    const float rotate = RotateLocal(moveTo).x * -2;
    const Vec3 scale = ball->LocalScale();
    co_await Over(duration, [&](float t) {
        if (!ball)
            return false;
        return SpinAndPlace(*ball, start, end, scale, scale, rotate, t);
    });
    if (ball)
        ball->SetPosition(end);
}

void MWCMallBasketHoop::Drop(Ref<Engine::Transform> ball, int level, int count) {
    Follow(ball, Fall(ball, level, count), count != Everywhere);
}

// One station after the other: a ball skips those that are not below it and bounces onto the others, its collider
// off while it moves. With count the cover's station it ends under the cover, with Everywhere in the ball area.
Routine MWCMallBasketHoop::Fall(Ref<Engine::Transform> ball, int level, int count) {
    const Ref<Engine::Collider2D> collider = ball->Owner().Get<Engine::Collider2D>();
    const float half = HalfHeight(*ball);
    // Skipped stations count as well, since continue still runs both steps; this keeps count in
    // line with level. From level 0 with the cover at 1, count runs 1, 0, -1 and the fall stops at
    // level 2, which is cover.index + 1. Everywhere is too large to run out, so the end of the
    // list stops that fall.
    for (;; ++level, --count) {
        if (!ball)
            co_return;
        if (level >= static_cast<int>(targets.size()) || count < 0) {
            Parent(*ball, level == cover.index + 1 ? CoverObject() : BallAreaObject());
            co_return;
        }
        const Target& target = targets[level];
        if (!target.transform)
            continue;
        const Vec3 at = ball->Position();
        const Vec3 station = target.transform->Position();
        // With the centre at 3 and half a height of 0.5 the bottom is at 2.5: a station at 2.5 or
        // higher is passed over, while one at 2 takes the ball to a centre of 2.5.
        if (station.y >= at.y - half)
            continue;
        // The ball bounces away from the station's middle, measured from its own x: at 1 with the
        // station at 2 and a force of 0.3 it goes to 0.7. With equal x it takes the force as it
        // stands.
        const float h = station.x > at.x ? -target.horizontalForce : target.horizontalForce;
        const Vec3 end{at.x + h, station.y + half, 0};
        const Vec3 startScale = ball->LocalScale();
        const Vec3 endScale{target.transform->LocalScale().x, target.transform->LocalScale().y, 0};
        // Time grows with distance: 1.5 units at 0.2 seconds per unit take 0.3 seconds.
        const float duration = (end - Vec3{at.x, at.y, 0}).Magnitude() * target.duration;
        const float rotate = RotateLocal({end.x, end.y}).x * -2;
        Held off = Hold(collider);
        co_await Over(duration, [&](float t) {
            if (!ball)
                return false;
            return SpinAndPlace(*ball, at, end, startScale, endScale, rotate, t);
        });
        // Released before the ball is tested, so the hold ends on both paths.
        off.Release();
        if (!ball)
            co_return;
        ball->SetPosition(end);
        ball->SetLocalScale(endScale);
    }
}

// --- Kept balls.

void MWCMallBasketHoop::AddBallsToCover() {
    if (Engine::Transform* kept = CoverObject()) {
        const std::vector<Engine::Transform*> children = kept->Children();
        for (Engine::Transform* child : children)
            AddBallToCover(Ref<Engine::Transform>(child), false);
    }
}

// The parent is set first because the animation depends on the number of the cover's children. The
// ball must not be null.
void MWCMallBasketHoop::AddBallToCover(Ref<Engine::Transform> ball, bool setParent) {
    if (setParent)
        Parent(*ball, CoverObject());
    if (cover.keepBallAnimation)
        SetBallListener(ball);
    PlayCoverFullAnimation();
}

void MWCMallBasketHoop::SetBallListener(Ref<Engine::Transform> ball) {
    // A ball that comes back untouched is still listed, and a second listener would answer one
    // touch twice.
    if (std::find(balls.begin(), balls.end(), ball) != balls.end())
        return;
    if (Ref<MWDraggableObject> draggable = ball->Owner().Get<MWDraggableObject>())
        draggable->OnPointerDown.Add<&MWCMallBasketHoop::BallDraggable_OnPointerDown>(this);
    else if (Ref<MWClickableObject> clickable = ball->Owner().Get<MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCMallBasketHoop::BallClickable_OnPointerDown>(this);
    else
        return;
    // Only a ball that really got a listener is listed; a draggable is preferred to a clickable.
    balls.push_back(ball);
}

void MWCMallBasketHoop::BallDraggable_OnPointerDown(Ref<MWBehaviour> sender) {
    // The listener serves one touch only; AddBallToCover puts a new one on when the ball returns.
    if (Ref<MWDraggableObject> draggable = sender.As<MWDraggableObject>())
        draggable->OnPointerDown.Remove<&MWCMallBasketHoop::BallDraggable_OnPointerDown>(this);
    std::erase_if(balls, [&](const Ref<Engine::Transform>& b) { return !b || &b->Owner() == &sender->Owner(); });
    PlayCoverEmptyAnimation();
}

void MWCMallBasketHoop::BallClickable_OnPointerDown(Ref<MWBehaviour> sender) {
    if (Ref<MWClickableObject> clickable = sender.As<MWClickableObject>())
        clickable->OnPointerDown.Remove<&MWCMallBasketHoop::BallClickable_OnPointerDown>(this);
    std::erase_if(balls, [&](const Ref<Engine::Transform>& b) { return !b || &b->Owner() == &sender->Owner(); });
    PlayCoverEmptyAnimation();
}

void MWCMallBasketHoop::RemoveBallListeners() {
    for (const Ref<Engine::Transform>& ball : balls) {
        if (!ball)
            continue;
        // The list doesn't tell which component holds the listener, so both kinds are tried.
        if (Ref<MWDraggableObject> draggable = ball->Owner().Get<MWDraggableObject>())
            draggable->OnPointerDown.Remove<&MWCMallBasketHoop::BallDraggable_OnPointerDown>(this);
        if (Ref<MWClickableObject> clickable = ball->Owner().Get<MWClickableObject>())
            clickable->OnPointerDown.Remove<&MWCMallBasketHoop::BallClickable_OnPointerDown>(this);
    }
    balls.clear();
}

void MWCMallBasketHoop::PlayCoverFullAnimation() {
    Ref<Extensions::MWESpriteAnimation> anim = cover.keepBallAnimation;
    // Only the first kept ball plays the animation; with a second one the cover already shows
    // balls. During a game, or while the cover itself is moving, nothing is played.
    if (isActive || !anim || !ShowsFirst(*anim) || KeptBalls() != 1)
        return;
    if (cover.stateAnimation && cover.stateAnimation->IsPlaying())
        return;
    if (anim->IsPlaying())
        StartRoutine(*this, StartPlayAnimation(anim));
    else
        anim->PlayAnimation();
}

void MWCMallBasketHoop::PlayCoverEmptyAnimation() {
    Ref<Extensions::MWESpriteAnimation> anim = cover.keepBallAnimation;
    // The counterpart for an emptied cover: the animation must rest on its last frame and no child
    // may be left. It also needs a stateAnimation that is set and idle.
    if (isActive || !anim || !ShowsLast(*anim) || KeptBalls() != 0)
        return;
    if (!cover.stateAnimation || cover.stateAnimation->IsPlaying())
        return;
    if (anim->IsPlaying())
        StartRoutine(*this, StartPlayAnimation(anim));
    else
        anim->PlayAnimation();
}

Routine MWCMallBasketHoop::StartPlayAnimation(Ref<Extensions::MWESpriteAnimation> anim) {
    // Waits as long as one full run takes, for example 8 sprites at 0.1 seconds each give 0.8, and
    // then plays. The animation may be gone by then, so it is tested again.
    co_await Seconds(anim->frameSpeed * static_cast<float>(anim->sprites.size()));
    if (anim)
        anim->PlayAnimation();
}

// --- The throw area.

void MWCMallBasketHoop::Socket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    // The ball doesn't stay in the throw area: Throw takes it out again as its first step.
    ReceiveBall(Ref<Engine::Transform>(&draggable->Owner().GetTransform()));
}

void MWCMallBasketHoop::Socket_OnRemovedObject(Ref<MWDraggableObject> draggable) {
    draggable->ResetTransScaleAndRotationToDefault();
}

// --- Small helpers.

void MWCMallBasketHoop::ShowTime(const std::string& text) const {
    // The text is empty until StartUp has found it, and calls before that change nothing.
    if (time)
        time->text = text;
}

void MWCMallBasketHoop::ShowScore(const std::string& text) const {
    if (score)
        score->text = text;
}

// The object that carries the sorting group is also the parent of kept balls, so without the group
// there is no cover to keep balls under and KeptBalls gives 0.
Engine::Transform* MWCMallBasketHoop::CoverObject() const {
    return cover.sortingGroup ? &cover.sortingGroup->Owner().GetTransform() : nullptr;
}

Engine::Transform* MWCMallBasketHoop::BallAreaObject() const {
    return ballArea ? &ballArea->Owner().GetTransform() : nullptr;
}

int MWCMallBasketHoop::KeptBalls() const {
    const Engine::Transform* kept = CoverObject();
    return kept ? kept->ChildCount() : 0;
}

float MWCMallBasketHoop::HalfHeight(const Engine::Transform& ball) const {
    const Ref<Engine::Collider2D> collider = ball.Owner().Get<Engine::Collider2D>();
    // Without a collider the height counts as 0, and the ball is judged and placed by its centre.
    return collider ? collider->GetBounds().extents.y : 0.f;
}

Vec2 MWCMallBasketHoop::RotateLocal(Vec2 point) const {
    const Vec3 local = Owner().GetTransform().InverseTransformPoint({point.x, point.y, 0});
    return {local.x, local.y};
}

MW_REGISTER(MWCMallBasketHoop, MWBehaviour) {
    using M = MWCMallBasketHoop;
    // The texts, ball lists and routine slots are not registered; they are filled again while the
    // machine runs.
    MW_FIELDS(M, isActive, throwArea, ballArea, button, upForce, throwDuration, throwRotation, scaleTo, gameDuration,
              rscore, rtime, edge, net, cover, targets, sounds, currentTime, currentScore);
    type.Operation<&M::ReceiveBall>("ReceiveBall");
}
MW_STRUCT(MWCMallBasketHoop::Edge, collider, push, duration);
MW_STRUCT(MWCMallBasketHoop::Net, transform, collider);
MW_STRUCT(MWCMallBasketHoop::Target, transform, horizontalForce, duration);
MW_STRUCT(MWCMallBasketHoop::Cover, stateAnimation, keepBallAnimation, sortingGroup, closedOrder, openOrder, index,
          dropBallsDelay);
MW_STRUCT(MWCMallBasketHoop::Sounds, parent, volume, maxDistance, is3D, button, background, backboard, ballInNet, score,
          start, end);

} // namespace Mirrowen::Locations
