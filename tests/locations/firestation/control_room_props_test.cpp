// The control room's props under real touches: the grill, the chair's lever, the radar and the vending machine.
#include <gtest/gtest.h>

#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"
#include "locations/firestation/control_room/chair.hpp"
#include "locations/firestation/control_room/grill.hpp"
#include "locations/firestation/control_room/vending_machine.hpp"
#include "locations/firestation/control_room/window_view.hpp"
#include "locations/firestation/firestation_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The grill's tap area, its socket on the rack and two coals; two sausages and a cup to put on it.
class Grill : public FireStationTest {
protected:
    // Food needs 6 seconds on the heat, and the rack has room for two things. The cup carries the
    // same Consumables\Plate tag as the rack, so the tag alone would let it on; refusing it takes
    // the grill's own rule about food. The knob lies at x -3, clear of the rack, so lighting the
    // grill never touches what is on it.
    Grill() {
        Room(R"(
- name: Grill
  MWCFireStationBBQ: {rSocket: {_target: ./Rack, _typeId: "Game:Mirrowen.Core.MWSocket"}, coals: [./Coal 1, ./Coal 2], cookingSpeed: 6}
  children:
    - {name: Knob, at: [-3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Rack, at: [0, 0], layer: 8, BoxCollider2D: {size: [2.5, 1], isTrigger: true},
       MWSocket: {socketTag: {name: Consumables\Plate}, maxAcceptedItems: 2, objectsSplits: 2}}
    - {name: Coal 1, SpriteRenderer: {sprite: "emoji:🔥"}}
    - {name: Coal 2, SpriteRenderer: {sprite: "emoji:🔥"}}
- {name: Sausage, use: food/food, at: [4, -3.3], with: {name: Sausage, picture: "emoji:🌭", cook: CookWithColor}}
- {name: Second sausage, use: food/food, at: [5, -3.3], with: {name: Second sausage, picture: "emoji:🌭", cook: CookWithColor}}
- {name: Cup, use: toys/draggable, at: [-5, -3.3], with: {id: 40, picture: "emoji:🥤", tags: [{socketTag: {name: Consumables\Plate}}]}}
)");
        grill = Find("Grill").Get<MWCFireStationBBQ>();
        rack = Find("Grill/Rack").Get<Core::MWSocket>();
        // Lets the grill's start-up run before a test lights it or puts food on.
        Frames(2);
    }
    bool Cooked(const char* food) { return Named(food).Get<Extensions::MWEFoodItem>()->isCooked; }
    Ref<MWCFireStationBBQ> grill;
    Ref<Core::MWSocket> rack;
};

TEST_F(Grill, FoodOnTheHotGrillCooksUnlessTakenOffOrTheHeatGoesOut) {
    Tap({-3, 0});
    ASSERT_TRUE(grill->isOn);
    ASSERT_TRUE(rack->Receive(Thing("Sausage")));
    ASSERT_TRUE(rack->Receive(Thing("Second sausage")));
    RunFor(3);
    // The second sausage leaves after 3 of its 6 seconds. The first stays for 3 + 3.2 = 6.2 and is
    // done.
    rack->Remove(Thing("Second sausage"));
    RunFor(3.2f);
    EXPECT_TRUE(Cooked("Sausage"));
    EXPECT_FALSE(Cooked("Second sausage")) << "taken off in time";

    // It returns for 2 seconds before the heat goes out. Even added to the earlier 3 that makes 5,
    // still short of 6. The following 6 seconds would be enough for a cooking timer that kept
    // running after the grill was put out, so they show that it stopped.
    ASSERT_TRUE(rack->Receive(Thing("Second sausage")));
    RunFor(2);
    Tap({-3, 0});
    EXPECT_FALSE(grill->isOn);
    RunFor(6);
    EXPECT_FALSE(Cooked("Second sausage")) << "the heat went out first";
}

// Lit with food already on it, the grill cooks the first; something that is no food does not go on.
TEST_F(Grill, LightingItCooksWhatLiesOnItAndItTakesOnlyFood) {
    // The food goes on while the grill is still out, so cooking has to begin from the lighting and
    // not from the moment of arrival.
    ASSERT_TRUE(rack->Receive(Thing("Sausage")));
    Press(Thing("Cup").WorldPosition());
    // The drop point is inside the rack's box, and one of the two places is still free, so a count
    // of 1 means the cup was refused and not that the rack was full.
    DragTo({0, 0.3f}, 10);
    Release();
    EXPECT_EQ(rack->Count(), 1) << "the cup is no food";
    Tap({-3, 0});
    RunFor(6.2f);
    EXPECT_TRUE(Cooked("Sausage"));
}

// Put out at the start, every coal shows a second and fades in the next.
TEST_F(Grill, AGrillThatStartsOutFadesItsCoals) {
    const Ref<Engine::SpriteRenderer> coal = Find("Grill/Coal 2").Get<Engine::SpriteRenderer>();
    // The checks fall at about 0.8, 1.5 and 2.1 seconds: before the fade, in the middle of it and
    // after its end. The two frames run by the fixture add only a little to each.
    RunFor(0.8f);
    EXPECT_NEAR(coal->GetColor().a, 1, 1e-4f);
    RunFor(0.7f);
    EXPECT_GT(coal->GetColor().a, 0);
    EXPECT_LT(coal->GetColor().a, 1);
    RunFor(0.6f);
    EXPECT_NEAR(coal->GetColor().a, 0, 1e-4f);
}

// A second tap on the lever during the move does nothing; the next tap takes the seat back up.
TEST_F(FireStationTest, TheChairLeverLowersAndRaisesTheSeatOnceAMove) {
    Room(R"(
- name: Chair
  MWCFirestationChairLever: {sit: ./Seat, sitsocket: ./Seat place, lever: ./Lever, offset: 0.6}
  children:
    - {name: Seat, at: [0, 1]}
    - {name: Seat place, at: [0, 1.2]}
    - {name: Lever, at: [1, 0], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)");
    auto seat = [&] { return Find("Chair/Seat").GetTransform().Position().y; };
    // The three taps follow the lever, which sinks along with the seat. Its box starts at y -0.4
    // to 0.4, so the last tap, at -0.6, can only hit it once it has moved down.
    Tap({1, 0});
    RunFor(0.4f);
    Tap({1, -0.25f});
    RunFor(0.8f);
    // An offset of 0.6 takes the seat from 1 to 0.4 and its place from 1.2 to 0.6. Both have to
    // move by the same amount, or a sitter would part from the seat.
    EXPECT_NEAR(seat(), 0.4f, 1e-3f) << "down once";
    EXPECT_NEAR(Find("Chair/Seat place").GetTransform().Position().y, 0.6f, 1e-3f);
    Tap({1, -0.6f});
    RunFor(1.1f);
    EXPECT_NEAR(seat(), 1, 1e-3f) << "and up again";
}

// After each sweep the radar hides the blip it showed before showing the next.
TEST_F(FireStationTest, TheRadarShowsOneBlipAtATime) {
    Room(R"(
- name: Radar
  MWCFireStationRadar: {radarhand: ./Hand, reddotgroup: ./Blips}
  children:
    - {name: Hand}
    - name: Blips
      children: [{name: A, SpriteRenderer: {sprite: "emoji:🔴"}}, {name: B, SpriteRenderer: {sprite: "emoji:🔴", enabled: false}},
                 {name: C, SpriteRenderer: {sprite: "emoji:🔴", enabled: false}}]
)");
    auto& radar = *Find("Radar").Get<MWCFireStationRadar>();
    for (int sweep = 0; sweep < 4; ++sweep) {
        // Slightly more than five seconds, so each check comes just after a change of blip. The
        // extra 0.05 adds up to only 0.2 over the four rounds.
        RunFor(5.05f);
        int shown = 0;
        for (const char* blip : {"Radar/Blips/A", "Radar/Blips/B", "Radar/Blips/C"})
            shown += Find(blip).Get<Engine::SpriteRenderer>()->Enabled() ? 1 : 0;
        EXPECT_EQ(shown, 1) << "the last blip is hidden before the next shows";
        // Turns the index into a name, so 0 gives A and 2 gives C. This relies on the blips being
        // named in the order of their children and on the index staying within 0 to 2.
        EXPECT_TRUE(
            Find(std::string("Radar/Blips/") + "ABC"[radar.lastDotEnabled]).Get<Engine::SpriteRenderer>()->Enabled());
    }
}

// A press fills the button's ring over two seconds, then the product drops into the tray and its place fills again;
// a press during a drop, or on a button whose place is empty, does nothing.
// The machine's shelves are stocked from their pools, which the pool manager keeps.
class VendingMachine : public FireStationTest {
protected:
    // The manager is made and woken by hand, and the constructor runs before the test body calls
    // Room, so it is in place before the spawners that draw on it are built.
    VendingMachine() {
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
    }
    ~VendingMachine() override {
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        // Instance is static and outlives the fixture; left set, it would point the next test at
        // this test's manager.
        Core::MWPoolManager::Instance = nullptr;
    }
    Core::MWPoolManager* pool = nullptr;
};

TEST_F(VendingMachine, DropsOneProductAtATimeIntoItsTray) {
    // The juice shelf holds two juices and shows one at a time, so a second is left to refill the
    // place after a drop. The other shelf keeps its cola in the pool and puts none on its place,
    // which gives the test a button with nothing behind it.
    Room(R"(
- name: Machine
  MWCFireStationVendingmachine:
    socket: ./Tray
    buttons:
      - {id: 1, click: ./Juice button, spawner: ./Juice shelf, ring: ./Juice button/Ring}
      - {id: 2, click: ./Empty button, spawner: ./Empty shelf, ring: ./Empty button/Ring}
  children:
    - name: Juice button
      at: [3, 2]
      layer: 8
      BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}
      MWIdentifier: {ID: 71}
      MWClickableObject: {actAsBackground: false}
      children: [{name: Ring, SpriteRenderer: {sprite: "emoji:⭕"}}]
    - name: Empty button
      at: [3, 0.5]
      layer: 8
      BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}
      MWIdentifier: {ID: 72}
      MWClickableObject: {actAsBackground: false}
      children: [{name: Ring, SpriteRenderer: {sprite: "emoji:⭕"}}]
    - name: Juice shelf
      MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Place], TimeBetweenSpawnsStart: 0.2, TimeBetweenSpawnsEnd: 0.2}
      children:
        - {name: Place, at: [0, 2]}
        - name: Pool
          children:
            - {name: Juice, use: food/food, MWIdentifier: {ID: 73}, with: {name: Juice, picture: "emoji:🧃", bites: ["emoji:🧃"]}}
            - {name: Juice 2, use: food/food, MWIdentifier: {ID: 74}, with: {name: Juice, picture: "emoji:🧃", bites: ["emoji:🧃"]}}
    - name: Empty shelf
      MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Place], TimeBetweenSpawnsStart: -1, TimeBetweenSpawnsEnd: -1}
      children:
        - {name: Place, at: [0, 0.5]}
        - name: Pool
          children: [{name: Cola, use: food/food, MWIdentifier: {ID: 75}, with: {name: Cola, picture: "emoji:🥤", bites: ["emoji:🥤"]}}]
    - {name: Tray, at: [0, -2.5], layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true},
       MWSocket: {socketTag: {name: Consumables\Plate}, maxAcceptedItems: 3, objectsSplits: 3}}
)");
    auto& machine = *Find("Machine").Get<MWCFireStationVendingmachine>();
    const Ref<Core::MWSocket> tray = Find("Machine/Tray").Get<Core::MWSocket>();
    const Ref<Engine::SpriteRenderer> ring = Find("Machine/Juice button/Ring").Get<Engine::SpriteRenderer>();
    // The juice shelf spawns after 0.2 seconds, so half a second is enough to stock it before the
    // first press.
    RunFor(0.5f);
    ASSERT_EQ(Find("Machine/Juice shelf/Place").GetTransform().ChildCount(), 1);
    Tap({3, 0.5f});
    EXPECT_FALSE(machine.IsDropping()) << "nothing to drop behind that button";
    Tap({3, 2});
    ASSERT_TRUE(machine.IsDropping());
    RunFor(1);
    // The ring's alpha stands for how full it is: 1 of 2 seconds gives 0.5.
    EXPECT_NEAR(ring->GetColor().a, 0.5f, 0.1f) << "the ring half full";
    Tap({3, 2});
    // Brings the total to 2.2 seconds, just past the end of one drop. Had the press at 1 second
    // started another, the machine would still be busy here. The tray takes three items, so a
    // count of 1 is not the tray's limit at work.
    RunFor(1.2f);
    EXPECT_FALSE(machine.IsDropping());
    ASSERT_EQ(tray->Count(), 1) << "one drop, the second press came during it";
    EXPECT_NEAR(ring->GetColor().a, 0, 1e-4f);
    // Longer than the 0.2 seconds between spawns, so the second juice has moved from the pool to
    // the empty place.
    RunFor(0.5f);
    EXPECT_EQ(Find("Machine/Juice shelf/Place").GetTransform().ChildCount(), 1) << "its place filled again";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
