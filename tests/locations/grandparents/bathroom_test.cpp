// The grandparents' bathroom: the toilet with its lid, seat, rubbish and brush places, the little toilet and the
// scale.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/grandparents/bathroom/scale.hpp"
#include "locations/grandparents/bathroom/toilet.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The lid at the middle of the view, the seat on the bowl, the rubbish place below it and the brush pot to the right.
constexpr const char* Toilets = R"(
- name: Bathroom
  children:
    - name: Toilet
      MWCGrandparentsToilet:
        rSittingSocket: {_target: ../Seat, _objectId: 911, _typeId: "Game:Mirrowen.Core.MWSocket"}
        rTrashSocket: {_target: ../Bowl, _objectId: 912, _typeId: "Game:Mirrowen.Core.MWSocket"}
        rBrushSocket: {_target: ../Pot, _objectId: 913, _typeId: "Game:Mirrowen.Core.MWSocket"}
        brushAnimation: Shake
      children:
        - name: Lid
          at: [0, 2]
          layer: 8
          BoxCollider2D: {size: [1.6, 1], isTrigger: true}
          MWClickableObject: {actAsBackground: false}
          MWEClickObjectAnimation: {objects: [./Shut, ./Up], frameSpeed: 0.1}
          children: [{name: Shut}, {name: Up, active: false}]
    - {name: Seat, use: toys/socket, at: [0, 0], with: {id: 911, tag: Default\CharSitArea, size: [1.6, 1]}}
    - {name: Bowl, use: toys/socket, at: [0, -1.2], with: {id: 912, tag: Test\Rubbish, size: [1, 0.6]}}
    - {name: Pot, use: toys/socket, at: [3, -2.5], with: {id: 913, tag: Test\Brush, size: [1, 1.2]}}
- {name: Anna, use: characters/girl, at: [-4, -3.4]}
- {name: Brush, use: toys/draggable, at: [4.5, -3], with: {id: 914, picture: "emoji:🪥", tags: [{socketTag: {name: Test\Brush}}]}}
- {name: Paper, use: toys/draggable, at: [5.5, -3], with: {id: 915, picture: "emoji:🧻", tags: [{socketTag: {name: Test\Rubbish}}]}}
)";

// Its tests share one toilet with three places and a lid. What is in one place, and whether the
// lid is up, decides which of the others accept a drop.
class ToiletTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Toilets);
        // Gives the objects their first frames before a finger touches them; the places must
        // already be shut by then.
        Frames(3);
    }
    MWSocket& Socket(const char* name) { return Component<MWSocket>(std::string("Bathroom/") + name); }
    // Whether a finger's drop over the place puts the thing in; what is refused is taken back off the floor.
    bool Takes(const char* socket, const char* thing) {
        // The finger holds the thing by the middle of its collider, which need not be its origin.
        // grab is the distance between the two. With a middle 1 above the origin and a place at
        // (0, -1.2), the finger goes to (0, -0.2) and the origin lands on the place.
        const Engine::Bounds b = Thing(thing).Physics()->DraggableCollider()->GetBounds();
        const Vec2 grab = Vec2{(b.Min().x + b.Max().x) / 2, (b.Min().y + b.Max().y) / 2} - Thing(thing).WorldPosition();
        const Vec3 to = Socket(socket).GetTransform().Position();
        Press(Thing(thing).WorldPosition() + grab);
        DragTo(Vec2{to.x, to.y} + grab);
        BringTo(Thing(thing), {to.x, to.y});
        // The thing is held still over the place for some frames before the finger lifts.
        Frames(15);
        Release();
        // Half a second lets the drop settle, whether the thing is taken or falls back, so the
        // next call can pick it up again.
        RunFor(0.5f);
        // Asks this one socket, so a thing that ended up in another place counts as refused.
        return Socket(socket).Contains(Thing(thing));
    }
    // A tap on the lid beside where a seated doll's head is.
    void Lid() {
        // The lid's box runs from -0.8 to 0.8 across and from 1.5 to 2.5 up, so this point is just
        // inside its upper right corner.
        Tap({0.7f, 2.3f});
        // Longer than the lid's two pictures need at 0.1 s a frame, so the lid has come to rest.
        RunFor(0.5f);
    }
    MWCGrandparentsToilet& Toilet() { return Component<MWCGrandparentsToilet>("Bathroom/Toilet"); }
};

// The same paper and brush are refused and then accepted, so it is the lid that kept them out and
// not their tags.
TEST_F(ToiletTest, TheShutLidKeepsEveryPlaceClosedUntilItOpens) {
    EXPECT_FALSE(Takes("Seat", "Anna"));
    EXPECT_FALSE(Takes("Bowl", "Paper"));
    EXPECT_FALSE(Takes("Pot", "Brush"));
    Lid();

    EXPECT_TRUE(Toilet().IsOpen());
    EXPECT_TRUE(Takes("Bowl", "Paper"));
    // The paper already in the bowl does not close the brush pot.
    EXPECT_TRUE(Takes("Pot", "Brush"));
}

// The seat and the pot shut each other out, and either one filled also shuts the bowl. The test
// fills one, empties it, then fills the other.
TEST_F(ToiletTest, ASeatedDollKeepsBrushAndRubbishOutAndABrushInKeepsTheSeatFree) {
    Lid();
    ASSERT_TRUE(Takes("Seat", "Anna"));
    EXPECT_FALSE(Takes("Pot", "Brush"));
    EXPECT_FALSE(Takes("Bowl", "Paper"));
    Socket("Seat").RemoveAll();
    // The toilet gets two frames to notice the empty seat and open the other places before the
    // next drop.
    Frames(2);
    ASSERT_TRUE(Takes("Pot", "Brush"));
    EXPECT_FALSE(Takes("Seat", "Anna"));
    EXPECT_FALSE(Takes("Bowl", "Paper"));
    Socket("Pot").RemoveAll();
    Frames(2);
    // No drop is needed here: an open place is one whose collider is enabled.
    EXPECT_TRUE(Named("Bathroom/Seat").Get<Engine::Collider2D>()->Enabled()) << "the seat opens again";
    EXPECT_TRUE(Named("Bathroom/Bowl").Get<Engine::Collider2D>()->Enabled());
}

