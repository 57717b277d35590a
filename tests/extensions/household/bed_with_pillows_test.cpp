// A bed with pillows: the blanket spreads over whoever lies in it and the sleep socket then takes nobody more; each
// pillow flattens and shifts under the head at its place; a third pillow changes neither; and the bed for rooms of
// many beds knows the pillow of a sleeper before she is laid down, and plumps a pillow taken off it.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/care/care_items.hpp"
#include "extensions/household/bed_with_pillows.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

using Core::MWSocket;

// The same bed under either class.
std::string Bed(const std::string& cls) {
    // The plain bed names its blanket's identifier, the other the blanket's object.
    const std::string blanket = cls == "MWEBed" ? "./Blanket" : "{_target: ./Blanket}";
    return std::string(R"(
- name: Bed
  at: [0, -2]
  )") + cls +
           R"(:
    sleepSocket: ./Mattress
    target1: ./Mattress/Place 1
    target2: ./Mattress/Place 2
    pillowSocket: ./Pillows
    pillowTarget1: ./Pillows/Pillow place 1
    pillowTarget2: ./Pillows/Pillow place 2
    pillowOffset: [0.1, -0.08]
    blanket: )" +
           blanket + R"(
  children:
    - name: Mattress
      use: toys/socket
      with: {id: 74501, tag: Default\CharSleepAreaLeft, size: [3.4, 1.0], capacity: 2}
      children:
        - {name: Place 1, at: [0, 0.2], MWEMultipleSocketTarget: {targets: Socket, radius: 0, maxAcceptedItems: 1}}
        - {name: Place 2, at: [0.3, -0.2], MWEMultipleSocketTarget: {targets: Socket, radius: 0, maxAcceptedItems: 1}}
    - name: Pillows
      at: [-1.4, 0.2]
      use: toys/socket
      with: {id: 74502, tag: Test\Pillow, size: [1.2, 0.9], capacity: 3}
      children:
        - name: Pillow place 1
          MWEMultipleSocketTarget: {targets: Socket, radius: 0, maxAcceptedItems: 1}
          children: [{name: Back pillow, use: care/pillow, MWDraggableObject: {socketTags: [{socketTag: {name: Test\Pillow}}]}, MWIdentifier: {ID: 74503}}]
        - name: Pillow place 2
          MWEMultipleSocketTarget: {targets: Socket, radius: 0, maxAcceptedItems: 1}
          children: [{name: Front pillow, use: care/pillow, MWDraggableObject: {socketTags: [{socketTag: {name: Test\Pillow}}]}, MWIdentifier: {ID: 74504}}]
    - {name: Blanket, active: false, MWIdentifier: {ID: 74505}, SpriteRenderer: {sprite: "emoji:🟦"}}
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Spare pillow, use: care/pillow, at: [4, -3.2], MWDraggableObject: {socketTags: [{socketTag: {name: Test\Pillow}}]}, MWIdentifier: {ID: 74506}}
)";
}

class BedTest : public ThingsTest {
protected:
    void Make(const char* cls) {
        WakePoses();
        Room(Bed(cls));
        RunFor(0.3f);
    }
    MWSocket& Socket(const char* name) { return *Thing(name).Get<MWSocket>(); }
    Core::MWDraggableObject& Draggable(const char* name) { return *Thing(name).Get<Core::MWDraggableObject>(); }
    // Whether the pillow shows its look for a head resting on it.
    bool Flat(const char* pillow) {
        const Ref<MWEPillow> p = Thing(pillow).Get<MWEPillow>();
        return Draggable(pillow).Sprites()->MainSprite()->GetSprite() == p->sprite0;
    }
    Vec2 PillowPicture(const char* pillow) { return Draggable(pillow).Sprites()->LocalPosition(); }
};

