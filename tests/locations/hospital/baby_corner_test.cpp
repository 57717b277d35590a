// The baby corner: the cot that takes babies only and tucks them in, and the scale whose display reads a weight worked
// out from what lies on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/world_text.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/hospital/birth_room/baby_bed.hpp"
#include "locations/hospital/birth_room/baby_scale.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

TEST(BabyWeight, ReadsTwoDecimalsFromTheLastTwoDigitsOfTheNumber) {
    const struct {
        std::int32_t id;
        const char* shown;
    } cases[] = {
        {1200, "002.30"},
        {-1200, "002.30"},
        {99, "003.29"},
        {12345, "002.75"},
        // The shortest form of these sums is longer than two decimals (2.3799999, 2.6699998, 3.1099999).
        {68308, "002.38"},
        {37, "002.67"},
        {-81, "003.11"},
        // A number beyond a float's whole numbers weighs as its float does.
        {16777217, "002.46"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MWCBabyWeight::WeightText(c.id), c.shown) << c.id;
}

class BabyCorner : public LocationTest {
protected:
    void Build(const char* inCot = "") {
        WakePoses();
        Room(std::string(R"(
- name: Cot
  at: [-3, -1]
  use: toys/socket
  with: {id: 60, tag: Default\CharSleepAreaLeft, size: [2, 1]}
  MWCBabybed: {blanket: {_target: ./Blanket, _objectId: 61}}
  children:
    - {name: Blanket, MWIdentifier: {ID: 61}}
)") + inCot + R"(
- name: Scale
  at: [3, -1]
  MWCBabyWeight: {rtext: {_target: ./Display, _objectId: 63}}
  children:
    - {name: Display, at: [0, 1], MWIdentifier: {ID: 63}, WorldText: {text: "888.88"}}
    - {name: Tray, use: toys/socket, with: {id: 64, tag: Default\CharSleepAreaLeft, size: [2, 1]}}
- {name: Baby, use: characters/baby, at: [0, -3.4], MWIdentifier: {ID: 12345}}
- {name: Woman, use: characters/woman, at: [5, -3.4], MWIdentifier: {ID: 66}}
- {name: Block, use: toys/draggable, at: [-5, -3], with: {id: 67, picture: "emoji:🧸", tags: [{socketTag: {name: Default\CharSleepAreaLeft}}]}}
- name: Nameless
  at: [-6, -3]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [1, 1]}, {size: [1, 1], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharSleepAreaLeft}}]}
)");
    }
    MWSocket& Cot() { return Component<MWSocket>("Cot"); }
    MWSocket& Tray() { return Component<MWSocket>("Tray"); }
    bool Tucked() { return Named("Blanket").ActiveSelf(); }
    std::string Display() { return Component<Engine::WorldText>("Display").text; }
    // Lets the finger carry a thing over a place and go.
    void Lay(const char* thing, Vec2 at) {
        Press(Thing(thing).WorldPosition() + Vec2{0, 0.5f});
        RunFor(0.3f);
        BringTo(Thing(thing), at);
        Frames(4);
        Release();
        RunFor(0.6f);
    }
};

TEST_F(BabyCorner, TheCotTakesABabyUnderItsBlanketAndNobodyElse) {
    Build();
    EXPECT_FALSE(Tucked());
    for (const char* refused : {"Woman", "Block"}) {
        Lay(refused, {-3, -1});
        EXPECT_FALSE(Cot().Contains(Thing(refused))) << refused;
    }
    EXPECT_FALSE(Tucked());
    Lay("Baby", {-3, -1});
    ASSERT_TRUE(Cot().Contains(Thing("Baby")));
    EXPECT_TRUE(Tucked());
    Cot().Remove(Thing("Baby"));
    EXPECT_FALSE(Tucked());
}

// Even a thing the cot would refuse is taken in when the room is made with it lying there.
TEST_F(BabyCorner, WhatLiesInTheCotWhenTheRoomIsMadeIsTakenIn) {
    Build(R"(  children:
    - {name: Blanket, MWIdentifier: {ID: 61}}
    - {name: Teddy, use: toys/draggable, with: {id: 62, picture: "emoji:🧸", tags: [{socketTag: {name: Default\CharSleepAreaLeft}}]}}
)");
    EXPECT_TRUE(Cot().Contains(Thing("Teddy")));
    EXPECT_TRUE(Tucked());
}

TEST_F(BabyCorner, TheScaleWeighsWhatLiesOnItAndReadsNoughtWhenItIsTakenOff) {
    Build();
    RunFor(0.6f);
    EXPECT_EQ(Display(), "888.88") << "the display keeps its picture until the first weighing";
    Tray().Receive(Thing("Baby"));
    RunFor(0.3f);
    EXPECT_EQ(Display(), "002.75");
    Tray().Remove(Thing("Baby"));
    EXPECT_EQ(Display(), "000.00");
    // A thing without a number leaves the display as it was.
    Tray().Receive(Thing("Nameless"));
    RunFor(0.3f);
    EXPECT_EQ(Display(), "000.00");
}

TEST_F(BabyCorner, ABabyOnTheScaleWhenTheRoomStartsIsWeighedHalfASecondLater) {
    WakePoses();
    Room(R"(
- name: Scale
  MWCBabyWeight: {rtext: {_target: ./Display, _objectId: 63}}
  children:
    - {name: Display, at: [0, 1], MWIdentifier: {ID: 63}, WorldText: {text: "888.88"}}
    - name: Tray
      use: toys/socket
      with: {id: 64, tag: Default\CharSleepAreaLeft, size: [2, 1]}
      children: [{name: Baby, use: characters/baby, MWIdentifier: {ID: 68399}}]
)");
    EXPECT_EQ(Display(), "888.88");
    RunFor(0.5f);
    EXPECT_EQ(Display(), "003.29");
}

} // namespace
} // namespace Mirrowen::Locations::Testing
