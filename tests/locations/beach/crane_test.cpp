// The crane under real presses of its lever: down in two legs to the sea floor and back, the lever dead while it
// travels, the cables after it, a save in the middle of a ride, and a crane taken down with its room.
#include <gtest/gtest.h>

#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/things_fixture.hpp"
#include "locations/beach/beach/crane.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Vec2;

class Crane : public Extensions::Testing::ThingsTest {
protected:
    // The cage finds its two anchors and two cables by number: 91 and 92 on the beach, 96 and 97
    // under the sea, so these must match the objects below. It starts as a child of the beach
    // anchor. The other anchor is at (40, 9), so a change of parent moves the cage far across the
    // world.
    Crane() {
        LoadScene(R"(
- name: Beach
  children:
    - name: Things
      children:
        - {name: Floor, use: rooms/floor, at: [-8, -3.4], with: {size: [16, 2.3], middle: [8, 1.15]}, children: [{name: Girl, use: characters/girl, at: [3, 0.4]}]}
        - name: Crane top
          at: [0, -1]
          MWIdentifier: {ID: 91}
          children:
            - {name: Cable, at: [0, 2.3], MWIdentifier: {ID: 92}, LineRenderer: {useWorldSpace: false, positions: [[0, 0.3, 1], [0, -0.3, 1]]}}
            - name: Cage
              use: beach/crane_cage
              at: [0, 0, 1]
              with: {id: 93, lever_id: 94, seat_id: 95, beach_id: 91,
                     underwater_id: 96, beach_line_id: 92,
                     underwater_line_id: 97}
- name: Underwater
  children:
    - name: Things
      children:
        - name: Crane foot
          at: [40, 9]
          MWIdentifier: {ID: 96}
          children:
            - {name: Cable, at: [0, 2.3], MWIdentifier: {ID: 97}, LineRenderer: {useWorldSpace: false, positions: [[0, 0, 1], [0, -0.3, 1]]}}
)");
        Frames(3);
        crane = Find("Beach/Things/Crane top/Cage").Get<MWCBeachCrane>().Get();
        lever = Find("Beach/Things/Crane top/Cage/Lever").Get<Engine::Collider2D>().Get();
        beachCable = Find("Beach/Things/Crane top/Cable").Get<Engine::LineRenderer>().Get();
        underwaterCable = Find("Underwater/Things/Crane foot/Cable").Get<Engine::LineRenderer>().Get();
    }
    // The lever is aimed at relative to the cage, so the same call works at the top and on the sea
    // floor. The taps and the wait take 14 frames in all, during which the ride may already have
    // begun; the positions checked in mid-ride allow for that.
    void PullLever() {
        Tap(crane->WorldPosition() + Vec2{1.25f, 0.75f});
        Frames(10); // the lever's two frames
    }
    Engine::Transform& Parent() { return *crane->GetTransform().Parent(); }
    // This height is relative to the current anchor: 0 is the rest on the beach and -7.3 the rest
    // on the sea floor. A value means little without checking Parent as well.
    float Y() { return crane->GetTransform().LocalPosition().y; }
    // Down and up each get frames of their own, so that the press and the release are seen as
    // separate events.
    void Tap(Vec2 at) {
        Engine::TouchScript::Down(1, Pixel(at));
        Frames(2);
        Engine::TouchScript::Up(1, Pixel(at));
        Frames(2);
    }
    // Point 1 is the lower end of the cable. Its height is compared with the cage's local height,
    // so this fits either anchor without any conversion to world positions.
    void ExpectCableAtCage(Engine::LineRenderer& cable) {
        const Engine::Vec3 at = crane->GetTransform().LocalPosition();
        EXPECT_NEAR(cable.GetPosition(1).y, at.y - MWCBeachCrane::CABLE_BELOW, 1e-4f);
    }
    MWCBeachCrane* crane = nullptr;
    Engine::Collider2D* lever = nullptr;
    Engine::LineRenderer *beachCable = nullptr, *underwaterCable = nullptr;
};

TEST_F(Crane, ThePulledLeverSendsTheCageUnderTheSeaAndDownToTheFloorAndThePushedLeverBringsItBack) {
    ASSERT_TRUE(crane->Ready());
    PullLever();
    EXPECT_TRUE(crane->isSubmerged);
    EXPECT_FALSE(lever->Enabled()) << "dead while it travels";
    RunFor(1);
    EXPECT_EQ(&Parent().Owner(), &Find("Beach/Things/Crane top"));
    EXPECT_NEAR(Y(), -0.85f, 0.1f) << "half of the 1.7 of the beach leg in 1 of its 2 s";
    ExpectCableAtCage(*beachCable);
    // That makes 2.1 s since the pull, just past the 2 s of the beach leg, so the change of anchor
    // must have happened.
    RunFor(1.1f);
    EXPECT_EQ(&Parent().Owner(), &Find("Underwater/Things/Crane foot"))
        << "under the sea it hangs from the other anchor";
    // At 4 s in all the cage is 2 s into the 4 s sea leg: 7.3 / 2 = 3.65 below its anchor.
    RunFor(1.9f);
    EXPECT_NEAR(Y(), -3.65f, 0.25f) << "half of the 7.3 in 2 of its 4 s";
    ExpectCableAtCage(*underwaterCable);
    EXPECT_FALSE(lever->Enabled());
    // The whole ride takes 2 + 4 = 6 s and 6.2 s have now passed, so the height can be compared
    // exactly.
    RunFor(2.2f);
    EXPECT_FLOAT_EQ(Y(), -7.3f);
    // The cage was placed at a local z of 1, and changing anchors must not lose that depth.
    EXPECT_FLOAT_EQ(crane->GetTransform().LocalPosition().z, 1);
    EXPECT_TRUE(lever->Enabled()) << "free once it stands on the floor";

    PullLever();
    EXPECT_FALSE(crane->isSubmerged);
    EXPECT_FALSE(lever->Enabled());
    // The way up runs the legs in reverse, 4 s in the sea and then 2 s on the beach. After 4.1 s
    // the cage has begun the last leg at -1.7 and has risen about 0.085, hence a height near -1.6.
    RunFor(4.1f);
    EXPECT_EQ(&Parent().Owner(), &Find("Beach/Things/Crane top"));
    EXPECT_NEAR(Y(), -1.6f, 0.1f) << "moved to where it dipped under the surface, and rising";
    RunFor(2.1f);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_TRUE(lever->Enabled());
}

