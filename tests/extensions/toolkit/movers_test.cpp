// Movers and followers under real frames and touches: a torch that aims at sockets within its angles, a carousel
// stepped by its buttons, a pod that beams a doll away, areas that push and damp, and lines that follow their ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/toolkit/aims_at_a_socket.hpp"
#include "extensions/toolkit/carousel.hpp"
#include "extensions/toolkit/follows_another.hpp"
#include "extensions/toolkit/lines_between_things.hpp"
#include "extensions/toolkit/over_the_head.hpp"
#include "extensions/toolkit/teleporter.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Brings an angle into the range from 0 up to but not including 360, so a rotation can be compared
// however the engine reports it. The inner fmod keeps the sign of its input, and adding 360 before
// the second one removes it: -30 becomes 330, and 390 becomes 30.
float Turned(float degrees) {
    return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f);
}

// Drives the scenes with one simulated finger, id 1, shared by Press and the holding methods, so a
// Press must not come between HoldAt and LetGo. The order for a drag is HoldAt, then any number of
// MoveTo calls, then LetGo.
class Movers : public ExtensionsTest {
protected:
    // Both the object and its component have to exist, since the result is dereferenced without a
    // check.
    MWDraggableObject& D(const std::string& name) { return *Find(name).Get<MWDraggableObject>(); }
    // A tap in world coordinates: two frames down and two up, so four frames have passed by the
    // time it returns. Tests that look at something timed right after a tap have to count these
    // in.
    void Press(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(2);
        TouchScript::Up(1, Pixel(at));
        Frames(2);
    }
    // A finger takes the thing and holds it so that the thing itself is at `to`.
    void HoldAt(MWDraggableObject& d, Vec2 to, float seconds) {
        held = &d;
        // The touch begins at the thing's own position, so it lands on the thing and not beside
        // it.
        finger = d.WorldPosition();
        TouchScript::Down(1, Pixel(finger));
        Frames(1);
        MoveTo(to, seconds);
    }
    // Needs a prior HoldAt, because it steers by the position of `held`. It takes 27 frames of its
    // own before the extra `seconds` begin.
    void MoveTo(Vec2 to, float seconds) {
        // The lift waits to tell a tap from a drag, so the thing trails the finger by what it moved meanwhile.
        for (int pass = 0; pass < 3; ++pass) {
            // Aims the finger past `to` by as much as the thing lags behind it. With the finger at
            // x 0.2, the thing at 0 and `to` at 1, the target is 1.2. The gap is measured afresh
            // in each pass, so what is left of the error shrinks to nothing once the thing follows
            // evenly.
            const Vec2 from = finger, target = finger + (to - held->WorldPosition());
            for (int i = 1; i <= 6; ++i) {
                // Six even steps, the last exactly on the target since 6 / 6.f is 1. The float
                // divisor matters: an integer division would give 0 until the last step and make
                // the finger jump.
                finger = from + (target - from) * (i / 6.f);
                TouchScript::Move(1, Pixel(finger));
                Frames(1);
            }
            // Lets the thing catch up before the next pass measures its distance from `to`.
            Frames(3);
        }
        RunFor(seconds);
    }
    void LetGo() {
        // Lifts at the last place the finger was moved to, so the release adds no movement of its
        // own.
        TouchScript::Up(1, Pixel(finger));
        Frames(1);
    }
    // Where the finger is now, in world coordinates; Pixel converts it for each touch. It usually
    // differs from the position of the held thing.
    Vec2 finger;
    // Set by HoldAt and left in place by LetGo; not owned.
    MWDraggableObject* held = nullptr;
};