TEST_F(ToiletTest, ClosingTheLidDropsWhateverThePlacesHoldAndShutsThem) {
    Lid();
    ASSERT_TRUE(Takes("Seat", "Anna"));
    Lid();
    EXPECT_FALSE(Toilet().IsOpen());
    // The doll was seated before the lid went down, so a count of zero means that closing threw
    // her out.
    EXPECT_EQ(Socket("Seat").Count(), 0);
    EXPECT_FALSE(Takes("Seat", "Anna"));

    // Opens the lid a third time to repeat the round with the bowl.
    Lid();
    ASSERT_TRUE(Takes("Bowl", "Paper"));
    Lid();
    EXPECT_EQ(Socket("Bowl").Count(), 0);
    EXPECT_FALSE(Takes("Bowl", "Paper"));
}

constexpr const char* LittleToilet = R"(
- name: Bathroom
  children:
    - {name: Seat, use: toys/socket, at: [0, -1], with: {id: 921, tag: Default\CharSitArea, size: [1.5, 0.8]}}
    - name: Lid
      at: [0, 1]
      layer: 8
      BoxCollider2D: {size: [1.6, 0.6], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCGrandparentsToiletCap: {sittingSocket: ../Seat, open: Open, close: Close}
      Animator:
        controller:
          name: Lid
          defaultState: Shut
          states:
            - {name: Shut, clip: {name: Shut, length: 0.1, tracks: [{path: Picture, property: rotation.z, keys: [{time: 0, value: 0}]}]}}
            - {name: Open, clip: {name: Open, length: 0.2, tracks: [{path: Picture, property: rotation.z, keys: [{time: 0, value: 0}, {time: 0.2, value: 80}]}]}}
            - {name: Close, clip: {name: Close, length: 0.2, tracks: [{path: Picture, property: rotation.z, keys: [{time: 0, value: 80}, {time: 0.2, value: 0}]}]}}
      children: [{name: Picture}]
- {name: Anna, use: characters/girl, at: [-4, -3.4]}
)";

TEST_F(LocationTest, TheLittleToiletsLidGoesUpAndDownUnlessSomeoneSitsOnIt) {
    Room(LittleToilet);
    Frames(2);
    auto& cap = Component<MWCGrandparentsToiletCap>("Bathroom/Lid");
    // Reads the picture's angle, which the Open and Close clips turn between 0 and 80 degrees, so
    // the movement is checked as well as the flag.
    const auto angle = [&] { return Named("Bathroom/Lid/Picture").GetTransform().LocalEulerAngles().z; };
    // A sound the seat has played hangs under its object: that is nobody sitting.
    Engine::SceneObject::Create("sound_socket_receive")
        ->GetTransform()
        .SetParent(&Named("Bathroom/Seat").GetTransform());
    Tap({0, 1});
    // The clips last 0.2 s; after 0.3 s the picture rests on its last key.
    RunFor(0.3f);
    EXPECT_TRUE(cap.IsOpen());
    EXPECT_NEAR(angle(), 80, 0.5f);
    Tap({0, 1});
    RunFor(0.3f);
    EXPECT_FALSE(cap.IsOpen());
    EXPECT_NEAR(angle(), 0, 0.5f);
    // Hands the doll straight to the seat, with no finger involved. The lid is down at this point,
    // so without her the next tap would raise it.
    ASSERT_TRUE(Component<MWSocket>("Bathroom/Seat").Receive(Thing("Anna"), false, true));
    Frames(2);
    // Off to one side, clear of the doll, but still inside the lid's box, which reaches 0.8 from
    // its middle.
    Tap({0.7f, 1});
    RunFor(0.3f);
    EXPECT_FALSE(cap.IsOpen());
    EXPECT_NEAR(angle(), 0, 0.5f);
}

TEST_F(LocationTest, EachWeighShowsANewNeedleAngleAndSteppingOffBringsItBackToZero) {
    Room(R"(
- name: Scale
  use: toys/socket
  with: {id: 931, tag: Default\CharStandArea, size: [1.8, 1.2]}
  MWCBathroomScale: {rRotateThis: {_target: ./Needle, _objectId: 0, _typeId: "Engine:Mirrowen.Engine.Transform"}}
  children: [{name: Needle}]
- {name: Anna, use: characters/girl, at: [-4, -3.4]}
)");
    Frames(2);
    // Turns the engine's 0 to 360 into a signed angle: 330 reads as -30, which can be compared
    // with the scripted weight.
    const auto angle = [&] {
        const float z = Named("Scale/Needle").GetTransform().LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    auto& scale = Component<MWSocket>("Scale");
    // Three different angles, one of them negative, so a needle that kept an earlier weight would
    // fail.
    for (const float weight : {-30.f, 50.f, 12.5f}) {
        // Queued before the doll arrives, because the angle is drawn when she steps on.
        Engine::ScriptDraws({weight});
        ASSERT_TRUE(scale.Receive(Thing("Anna"), false, true));
        Frames(2);
        EXPECT_NEAR(angle(), weight, 0.01f);
        // Emptying the scale must bring the needle to 0, and also frees it for the same doll in
        // the next round.
        scale.RemoveAll();
        Frames(1);
        EXPECT_NEAR(angle(), 0, 0.01f);
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