TEST_F(BedTest, ASleeperGetsTheBlanketAndHerPillowAndTheBedTakesNobodyMore) {
    Make("MWEBed");
    auto& bed = *Thing("Bed").Get<MWEBed>();
    EXPECT_EQ(bed.Pillow1().Get(), Thing("Back pillow").Get<MWEPillow>().Get());
    EXPECT_EQ(bed.Pillow2().Get(), Thing("Front pillow").Get<MWEPillow>().Get());
    EXPECT_FALSE(Thing("Blanket").ActiveSelf());

    ASSERT_TRUE(Socket("Mattress").Receive(Draggable("Girl")));
    RunFor(0.6f);
    EXPECT_TRUE(bed.InBed());
    EXPECT_TRUE(Thing("Blanket").ActiveSelf());
    EXPECT_FALSE(Socket("Mattress").Collider()->Enabled());
    EXPECT_TRUE(Flat("Back pillow"));
    EXPECT_NEAR(PillowPicture("Back pillow").x, 0.1f, 1e-4f);
    EXPECT_FALSE(Flat("Front pillow"));

    Socket("Mattress").Remove(Draggable("Girl"));
    RunFor(0.3f);
    EXPECT_FALSE(Thing("Blanket").ActiveSelf());
    EXPECT_TRUE(Socket("Mattress").Collider()->Enabled());
    EXPECT_FALSE(Flat("Back pillow"));
    EXPECT_NEAR(PillowPicture("Back pillow").x, 0, 1e-4f);
}

TEST_F(BedTest, AThirdPillowIsOnlyRefittedAndAPillowTakenOffFreesItsPlace) {
    Make("MWEBed");
    auto& bed = *Thing("Bed").Get<MWEBed>();
    ASSERT_TRUE(Socket("Pillows").Receive(Draggable("Spare pillow")));
    RunFor(0.6f);
    EXPECT_EQ(bed.Pillow1().Get(), Thing("Back pillow").Get<MWEPillow>().Get());
    EXPECT_EQ(bed.Pillow2().Get(), Thing("Front pillow").Get<MWEPillow>().Get());
    Socket("Pillows").Remove(Draggable("Back pillow"));
    Frames(1);
    EXPECT_FALSE(bed.Pillow1());
    EXPECT_TRUE(bed.Pillow2());
}

TEST_F(BedTest, TheBedOfManyBedsKnowsTheSleepersPillowBeforeSheLiesAndPlumpsAPillowTakenOff) {
    Make("MWEBedOptimized");
    auto& bed = *Thing("Bed").Get<MWEBedOptimized>();
    bool flatBeforeLaidDown = false;
    Socket("Mattress").OnBeforeReceivedObject.Add(nullptr, [&](Ref<Core::MWBehaviour>, Ref<Core::MWDraggableObject>) {
        flatBeforeLaidDown = Flat("Back pillow");
    });
    ASSERT_TRUE(Socket("Mattress").Receive(Draggable("Girl")));
    EXPECT_TRUE(Flat("Back pillow"));
    RunFor(0.6f);
    EXPECT_TRUE(flatBeforeLaidDown);
    EXPECT_EQ(bed.InBed(), 1);
    EXPECT_TRUE(Thing("Blanket").ActiveSelf());
    // The socket stays open for a second sleeper.
    EXPECT_TRUE(Socket("Mattress").Collider()->Enabled());
    EXPECT_FALSE(Flat("Front pillow"));

    Socket("Mattress").Remove(Draggable("Girl"));
    RunFor(0.3f);
    EXPECT_EQ(bed.InBed(), 0);
    EXPECT_FALSE(Thing("Blanket").ActiveSelf());
    EXPECT_FALSE(Flat("Back pillow"));
    // Taken off the bed, a pillow shows its in-bed look.
    Socket("Pillows").Remove(Draggable("Front pillow"));
    Frames(1);
    EXPECT_TRUE(Flat("Front pillow"));
    EXPECT_FALSE(bed.Pillow2());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