TEST_F(Movers, TheTorchAimsWithinItsAnglesMirroredBehindAndTurnsBackAtRelease) {
    Room(R"(
- name: Torch
  use: toys/draggable
  at: [-3, -3]
  with: {id: 20101, size: [0.6, 0.6], picture: "emoji:🔦", tags: [{socketTag: {name: Toys\Light}, onlyDetectHover: true}]}
  MWDraggableObject: {checkSensitiveFrom: MousePos, draggableOffset: [0, 0]}
  MWELookTo: {socketTag: {name: Toys\Light}, clampRotation: [-30, 30], radius: [0.8, 2.5], pointerUpRotation: 5}
- {name: Above, at: [-2, 2], layer: 8, BoxCollider2D: {size: [0.4, 0.4], isTrigger: true}, MWSocket: {socketTag: {name: Toys\Light}}}
- {name: Behind, at: [1.5, 2], layer: 8, BoxCollider2D: {size: [0.4, 0.4], isTrigger: true}, MWSocket: {socketTag: {name: Toys\Light}}}
)");
    MWDraggableObject& torch = D("Torch");
    MWELookTo& look = *torch.Get<MWELookTo>();
    Core::MWSprites& sprites = *torch.Sprites();

    // From here Above is (0.3, 1.5) away, a distance of about 1.53 and inside the radius of 0.8 to
    // 2.5, while Behind is over 4 away. The direction is about 79 degrees, which the clamp cuts to
    // 30.
    HoldAt(torch, {-2.3f, 0.5f}, 2);
    EXPECT_EQ(look.CurrentSocket().Get(), Find("Above").Get<MWSocket>().Get());
    EXPECT_NEAR(Turned(sprites.WorldRotation()), 30, 0.5f) << "straight above is clamped to the highest angle";
    EXPECT_GT(sprites.GetTransform().LocalScale().x, 0);

    // Now Behind is the one in reach, (-1, 1.5) away or about 1.8. It lies to the left, so the
    // picture flips, and in the mirrored picture the upward limit of 30 degrees shows as -30,
    // which Turned reports as 330.
    MoveTo({2.5f, 0.5f}, 2);
    EXPECT_EQ(look.CurrentSocket().Get(), Find("Behind").Get<MWSocket>().Get());
    EXPECT_LT(sprites.GetTransform().LocalScale().x, 0) << "behind it, the picture is mirrored";
    EXPECT_NEAR(Turned(sprites.WorldRotation()), 330, 0.5f);

    // Behind is (-0.3, 0.4) away, a distance of 0.5 and so under the inner radius of 0.8; Above is
    // too far at about 3.8. With no socket to aim at, the mirroring has to be undone too.
    MoveTo({1.8f, 1.6f}, 0.5f);
    EXPECT_FALSE(look.CurrentSocket()) << "nearer than the inner radius it does not aim";
    EXPECT_GT(sprites.GetTransform().LocalScale().x, 0);

    // Aims again first, so that the release starts from a turned and mirrored picture; from an
    // idle torch the check below would prove nothing.
    MoveTo({2.5f, 0.5f}, 2);
    ASSERT_TRUE(look.CurrentSocket());
    LetGo();
    // With the frame inside LetGo this makes eight frames, a little over a tenth of a second at 60
    // frames a second.
    Frames(7);
    EXPECT_NEAR(Turned(sprites.LocalRotation()), 0, 0.01f) << "back within a tenth of a second to the angle it had";
}

TEST_F(Movers, TheCarouselStepsOnePlaceAtATimeAndWrapsOnlyWithLoop) {
    // Both runs build their things within one test, so the names carry a prefix, L or N, to keep
    // Find and the paths in the scene text apart.
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "no loop");
        const std::string p = loop ? "L" : "N";
        // Must agree with `ys`, which puts the buttons into the scene text; otherwise the taps
        // miss them.
        const float y = loop ? 2 : -1; // each run's buttons at their own height
        const std::string ys = loop ? "2" : "-1";
        Room("- {name: " + p + "Left, at: [-4, " + ys +
             "], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, "
             "MWClickableObject: {}}\n- {name: " +
             p + "Right, at: [4, " + ys +
             "], layer: 8, BoxCollider2D: {size: [1, 1], "
             "isTrigger: true}, MWClickableObject: {}}\n- {name: " +
             p + "A, at: [0, 0]}\n- {name: " + p + "B, at: [0, 0]}\n- {name: " + p + "C, at: [0, 0]}\n- name: " + p +
             "Rail\n  MWEScroller: {leftButton: /" + p + "Left, rightButton: /" + p +
             "Right, slideDistance: 3, "
             "slideTime: 0.5, loop: " +
             (loop ? "true" : "false") + ", objects: [/" + p + "A, /" + p + "B, /" + p + "C]}\n");
        Frames(4);
        MWEScroller& rail = *Find(p + "Rail").Get<MWEScroller>();
        Press({-4, y});
        // Longer than the slideTime of 0.5, so the step is over before anything is checked.
        RunFor(0.6f);
        EXPECT_EQ(rail.activeSet, loop ? 2 : 0) << "left from the first entry";
        // Only the looping run has left the first entry, going from 0 to 2. The step right from
        // the last entry wraps it back to 0, so both runs enter the shared part below from the
        // same place.
        if (loop) {
            EXPECT_TRUE(Find(p + "C").ActiveSelf());
            EXPECT_FALSE(Find(p + "A").ActiveSelf());
            EXPECT_NEAR(Find(p + "C").GetTransform().Position().x, 0, 1e-4f) << "slid in to the middle";
            Press({4, y});
            RunFor(0.6f);
        }
        Press({4, y});
        // The first tap takes four frames, far less than the half second of the slide, so this one
        // falls inside the step. If it counted, or were queued, activeSet would end at 2 instead
        // of 1.
        Press({4, y}); // during the step: ignored
        RunFor(0.6f);
        EXPECT_EQ(rail.activeSet, 1);
        EXPECT_NEAR(Find(p + "B").GetTransform().Position().x, 0, 1e-4f);
        // The entry that left stands one slideDistance to the left, 0 - 3, and is switched off.
        EXPECT_NEAR(Find(p + "A").GetTransform().Position().x, -3, 1e-4f);
        EXPECT_FALSE(Find(p + "A").ActiveSelf());
    }
}

