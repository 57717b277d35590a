/*
 * Runs the whole grab as one coroutine, Method, which starts a sound and short movement routines,
 * then waits out a delay before the next stage. Spawner events fill items and gifts; a grab takes
 * a ball out of the first and, where it can, a picture out of the second. currentItem marks a grab
 * in progress: it is set when the ball is chosen and cleared once the claw has gone back, and taps
 * do nothing in between. Saving cuts the coroutine short, so BeforeSave has to settle that shared
 * state itself.
 */
#include "locations/mall/third_floor/claw_machine.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/toys/ball_with_toy.hpp"
#include "locations/mall/shared/machine_sound.hpp"

namespace Mirrowen::Locations {

namespace {

// Each of the three waits its delay, then runs its value from start to end over the duration; the end is set exactly.
Routine MoveOver(Ref<Engine::Transform> item, Vec2 start, Vec2 end, float duration, float delay) {
    // The item may disappear during the delay or between frames, so it is tested in every step and
    // once more before the end value is set. Capturing by reference works because the parameters
    // live in this coroutine's frame until Over has been awaited.
    co_await Seconds(delay);
    co_await Over(duration, [&](float t) {
        if (!item)
            return false;
        const Vec2 p = Engine::Lerp(start, end, t);
        item->SetPosition({p.x, p.y, 0});
        return true;
    });
    if (item)
        item->SetPosition({end.x, end.y, 0});
}

Routine RotateOver(Ref<Engine::Transform> item, float start, float end, float duration, float delay) {
    co_await Seconds(delay);
    // Only z is driven; x and y are read afresh and written back. The angle is a plain number:
    // from 350 to 10 the halfway value is 180, not 0.
    const auto set = [&](float angle) {
        const Vec3 e = item->LocalEulerAngles();
        item->SetLocalEulerAngles({e.x, e.y, angle});
    };
    co_await Over(duration, [&](float t) {
        if (!item)
            return false;
        set(Engine::Lerp(start, end, t));
        return true;
    });
    if (item)
        set(end);
}

Routine ScaleOver(Ref<Engine::Transform> item, Vec2 start, Vec2 end, float duration, float delay) {
    co_await Seconds(delay);
    co_await Over(duration, [&](float t) {
        if (!item)
            return false;
        const Vec2 s = Engine::Lerp(start, end, t);
        item->SetLocalScale({s.x, s.y, 0});
        return true;
    });
    if (item)
        item->SetLocalScale({end.x, end.y, 0});
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}

} // namespace

void MWCMallClawMachine::Claw::Reset() const {
    if (body)
        body->SetPosition({bodyDefaultPosition.x, bodyDefaultPosition.y, 0});
    // The head keeps whatever x it has once the body is back, and only its height is reset, so the
    // body goes first.
    if (head)
        head->SetPosition({head->Position().x, headDefaultY, 0});
    if (leftHook)
        leftHook->SetLocalEulerAngles({0, 0, hookDefaultRotation});
    if (rightHook)
        rightHook->SetLocalEulerAngles({0, 0, -hookDefaultRotation});
    if (rod)
        rod->SetLocalScale(rodDefaultScale);
}

Ref<MWAudioController> MWCMallClawMachine::Sounds::Play(const MWBehaviour& host, Ref<Engine::AudioClip> clip,
                                                        bool loop) const {
    return PlayMachineSound(host, {parent, volume, maxDistance, is3D}, clip, loop);
}

void MWCMallClawMachine::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&MWCMallClawMachine::Clickable_OnPointerDown>(this);
    if (spawner) {
        spawner->OnDraggableSpawned.Add<&MWCMallClawMachine::Spawner_OnDraggableSpawned>(this);
        spawner->OnDraggableAdded.Add<&MWCMallClawMachine::Spawner_OnDraggableAdded>(this);
    }
    StartRoutine(*this, StartUp());
}

Routine MWCMallClawMachine::StartUp() {
    co_await NextFrame();
}

void MWCMallClawMachine::WhenSaving() {
    BeforeSave();
}

void MWCMallClawMachine::Spawner_OnDraggableSpawned(Ref<MWDraggableObject> draggable) {
    if (Ref<Extensions::MWEBallWithToy> capsule = draggable->Get<Extensions::MWEBallWithToy>())
        capsule->SetToBall();
    items.push_back(draggable);
    // Colliders stay off from here until Method or BeforeSave gives the ball out.
    draggable->SetColliders(false);
}

void MWCMallClawMachine::Spawner_OnDraggableAdded(Ref<MWBehaviour> target) {
    Ref<MWDraggableObject> draggable = target->Get<MWDraggableObject>();
    if (!draggable)
        return;
    // Each picture found becomes an entry of its own, so one carried by two balls can be given out
    // twice.
    if (Ref<Engine::SpriteRenderer> toy = GetToy(*draggable); toy && toy->GetSprite())
        gifts.push_back(toy->GetSprite());
}