TEST_F(Crane, ADollInTheCageRidesDownWithIt) {
    auto& girl = *Find("Beach/Things/Floor/Girl").Get<Extensions::MWECharacterController>();
    auto& seat = *Find("Beach/Things/Crane top/Cage/Seat").Get<Core::MWSocket>();
    Bring(girl, seat.WorldPosition() + Vec2{0, 0.2f});
    ASSERT_TRUE(seat.Contains(*girl.Get<Core::MWDraggableObject>()));
    PullLever();
    // Longer than the 6 s of both legs, so the cage is standing still when the girl is checked.
    RunFor(6.2f);
    EXPECT_TRUE(seat.Contains(*girl.Get<Core::MWDraggableObject>()));
    // The sum comes to 1.15. She started at -3 on the beach floor, so she can only be there if she
    // went along through the change of anchor.
    EXPECT_NEAR(girl.WorldPositionY(), 9 - 7.3f + 0.35f - 0.9f, 0.1f)
        << "on the sea floor with the cage, seated by her hips";
}

// A save finishes a ride at once the way it was going, with both cables at the cage's rest and the lever free.
TEST_F(Crane, ASaveInTheMiddleOfARideLeavesTheCageAtTheRestItWasGoingTo) {
    struct Case {
        int presses;
        float after;
        const char* parent;
        float y;
    };
    // The first two cases stop a ride down in its beach leg (1 s of 2) and in its sea leg (4 s,
    // past the first 2). The last two stop a ride up in its sea leg (3 s of 4) and in its beach
    // leg (5 s, past the first 4).
    for (const Case c :
         {Case{1, 1.0f, "Underwater/Things/Crane foot", -7.3f}, Case{1, 4.0f, "Underwater/Things/Crane foot", -7.3f},
          Case{1, 3.0f, "Beach/Things/Crane top", 0}, Case{1, 5.0f, "Beach/Things/Crane top", 0}}) {
        SCOPED_TRACE(c.after);
        // Every second case starts from the floor and rides up.
        const bool up = std::string(c.parent) == "Beach/Things/Crane top";
        if (up) {
            PullLever();
            RunFor(6.2f);
        }
        PullLever();
        RunFor(c.after);
        // No frame runs between the hook and the checks, so the ride has to be finished inside
        // this call.
        world.CallSaveHooks(Engine::SaveMoment::Saving);
        EXPECT_EQ(&Parent().Owner(), &Find(c.parent));
        EXPECT_FLOAT_EQ(Y(), c.y);
        EXPECT_EQ(crane->isSubmerged, !up);
        EXPECT_TRUE(lever->Enabled());
        // Both cables are checked, including the one in the room the cage is not in, since a save
        // in mid-ride could otherwise keep that one at a half-way length.
        ExpectCableAtCage(*beachCable);
        ExpectCableAtCage(*underwaterCable);
        // Seven seconds outlast a full 6 s ride, so a leg still under way would show by moving the
        // cage.
        RunFor(7);
        EXPECT_FLOAT_EQ(Y(), c.y) << "no leg goes on after the save";
        // A case that rode up already ends on the beach. Every case has to start from there, so
        // only the rides down are undone.
        if (!up) {
            PullLever(); // back up for the next case
            RunFor(6.2f);
        }
    }
}

// The room is rebuilt at the first load: a crane taken down hears neither its lever nor the next save.
TEST_F(Crane, ACraneDestroyedWithItsRoomNoLongerAnswersItsLeverOrASave) {
    // The lever's animation is fetched beforehand and outlives the crane, since only the
    // MWCBeachCrane component is destroyed and its cage and lever objects remain.
    auto& leverAnimation = *Find("Beach/Things/Crane top/Cage/Lever").Get<Extensions::MWEObjectAnimation>();
    Engine::DestroyImmediate(*crane);
    Frames(2);
    // PullLever would read through the crane pointer, which is no longer valid, so the lever's
    // place is taken from its own object.
    const Engine::Vec3 at = Find("Beach/Things/Crane top/Cage/Lever").GetTransform().Position();
    Tap({at.x, at.y});
    // Playing the animation directly makes the lever move even if the tap had no effect, so a
    // handler left behind by the crane would be called.
    leverAnimation.PlayTheAnimation();
    RunFor(1);
    world.CallSaveHooks(Engine::SaveMoment::Saving);
    RunFor(1);
    EXPECT_EQ(&Find("Beach/Things/Crane top/Cage").GetTransform().Parent()->Owner(), &Find("Beach/Things/Crane top"));
    EXPECT_FLOAT_EQ(Find("Beach/Things/Crane top/Cage").GetTransform().LocalPosition().y, 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
