// The check-in scale under real drags: a suitcase rides the belt and is handed to the baggage room's chute, anything
// else is only weighed, and a save never writes a suitcase half-way along the belt.
#include <gtest/gtest.h>

#include "airport_fixture.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/airport/main_hall/weight_machine.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class WeightMachine : public AirportTest {
protected:
    // The chute by a reference, or by its number alone as a scene names one in another room's file.
    void Build(const std::string& suitcaseName, int chuteRoom = -1, bool byNumber = false) {
        // Both forms give 22990, the ID on the chute's MWIdentifier; the second leaves out the
        // path, so the machine has to find the chute by that number.
        const std::string chute = byNumber ? "{_objectId: 22990}" : R"({_target: "/Chute#MWSocket", _objectId: 22990})";
        // The book carries the same tag as the suitcase, so the scale's socket accepts either and
        // the machine has to choose what rides. chuteRoom becomes the chute's maxAcceptedItems,
        // where 0 leaves it no room.
        Room(R"(
- name: Machine
  MWCAirportWeightMachine: {socketSecurityRoom: )" +
             chute + R"(, goToPos: [4, 0, 0], okSprite: "emoji:✅", notOkSprite: "emoji:⛔"}
  children:
    - {name: Monitor, at: [0, 3], SpriteRenderer: {}}
    - name: Scale
      at: [-2, -3]
      layer: 8
      BoxCollider2D: {size: [2.4, 1.5], isTrigger: true}
      MWSocket: {socketTag: {name: Airport\Scale}}
    - {name: Door, active: false, MWEObjectAnimation: {}}
    - {name: Door back, active: false, MWEObjectAnimation: {}}
- name: Chute
  at: [5, 2]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWIdentifier: {ID: 22990}
  MWSocket: {socketTag: {name: Airport\Scale}, maxAcceptedItems: )" +
             std::to_string(chuteRoom) + R"(}
- name: )" + suitcaseName +
             R"(
  use: bags/suitcase
  at: [-5.5, -3.4]
  with: {id: 22991, inside_id: 22992}
  MWDraggableObject: {socketTags: [{socketTag: {name: Airport\Scale}}]}
- {name: Book, use: toys/draggable, at: [5.5, -3.4], with: {id: 22993, picture: "emoji:📕", tags: [{socketTag: {name: Airport\Scale}}]}}
)");
        machine = &Component<MWCAirportWeightMachine>("Machine");
        name = suitcaseName;
    }
    // Carried onto the scale by a finger and let go there.
    void PutOnScale(const std::string& thing, Vec2 grip = {0, 0.6f}) {
        // The grip is the finger's distance from the thing's middle: 0.6 above it for the
        // suitcase, none for the book. It is added to both points so that the thing is lifted
        // straight up by 1.5 before it is brought over.
        auto& item = Thing(thing);
        Press(item.WorldPosition() + grip);
        DragTo(item.WorldPosition() + grip + Vec2{0, 1.5f});
        BringTo(item, Find("Machine/Scale").Get<Core::MWSocket>()->WorldPosition());
        Release();
        // Waiting for the picture to change makes the times in the tests count from the weighing,
        // however long the glide took. A shut scale may never change it, so the wait is limited to
        // 60 frames.
        const std::string before = Monitor();
        for (int i = 0; i < 60 && Monitor() == before; ++i) // the glide onto the scale, then the weighing
            Frames(1);
    }
    // An empty text means that the monitor shows no picture.
    std::string Monitor() {
        auto sprite = Find("Machine/Monitor").Get<Engine::SpriteRenderer>()->GetSprite();
        return sprite ? sprite->Name() : "";
    }
    Core::MWSocket& Chute() { return *Find("Chute").Get<Core::MWSocket>(); }
    MWCAirportWeightMachine* machine = nullptr;
    std::string name;
};

TEST_F(WeightMachine, ASuitcaseRidesTheBeltIntoTheChuteWhileTheScaleTakesNothingElse) {
    Build("Suitcase");
    PutOnScale(name);
    ASSERT_TRUE(machine->draggableObject) << "the suitcase is on its way";
    EXPECT_EQ(Monitor(), "emoji:⛔");
    // 270 is a quarter turn clockwise, as angles are read from 0 to 360.
    EXPECT_NEAR(Thing(name).GetTransform().EulerAngles().z, 270, 0.5f) << "it lies on its side";
    EXPECT_TRUE(Find("Machine/Door").ActiveSelf());
    RunFor(1.05f);
    EXPECT_FALSE(Find("Machine/Door").ActiveSelf()) << "the door closes behind it after a second";
    EXPECT_TRUE(Find("Machine/Door back").ActiveSelf());
    PutOnScale("Book");
    EXPECT_FALSE(Find("Machine/Scale").Get<Core::MWSocket>()->Contains(Thing("Book"))) << "the scale is shut";
    // Together with the waits before it this passes the end of the ride, which takes about two
    // seconds.
    RunFor(0.8f);
    EXPECT_TRUE(Chute().Contains(Thing(name)));
    EXPECT_FALSE(machine->draggableObject);
    EXPECT_EQ(Monitor(), "");
}

TEST_F(WeightMachine, AnythingButASuitcaseIsOnlyWeighed) {
    Build("Suitcase");
    PutOnScale("Book", {0, 0});
    const Vec2 at = Thing("Book").WorldPosition();
    EXPECT_EQ(Monitor(), "emoji:✅");
    EXPECT_FALSE(machine->draggableObject);
    // The two waits close in on the two seconds from both sides: the picture is still there at 1.9
    // s and gone at 2.05 s.
    RunFor(1.9f);
    EXPECT_EQ(Monitor(), "emoji:✅");
    RunFor(0.15f);
    EXPECT_EQ(Monitor(), "") << "the ok picture goes after two seconds";
    EXPECT_FALSE(Chute().Contains(Thing("Book")));
    EXPECT_NEAR(Thing("Book").WorldPosition().x, at.x, 0.05f) << "it stays where it was weighed";
}

TEST_F(WeightMachine, ASaveDeliversASuitcaseHalfWayAlongTheBelt) {
    Build("Blue Suitcase", -1, true); // the lower-case word counts here; the chute is named by its number
    PutOnScale(name);
    ASSERT_TRUE(machine->draggableObject);
    // No frame runs between this and the checks, so the delivery has to be finished inside the
    // save's own call.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(Chute().Contains(Thing(name))) << "delivered before anything is written";
    EXPECT_FALSE(machine->draggableObject);
    // As long as a whole ride, so a belt movement that was still running would have moved the
    // suitcase by now.
    RunFor(2.f);
    EXPECT_TRUE(Chute().Contains(Thing(name))) << "the stopped ride does not pull it back out";
}

TEST_F(WeightMachine, AFullChuteLeavesTheSuitcaseAtTheBeltsEndAndTheScaleOpen) {
    Build("Suitcase", 0);
    PutOnScale(name);
    RunFor(2.1f);
    EXPECT_FALSE(Chute().Contains(Thing(name)));
    // The ride has to let go of the suitcase even though the chute refused it; while it holds one,
    // the scale stays shut and the book below would not be weighed.
    EXPECT_FALSE(machine->draggableObject);
    PutOnScale("Book", {0, 0});
    EXPECT_EQ(Monitor(), "emoji:✅") << "the scale weighs again";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