TEST_F(Movers, ThePodBeamsTheDollToTheChosenDestination) {
    WakePoses();
    Room(R"(
- name: Pod
  at: [0, -2]
  layer: 8
  BoxCollider2D: {size: [1.4, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}}
- {name: Minus, at: [-3, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {}}
- {name: Plus, at: [-1, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {}}
- {name: Beam, at: [1, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {}}
- name: Frames
  active: false
  children: [{name: F0}, {name: F1}, {name: F2}]
- name: Places
  children:
    - name: Moon
      SpriteRenderer: {sprite: "emoji:🌙"}
      children:
        - {name: Seat, at: [22, -2], BoxCollider2D: {size: [1.4, 1], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharSitArea}}}
        - {name: Way, MWRoomNavigator: {goToRoom: {RoomName: Kitchen}}, BoxCollider2D: {size: [0.1, 0.1], isTrigger: true}}
    - name: Mars
      SpriteRenderer: {sprite: "emoji:🪐", enabled: false}
      children:
        - {name: Seat, at: [52, -2], BoxCollider2D: {size: [1.4, 1], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharSitArea}}}
        - {name: Way, MWRoomNavigator: {goToRoom: {RoomName: Attic}}, BoxCollider2D: {size: [0.1, 0.1], isTrigger: true}}
    - name: Star
      SpriteRenderer: {sprite: "emoji:⭐", enabled: false}
      children:
        - {name: Seat, at: [5, -2], BoxCollider2D: {size: [1.4, 1], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharSitArea}}}
        - {name: Way, MWRoomNavigator: {goToRoom: {RoomName: Hall}}, BoxCollider2D: {size: [0.1, 0.1], isTrigger: true}}
- name: Teleporter
  MWETeleporter: {spacePodInteriorSock: /Pod, sprites: /Places, teleporterClick: /Beam, left: /Minus, right: /Plus, animationSprites: /Frames, animSpeed: 0.1}
- {name: Boy, use: characters/boy, at: [-5, -3.4]}
)");
    MWETeleporter& pod = *Find("Teleporter").Get<MWETeleporter>();
    Press({1, 2});
    EXPECT_FALSE(pod.animationIsPlaying) << "an empty pod does not beam";
    // Three destinations, indexed 0 to 2 in the order of the children of Places: the taps go 0 to
    // 2, 2 to 0, then 0 to 1, which is Mars.
    Press({-3, 2});
    EXPECT_EQ(pod.curr, 2) << "left from the first wraps to the last";
    Press({-1, 2});
    EXPECT_EQ(pod.curr, 0) << "right from the last wraps to the first";
    Press({-1, 2});
    EXPECT_EQ(pod.curr, 1);
    EXPECT_TRUE(Find("Places/Mars").Get<Engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(Find("Places/Moon").Get<Engine::SpriteRenderer>()->Enabled());

    MWDraggableObject& boy = *Find("Boy").Get<MWDraggableObject>();
    // Seats the doll directly, without a drag. All that follows depends on it, hence the assertion
    // that stops the test.
    ASSERT_TRUE(Find("Pod").Get<MWSocket>()->Receive(boy));
    Frames(10);
    Press({1, 2});
    EXPECT_TRUE(pod.animationIsPlaying);
    // Three frames at an animSpeed of 0.1 last about 0.3 seconds, so the tap's four frames leave
    // the beaming still running and this wait outlasts it.
    RunFor(0.5f);
    EXPECT_FALSE(pod.animationIsPlaying);
    EXPECT_TRUE(Find("Places/Mars/Seat").Get<MWSocket>()->Contains(boy));
    EXPECT_EQ(Find("Pod").Get<MWSocket>()->Count(), 0);
    RunFor(1);
    // Attic is the room named by the navigator under Mars, so the view follows the same choice as
    // the doll.
    EXPECT_EQ(camera->CurrentRoom()->RoomName, "Attic");

    // A pod saved in the middle of a beaming finishes it at once when it starts again.
    ASSERT_TRUE(Find("Places/Mars/Seat").Get<MWSocket>()->Remove(boy));
    ASSERT_TRUE(Find("Pod").Get<MWSocket>()->Receive(boy));
    Frames(10);
    Engine::SceneObject* again = Engine::SceneObject::Instantiate(Find("Teleporter"));
    MWETeleporter& restarted = *again->Get<MWETeleporter>();
    // Set before the copy gets its first frame, as loaded state would be. The first pod still has
    // curr at 1, so the doll arriving at Moon can only come from the copy.
    restarted.curr = 0;
    restarted.animationIsPlaying = true;
    // Two frames are far shorter than the 0.3 seconds of a full beaming, so arriving by now shows
    // that the animation was skipped.
    Frames(2);
    EXPECT_FALSE(restarted.animationIsPlaying);
    EXPECT_TRUE(Find("Places/Moon/Seat").Get<MWSocket>()->Contains(boy)) << "without the frames";
}

TEST_F(Movers, APushingAreaMovesLooseThingsOutwardAndADampingAreaSlowsBodies) {
    Room(R"(
- name: Hob
  at: [4, 0]
  PolygonCollider2D: {points: [[-2, -1], [2, -1], [2, 1], [-2, 1]]}
  MWERepelObject: {power: 0.1}
- name: Right
  at: [5, 0]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: {size: [0.2, 0.2], isTrigger: true}
  MWPhysics: {}
  MWDraggableObject: {}
- name: Left
  at: [3, 0]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: {size: [0.2, 0.2], isTrigger: true}
  MWPhysics: {}
  MWDraggableObject: {}
- name: Brake
  at: [-5, 0]
  BoxCollider2D: {size: [4, 4], isTrigger: true}
  MWLimitsEffector: {}
- name: Puck
  at: [-5, 0]
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: {size: [0.2, 0.2]}
)");
    Engine::SceneObject& right = Find("Right");
    Engine::SceneObject& left = Find("Left");
    Engine::Rigidbody2D& puck = *Find("Puck").Get<Engine::Rigidbody2D>();
    puck.SetVelocity({5, 1});
    // Stops at the first frame that moves Right, so that one push is measured and not a sum of
    // several; the limit of ten keeps a push that never comes from hanging the test.
    for (int i = 0; i < 10 && std::abs(right.GetTransform().Position().x - 5) < 1e-4f; ++i)
        Frames(1);
    EXPECT_NEAR(right.GetTransform().Position().x, 5.2f, 1e-3f) << "a fifth of the half-width, outward";
    // Left starts one unit to the left of the area's centre at x 4, as Right starts one unit to
    // the right, so the same shift of 0.2 goes the other way.
    EXPECT_NEAR(left.GetTransform().Position().x, 2.8f, 1e-3f);
    // The axes are damped separately: the fast x comes down from 5 to 2, while the slower y keeps
    // its 1.
    EXPECT_NEAR(puck.Velocity().x, 2, 0.05f);
    EXPECT_NEAR(puck.Velocity().y, 1, 1e-3f);
}

TEST_F(Movers, LinesFollowTheirEndsForATimeAndAFollowerCopiesItsTarget) {
    Room(R"(
- {name: Dog, at: [0, 0], MWIdentifier: {ID: 20110}}
- {name: Post, at: [2, 0], MWIdentifier: {ID: 20111}}
- {name: Leash, LineRenderer: {}, MWIdentifier: {ID: 20112}}
- name: Lines
  MWELineFollow: {order: 7, lineData: [{line: {_target: /Leash}, start: {_target: /Dog}, end: {_target: /Post}}]}
- name: Tag
  MWEFollowing: {followGameObject: {_target: /Dog}}
)");
    Engine::LineRenderer& leash = *Find("Leash").Get<Engine::LineRenderer>();
    MWELineFollow& lines = *Find("Lines").Get<MWELineFollow>();
    EXPECT_NEAR(leash.GetPosition(1).x, 2, 1e-4f) << "stretched before the first frame";
    EXPECT_EQ(leash.SortingOrder(), 7);
    lines.FollowLine(0.5f);
    Find("Dog").GetTransform().SetPosition({-1, 1, 0});
    Frames(2);
    EXPECT_NEAR(leash.GetPosition(0).x, -1, 1e-4f);
    EXPECT_NEAR(Find("Tag").GetTransform().Position().y, 1, 1e-4f);
    // Together with the two frames above this passes the 0.5 seconds asked for, so the next move
    // of the dog must leave the line where it was.
    RunFor(0.6f);
    Find("Dog").GetTransform().SetPosition({-3, 1, 0});
    Frames(2);
    EXPECT_NEAR(leash.GetPosition(0).x, -1, 1e-4f) << "its time is up";
    // A time of 0 means no time limit; the two seconds are there to show that it does not run out.
    lines.FollowLine(0);
    RunFor(2);
    EXPECT_NEAR(leash.GetPosition(0).x, -3, 1e-4f) << "until stopped";
    lines.canRun = false;
    Find("Dog").GetTransform().SetPosition({-4, 1, 0});
    Frames(3);
    EXPECT_NEAR(leash.GetPosition(0).x, -3, 1e-4f) << "a follow told to end stretches no more";
    // A new follow starts although the test never sets canRun back to true, so the flag ends only
    // the follow that was running.
    lines.FollowLine(0);
    Frames(2);
    EXPECT_NEAR(leash.GetPosition(0).x, -4, 1e-4f);
    lines.StopFollow();
    Find("Dog").GetTransform().SetPosition({-5, 1, 0});
    Frames(3);
    EXPECT_NEAR(leash.GetPosition(0).x, -4, 1e-4f);

    // Frame by frame at 60 frames a second, a quarter of a second stretches it on the call's frame and the fourteen
    // after, and no more.
    lines.FollowLine(0.25f);
    for (int frame = 1; frame <= 20; ++frame) {
        Find("Dog").GetTransform().SetPosition({static_cast<float>(-frame), 1, 0});
        Frames(1);
        EXPECT_NEAR(leash.GetPosition(0).x, static_cast<float>(-std::min(frame, 14)), 1e-4f) << "frame " << frame;
    }
}

TEST_F(Movers, TheDryerBlowsOncePerVisitToTheHeadAndFacesIt) {
    Room(R"(
- name: Dryer
  use: toys/draggable
  at: [-3, -3]
  with: {id: 20120, size: [0.6, 0.6], picture: "emoji:💨", tags: [{socketTag: {name: Default\CharHat}, onlyDetectHover: true}]}
  MWDraggableObject: {checkSensitiveFrom: MousePos, draggableOffset: [0, 0]}
  MWEOnOverHeadFlippingObjects: {headSocket: {socketTag: {name: Default\CharHat}}, blowingEffect: ./Air}
  children:
    - {name: Air, ParticleSystem: {playOnAwake: false, loop: true}}
- {name: Head, at: [0, 1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharHat}}}
)");
    MWDraggableObject& dryer = D("Dryer");
    auto& blow = *dryer.Get<MWEOnOverHeadFlippingObjects>();
    int puffs = 0;
    blow.OnPlayParticleSystem.Add(nullptr, [&](Ref<MWBehaviour>) { ++puffs; });
    // The head's area reaches from x -0.5 to 0.5, so 0.3 is inside it and to the right of its
    // centre. Holding there for a second would count many puffs if the effect were started anew on
    // each frame.
    HoldAt(dryer, {0.3f, 1}, 1);
    EXPECT_EQ(puffs, 1) << "once while held there";
    EXPECT_TRUE(Find("Dryer/Air").Get<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_LT(dryer.GetInChildren<Engine::SpriteRenderer>()->GetTransform().LocalScale().x, 0)
        << "right of the head it turns to face it";
    // Well outside the area, which ends the visit; without leaving, the next move would not count
    // as a second one.
    MoveTo({3, 1}, 0.5f);
    EXPECT_FALSE(blow.EffectIsPlaying());
    MoveTo({-0.3f, 1}, 0.5f);
    EXPECT_EQ(puffs, 2) << "again for the second visit";
    EXPECT_GT(dryer.GetInChildren<Engine::SpriteRenderer>()->GetTransform().LocalScale().x, 0);
    LetGo();
    // The dryer is let go while still over the head, so it is the release that stops the air here,
    // not leaving the area.
    EXPECT_FALSE(blow.EffectIsPlaying());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