Ref<Engine::SpriteRenderer> MWCMallClawMachine::GetToy(const MWDraggableObject& draggable) {
    Ref<MWSprites> sprites = const_cast<MWDraggableObject&>(draggable).Sprites();
    if (!sprites)
        return {};
    // The first renderer whose object name contains "toy" wins; the match is case-sensitive, so
    // "Toy" is passed over.
    for (const Ref<Engine::SpriteRenderer>& renderer : sprites->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        if (renderer->Owner().Name().find("toy") != std::string::npos)
            return renderer;
    return {};
}

// The highest ball; of balls equally high, the one that came first.
Ref<MWDraggableObject> MWCMallClawMachine::ClosestBall() {
    Ref<MWDraggableObject> best;
    for (const Ref<MWDraggableObject>& ball : items) {
        if (!ball)
            continue;
        if (!best || ball->Owner().GetTransform().Position().y > best->Owner().GetTransform().Position().y)
            best = ball;
    }
    return best;
}

void MWCMallClawMachine::Clickable_OnPointerDown() {
    if (currentItem)
        return;
    StartRoutine(*this, Method());
}

// Returns at once while the routine goes on beside the caller. Method therefore gets its order
// from the delays alone, and a delay shorter than the movement before it lets two stages overlap.
void MWCMallClawMachine::Move(Ref<Engine::Transform> item, Vec2 start, Vec2 end, float duration, float delay) {
    if (item)
        StartRoutine(*this, MoveOver(item, start, end, duration, delay));
}

void MWCMallClawMachine::Rotate(Ref<Engine::Transform> item, float start, float end, float duration, float delay) {
    if (item)
        StartRoutine(*this, RotateOver(item, start, end, duration, delay));
}

void MWCMallClawMachine::Scale(Ref<Engine::Transform> item, Vec2 start, Vec2 end, float duration, float delay) {
    if (item)
        StartRoutine(*this, ScaleOver(item, start, end, duration, delay));
}

// With the default delays the ball is let go 4.5 seconds after the start (0.5 + 1 + 0.5 + 1 + 1 +
// 0.5), and currentItem is cleared after 6.5.
Routine MWCMallClawMachine::Method() {
    if (currentItem)
        co_return;
    sounds.Play(*this, sounds.button, false);
    currentItem = ClosestBall();
    if (!currentItem)
        co_return;
    const Ref<MWDraggableObject> ball = currentItem;
    const Ref<Engine::Transform> item(&ball->Owner().GetTransform());
    const Claw& c = claw;
    co_await Seconds(delays.bodyToBall);

    sounds.Play(*this, sounds.movehorizontal, false);
    if (c.body && item)
        Move(c.body, Flat(c.body->Position()), {item->Position().x, c.body->Position().y}, 0.5f);
    co_await Seconds(delays.headToBall);

    sounds.Play(*this, sounds.movevertical, false);
    if (c.head && item)
        Move(c.head, Flat(c.head->Position()), Flat(item->Position()), 0.5f);
    if (c.rod && item) {
        // The rod's y scale becomes the distance to the ball times scaleMultiplier + 1: a distance
        // of 2 gives 2 with a multiplier of 0, and 3 with 0.5.
        const float reach = Engine::Distance(Flat(c.rod->Position()), Flat(item->Position()));
        Scale(c.rod, {c.rodDefaultScale.x, c.rodDefaultScale.y}, {c.rodDefaultScale.x, (c.scaleMultiplier + 1) * reach},
              0.5f);
    }
    // The head takes the sorting order of the group the ball sits in. This has to come before the
    // ball is put under the head, or the parent looked up here would be the head itself.
    if (c.head && item)
        if (Ref<Engine::SortingGroup> headGroup = c.head->Owner().Get<Engine::SortingGroup>()) {
            if (Engine::Transform* parent = item->Parent())
                if (Ref<Engine::SortingGroup> group = parent->Owner().Get<Engine::SortingGroup>())
                    headGroup->SetSortingOrder(group->SortingOrder());
            if (ball)
                ball->SetSortingOrder(0);
        }
    co_await Seconds(delays.catchBall);

    sounds.Play(*this, sounds.pickup, false);
    Rotate(c.leftHook, c.hookDefaultRotation, c.hookBiteRotation, 0.5f);
    Rotate(c.rightHook, -c.hookDefaultRotation, -c.hookBiteRotation, 0.5f);
    co_await Seconds(delays.headToBody);

    sounds.Play(*this, sounds.movevertical, false);
    // As a child of the head the ball is carried along, so the lift needs no movement routine for
    // the ball.
    if (item && c.head)
        item->SetParent(c.head.Get(), true);
    if (c.head)
        Move(c.head, Flat(c.head->Position()), {c.head->Position().x, c.headDefaultY}, 0.5f);
    if (c.rod)
        Scale(c.rod, Flat(c.rod->LocalScale()), {c.rodDefaultScale.x, c.rodDefaultScale.y}, 0.5f);
    co_await Seconds(delays.bodyToGate);

    sounds.Play(*this, sounds.movehorizontal, false);
    if (c.body)
        Move(c.body, Flat(c.body->Position()), c.dropBallPosition, 0.5f);
    co_await Seconds(delays.throwBall);

    sounds.Play(*this, sounds.drop, false);
    Rotate(c.leftHook, c.hookBiteRotation, c.hookDefaultRotation, 0.5f);
    Rotate(c.rightHook, -c.hookBiteRotation, -c.hookDefaultRotation, 0.5f);
    // MoveOver writes world positions between two ends read now, so the change of parent below
    // does not bend the fall.
    if (item && output)
        Move(item, Flat(item->Position()), Flat(output->Position()), 0.5f);
    // From here on BeforeSave no longer finds the ball in items, so a save during the claw's way
    // back does not give it a second toy.
    std::erase(items, currentItem);
    // The tray is emptied before the ball becomes its child; the other way round, the new ball
    // would be dropped along with the old ones.
    CleanOutput();
    if (item && output)
        item->SetParent(output.Get(), true);
    if (ball) {
        ball->SetColliders(true);
        GiveToy(*ball);
    }
    co_await Seconds(delays.bodyToDefault);

    sounds.Play(*this, sounds.movehorizontal, false);
    if (c.body)
        Move(c.body, Flat(c.body->Position()), c.bodyDefaultPosition, 1);
    co_await Seconds(delays.finish);
    currentItem = {};
}

void MWCMallClawMachine::GiveToy(MWDraggableObject& ball) {
    if (gifts.empty())
        return;
    Ref<Engine::SpriteRenderer> toy = GetToy(ball);
    if (!toy)
        return;
    const int index = Engine::GameRandom().Range(0, static_cast<int>(gifts.size()));
    // The drawn picture replaces the one the ball came with and leaves the list, so each entry is
    // used once. With no gifts left the ball keeps its own picture.
    toy->SetSprite(gifts[index]);
    gifts.erase(gifts.begin() + index);
}

void MWCMallClawMachine::CleanOutput() {
    if (!output)
        return;
    std::vector<Ref<MWDraggableObject>> inTray = output->Owner().GetAllInChildren<MWDraggableObject>(true);
    if (Ref<MWDraggableObject> own = output->Owner().Get<MWDraggableObject>())
        inTray.insert(inTray.begin(), own);
    for (const Ref<MWDraggableObject>& d : inTray)
        if (d)
            d->BeginDrop();
}

// A save finds the machine idle: the claw at rest, the tray empty, and a ball still being fetched given out at once.
void MWCMallClawMachine::BeforeSave() {
    // Routines stop first; a movement still running would write its own position over the reset
    // one.
    StopAllRoutines();
    claw.Reset();
    CleanOutput();
    // Being in items still means the ball has not been let go. One already let go needs only
    // currentItem cleared.
    if (currentItem && std::find(items.begin(), items.end(), currentItem) != items.end()) {
        std::erase(items, currentItem);
        currentItem->SetColliders(true);
        if (output) {
            Engine::Transform& t = currentItem->Owner().GetTransform();
            t.SetParent(output.Get(), true);
            t.SetLocalPosition({0, 0, 0});
        }
        GiveToy(*currentItem);
    }
    // Method was stopped before its own last line, so without this every later tap would be
    // refused.
    currentItem = {};
}

MW_REGISTER(MWCMallClawMachine, MWBehaviour) {
    MW_FIELDS(MWCMallClawMachine, spawner, clickable, claw, output, items, gifts, delays, sounds);
}
MW_STRUCT(MWCMallClawMachine::Claw, body, bodyDefaultPosition, head, headDefaultY, leftHook, rightHook,
          hookDefaultRotation, hookBiteRotation, rod, rodDefaultScale, scaleMultiplier, dropBallPosition);
MW_STRUCT(MWCMallClawMachine::Delays, bodyToBall, headToBall, catchBall, headToBody, bodyToGate, throwBall,
          bodyToDefault, finish);
MW_STRUCT(MWCMallClawMachine::Sounds, parent, volume, maxDistance, is3D, button, drop, movehorizontal, movevertical,
          pickup);

} // namespace Mirrowen::Locations
