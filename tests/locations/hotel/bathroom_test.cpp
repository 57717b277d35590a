// The bathroom: the toilet's lid, seat, flush and brush; the holder that hangs a roll and hands out its sheets; the
// shelf that keeps itself stocked with full rolls.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/physics/mw_physics.hpp"
#include "core/singletons/manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/data_asset.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/cleaning/toilet_paper.hpp"
#include "locations/hotel/bathroom/paper_holder.hpp"
#include "locations/hotel/bathroom/paper_rack.hpp"
#include "locations/hotel/bathroom/toilet.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEToiletPaper;

// Wakes the pool manager from its data asset for tests that need rolls and sheets. This is done in
// the constructor because gtest runs it before SetUp, where the derived fixtures build their
// rooms, so the pools are awake by then.
class PaperTest : public LocationTest {
protected:
    PaperTest() {
        Engine::ContentIssues issues;
        pools = Engine::ReadDataAsset(ContentFolder(), "managers/pools", issues);
        // A dynamic_cast of a null pointer gives null, so an asset that could not be read just
        // skips the wake-up.
        if (auto* m = dynamic_cast<Core::IManager*>(pools))
            m->HandleAwake();
    }
    // Runs after the test body and TearDown. The asset is destroyed at once, so that the next test
    // starts with pools of its own, unless something has already destroyed it.
    ~PaperTest() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
    }
    // Null when the asset could not be read; otherwise the destructor above destroys it.
    Engine::DataAsset* pools = nullptr;
};

// The holder at (0, 1); a pink roll and a toy on the floor.
constexpr const char* Holder = R"(
- name: Holder
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [1.6, 1.2], isTrigger: true}
  MWIdentifier: {ID: 74605}
  MWSocket: {socketTag: {name: Miscs\PaperHolder}, GoToAnchorX: true, GoToAnchorY: true}
  MWCHotelPaperHolder: {}
  children:
    - {name: Hanging, at: [0.1, -0.5, -0.1], SpriteRenderer: {sprite: art/cleaning/roll_hanging}}
- {name: Roll, use: cleaning/toilet_paper, at: [-3, -2.8], with: {id: 74606, sheet1: 74607, sheet2: 74608, sheet3: 74609}, MWEDataHolder: {colors: "#F3A0AE"}}
- {name: Toy, use: toys/draggable, at: [3, -2.8], with: {id: 74630, picture: "emoji:🐤", tags: [{socketTag: {name: Miscs\PaperHolder}}]}}
)";

class HolderTest : public PaperTest {
protected:
    void SetUp() override { Room(Holder); }
    MWSocket& Socket() { return Component<MWSocket>("Holder"); }
    MWEToiletPaper& Roll() { return Component<MWEToiletPaper>("Roll"); }
    // Asks the socket rather than the holder's script, so a roll counts as hanging only while the
    // socket itself contains it.
    bool Hanging() { return Socket().Contains(Thing("Roll")); }
};

// The roll has three sheets, so it must stay through the first two taps and leave with the third.
TEST_F(HolderTest, AHungRollShowsInItsColourGivesASheetATapAndDropsEmptyAfterTheLast) {
    ASSERT_TRUE(Socket().Receive(Thing("Roll"), false, true));
    Frames(2);
    ASSERT_TRUE(Hanging());
    Engine::SpriteRenderer& look = *Named("Hanging").Get<Engine::SpriteRenderer>();
    EXPECT_TRUE(look.Enabled());
    // The green part of the roll's colour #F3A0AE is A0, that is 160 of 255 or about 0.63. A
    // picture left white would show 1 here.
    EXPECT_NEAR(look.GetColor().g, 0xA0 / 255.f, 0.01f) << "in the roll's own pink";
    EXPECT_FALSE(Socket().Get<Engine::BoxCollider2D>()->Enabled()) << "one roll at a time";
    for (const Ref<Engine::BoxCollider2D>& box : Named("Roll").GetAll<Engine::BoxCollider2D>())
        EXPECT_FALSE(box->Enabled()) << "the hung roll takes no tap meant for its sheets";
    // The holder stands at (0, 1), so the taps land at (0.4, 1.2), within its area but off its
    // centre.
    const Vec2 sheets = Socket().WorldPosition() + Vec2{0.4f, 0.2f};
    // Hanging is checked before each tap, so a roll that dropped after the first or second sheet
    // would fail here and not only at the end.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Hanging());
        Tap(sheets);
        RunFor(0.5f);
    }
    EXPECT_FALSE(Hanging()) << "the empty roll drops";
    EXPECT_TRUE(Roll().isEmpty);
    EXPECT_FALSE(look.Enabled());
    // With the roll gone the socket's box is enabled again, so the holder can take another.
    EXPECT_TRUE(Socket().Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(HolderTest, ARollWithNoSheetLeftDropsAtOnceAndAnythingElseIsThrownOut) {
    // Every sheet already pulled and lying about: nothing can come off this roll.
    Component<Core::MWClickSpawner>("Roll/Sheets").availItemsCount = 0;
    // The sheets themselves go as well as the count, so none is left that could return to the roll
    // while the test runs.
    for (const char* sheet : {"Roll/Sheets/Pool/Sheet1", "Roll/Sheets/Pool/Sheet2", "Roll/Sheets/Pool/Sheet3"})
        Engine::DestroyImmediate(Find(sheet));
    // The result of Receive is not checked, since the roll may be taken for a moment; what counts
    // is that it is off the holder a second later.
    Socket().Receive(Thing("Roll"), false, true);
    RunFor(1);
    EXPECT_FALSE(Hanging()) << "it does not block the holder";
    EXPECT_TRUE(Roll().isEmpty);
    EXPECT_TRUE(Socket().Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(Named("Hanging").Get<Engine::SpriteRenderer>()->Enabled());

    // The toy carries the same socket tag as the holder, so the tag alone would let it in. It is
    // the holder that has to turn it away.
    Socket().Receive(Thing("Toy"), false, true);
    RunFor(1);
    EXPECT_FALSE(Socket().Contains(Thing("Toy")));
    // This differs from the first try: the roll is already marked isEmpty when it arrives, where
    // before that had still to be found out.
    Socket().Receive(Thing("Roll"), false, true);
    RunFor(1);
    EXPECT_FALSE(Hanging()) << "nor is an empty roll hung";
}

TEST_F(HolderTest, ARollTheSaveLeftOnTheHolderHangsThereStillAndDropsAfterItsLastSheet) {
    // The names and identifiers differ from those of the room SetUp has built, so looking up
    // "Restored holder" or "Hung roll" cannot find the wrong object. The roll is a child of the
    // holder from the start and is never passed to Receive.
    Room(R"(
- name: Restored holder
  at: [4, 1]
  layer: 8
  BoxCollider2D: {size: [1.6, 1.2], isTrigger: true}
  MWIdentifier: {ID: 74640}
  MWSocket: {socketTag: {name: Miscs\PaperHolder}, GoToAnchorX: true, GoToAnchorY: true}
  MWCHotelPaperHolder: {}
  children:
    - {name: Look, at: [0.1, -0.5, -0.1], SpriteRenderer: {sprite: art/cleaning/roll_hanging}}
    - {name: Hung roll, use: cleaning/toilet_paper, with: {id: 74641, sheet1: 74642, sheet2: 74643, sheet3: 74644}}
)");
    Frames(2);
    MWCHotelPaperHolder& holder = Component<MWCHotelPaperHolder>("Restored holder");
    ASSERT_TRUE(holder.HasRoll());
    // The holder must have counted the sheets of a roll it never saw arriving.
    EXPECT_EQ(holder.SheetsLeft(), 3);
    for (int i = 0; i < 3; ++i) {
        // The same spot on the holder as in the first test: (4, 1) plus (0.4, 0.2).
        Tap(Vec2{4.4f, 1.2f});
        RunFor(0.5f);
    }
    EXPECT_FALSE(holder.HasRoll());
    EXPECT_TRUE(Component<MWEToiletPaper>("Hung roll").isEmpty);
}

// The shelf's box with three rolls, two places on the shelf.
constexpr const char* Rack = R"(
- name: Bathroom
  children:
    - name: Rack
      at: [0, 2]
      MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
      MWCToiletPaperDisplay: {itemNum: 3, positions: [../Place 1, ../Place 2], delay: 2}
      children:
        - name: Pool
          children:
            - {name: First roll, use: cleaning/toilet_paper, with: {id: 74606, sheet1: 74607, sheet2: 74608, sheet3: 74609}}
            - {name: Short roll, use: cleaning/toilet_paper, with: {id: 74610, sheet1: 74611, sheet2: 74612, sheet3: 74613}}
            - {name: Third roll, use: cleaning/toilet_paper, with: {id: 74614, sheet1: 74615, sheet2: 74616, sheet3: 74617}}
    - {name: Place 1, at: [-2, 1], MWIdentifier: {ID: 74618}}
    - {name: Place 2, at: [2, 1], MWIdentifier: {ID: 74619}}
)";

// Every test here starts from a shelf that is already filled. A fatal failure in SetUp makes gtest
// skip the test body, so a shelf that never gets stocked is reported once, here.
class RackTest : public PaperTest {
protected:
    void SetUp() override {
        Room(Rack);
        RunFor(1.2f);
        ASSERT_TRUE(Component<MWCToiletPaperDisplay>("Rack").Stocked());
    }
    // Compares the parent transforms themselves: a roll that merely lies near a place, without
    // being attached to it, does not count.
    bool OnPlace(const char* roll, const char* place) {
        return Named(roll).GetTransform().Parent() == &Named(place).GetTransform();
    }
};

// Three rolls meet two places, so the third stays under the rack. The test then follows the short
// roll through being taken, thrown away and made whole again.
TEST_F(RackTest, TheShelfFillsItsPlacesWithFullRollsAndAShortRollWaitsForItsSheets) {
    EXPECT_TRUE(OnPlace("First roll", "Place 1"));
    EXPECT_TRUE(OnPlace("Short roll", "Place 2"));
    EXPECT_TRUE(OnPlace("Third roll", "Rack")) << "no place left: it stays where it came out";
    // A kinematic body is not moved by gravity, so the roll stays on its place instead of falling
    // to the floor.
    EXPECT_TRUE(Thing("First roll").Physics()->Kinematic());
    EXPECT_NEAR(Thing("First roll").WorldPositionX(), -2, 0.01f);

    // A sheet pulled off the short roll, the roll thrown away: it comes out of the box again short of a sheet and
    // waits, until the sheet is thrown away too and goes back to it.
    MWDraggableObject& shortRoll = Thing("Short roll");
    // Taking the roll from its parent is what frees Place 2, as a hand lifting it off the shelf
    // would.
    shortRoll.GetTransform().SetParent(nullptr, true);
    Ref<MWDraggableObject> sheet;
    ASSERT_TRUE(shortRoll.Get<MWEToiletPaper>()->spawner->GenerateNewItem(sheet));
    // DestroyMe puts a pooled roll back in its box rather than ending it, which is why the same
    // object can be looked up again below. The sheet is still out, so the roll goes back with two
    // of its three.
    shortRoll.DestroyMe();
    // Longer than the rack's delay of 2 s, so the roll has had time to come out again.
    RunFor(2.5f);
    EXPECT_TRUE(Named("Short roll").ActiveInHierarchy()) << "out of the box again";
    EXPECT_FALSE(OnPlace("Short roll", "Place 2"));
    sheet->DestroyMe();
    // Far shorter than the delay: once its sheet is back, the waiting roll must take the place
    // without another full wait.
    RunFor(0.5f);
    EXPECT_TRUE(OnPlace("Short roll", "Place 2"));
}

// The rack's delay is 2 s. After 1 s the roll must still be in the box, and after 2.5 s in all it
// must be back on the place it left.
TEST_F(RackTest, ARollThrownAwayIsBackOnTheShelfAfterTheDelay) {
    Thing("First roll").DestroyMe();
    RunFor(1);
    EXPECT_FALSE(Named("First roll").ActiveInHierarchy()) << "back in the box";
    RunFor(1.5f);
    EXPECT_TRUE(OnPlace("First roll", "Place 1"));
}

// The toilet at (0, -3): the lid's three frames, the seat and the bowl, the flush button and the lid's touch area.
constexpr const char* ToiletRoom = R"(
- name: Toilet
  at: [0, -3]
  MWCToilet:
    rbutton: "./Button#Animator"
    seat: [./Open, ./Half, ./Shut]
    upSound: sounds/latch_close
    downSound: sounds/latch_open
    flushSound: sounds/flush
    sound: sounds/bubbles
    toiletSocket: "./Bowl#MWSocket"
    sitSocket: "./Seat#MWSocket"
    button: "./Button#MWClickableObject"
    seatButton: "./Lid#MWClickableObject"
    minY: -1.5
    maxY: -1
    sortingOffset: 2
    isClosed: true
  children:
    - {name: Open}
    - {name: Half}
    - {name: Shut}
    - {name: Lid, at: [0, 2.5], layer: 8, BoxCollider2D: {size: [1.5, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - name: Button
      at: [3, 4]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      Animator:
        controller:
          name: Flush
          defaultState: Idle
          states:
            - {name: Idle, clip: {name: Idle, length: 0.5}}
            - {name: flush, clip: {name: flush, length: 0.4}}
    - {name: Seat, at: [0, 1.5], layer: 8, BoxCollider2D: {size: [1.6, 1.2], isTrigger: true}, MWIdentifier: {ID: 74601}, MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}, SortingGroup: {sortingLayerID: 1001, sortingOrder: 5}}
    - {name: Bowl, at: [0, 1.4], layer: 8, BoxCollider2D: {size: [1.4, 0.8], isTrigger: true}, MWIdentifier: {ID: 74602}, MWSocket: {socketTag: {name: Bathroom\ToiletBowl}, maxAcceptedItems: 3}}
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Sheet, use: toys/draggable, at: [4, -3], with: {id: 74607, picture: art/cleaning/sheet, tags: [{socketTag: {name: Bathroom\ToiletBowl}}]}}
- name: toiletbrush
  use: toys/draggable
  at: [-3, -2]
  with: {id: 74603, picture: art/cleaning/toilet_brush, tags: [{socketTag: {name: Default\CharSitArea}, onlyDetectHover: true}]}
)";

class ToiletTest : public LocationTest {
protected:
    void SetUp() override {
        WakePoses();
        Room(ToiletRoom);
        RunFor(0.5f);
    }
    MWCToilet& Toilet() { return Component<MWCToilet>("Toilet"); }
    MWSocket& Seat() { return Component<MWSocket>("Seat"); }
    bool Shown(const char* frame) { return Named(frame).ActiveSelf(); }
    // The lid is deaf to taps while its collider is off, both when it is moving and when a doll
    // sits.
    bool LidTouchable() { return Named("Lid").Get<Engine::BoxCollider2D>()->Enabled(); }
    // Needs both the button's animation and the sound. The flush clip lasts only 0.4 s, so this
    // has to be asked soon after the flush; a test that has waited longer looks at the sound
    // alone.
    bool Flushed() {
        return Named("Button").Get<Engine::Animator>()->IsInState("flush") && Playing(Toilet().flushSound);
    }
    // One second is enough for the lid to pass its middle frame and come to rest.
    void Settle() { RunFor(1); }
};

// The scene starts closed. The lid lies 2.5 above the toilet's (0, -3), so a tap at (0, -0.5) hits
// it. After 0.2 s the middle frame must show, and at rest only the frame of the end it has
// reached.
TEST_F(ToiletTest, TheLidGoesUpAndDownFrameByFrameAndOnlyAnOpenToiletSeatsADoll) {
    EXPECT_TRUE(Shown("Shut"));
    EXPECT_FALSE(Shown("Open"));
    EXPECT_FALSE(Seat().Get<Engine::BoxCollider2D>()->Enabled()) << "closed, nobody sits";
    Tap({0, -0.5f});
    RunFor(0.2f);
    EXPECT_TRUE(Shown("Half"));
    EXPECT_FALSE(LidTouchable()) << "deaf while it moves";
    Settle();
    EXPECT_TRUE(Shown("Open"));
    EXPECT_FALSE(Shown("Half"));
    EXPECT_FALSE(Shown("Shut"));
    EXPECT_FALSE(Toilet().isClosed);
    EXPECT_TRUE(Seat().Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(LidTouchable());
    Tap({0, -0.5f});
    Settle();
    EXPECT_TRUE(Shown("Shut"));
    EXPECT_FALSE(Shown("Open"));
    EXPECT_TRUE(Toilet().isClosed);
}

// The lid has to be opened first, because the seat's collider is off while the toilet is closed.
TEST_F(ToiletTest, ASittingDollKeepsTheLidUpAndGurglesAndGettingUpFlushes) {
    Tap({0, -0.5f});
    Settle();
    MWDraggableObject& girl = Thing("Girl");
    Engine::ScriptDraws({3, 4}); // the first sound after 3 s, then every 4 s
    ASSERT_TRUE(Seat().Receive(girl, false, true));
    Frames(1);
    EXPECT_FALSE(LidTouchable());
    EXPECT_TRUE(Toilet().Sounding());
    // Just under the 3 s drawn for the first sound; the 0.2 s that follow carry the time past it.
    RunFor(2.9f);
    EXPECT_FALSE(Playing(Toilet().sound));
    RunFor(0.2f);
    EXPECT_TRUE(Playing(Toilet().sound));
    // Both numbers are used up: the 4 was drawn for the next wait when the first sound played.
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_FALSE(Flushed());
    Seat().Remove(girl);
    Frames(1);
    EXPECT_TRUE(Flushed()) << "getting up always flushes";
    EXPECT_FALSE(Toilet().Sounding());
    EXPECT_TRUE(LidTouchable());
}

TEST_F(ToiletTest, LettingTheLidDownOnADollThrowsHerOffStandingWithAFlush) {
    Tap({0, -0.5f});
    Settle();
    MWDraggableObject& girl = Thing("Girl");
    ASSERT_TRUE(Seat().Receive(girl, false, true));
    Frames(2);
    ASSERT_EQ(girl.Get<Extensions::MWECharacterController>()->charState(), Extensions::CharState::Sitting);
    // Called directly because the lid's collider is off under a sitting doll, so a tap would not
    // reach it.
    Toilet().HandleSeatClick();
    Settle();
    EXPECT_FALSE(Seat().Contains(girl));
    EXPECT_FALSE(girl.CurrentSocketParent());
    EXPECT_EQ(girl.Get<Extensions::MWECharacterController>()->charState(), Extensions::CharState::Standing);
    // Only the sound is checked, as the 0.4 s flush clip may be over after the second spent in
    // Settle.
    EXPECT_TRUE(Playing(Toilet().flushSound));
    EXPECT_FALSE(Component<MWSocket>("Bowl").Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(ToiletTest, TheBrushScrubsInsideTheBowlAndIsHeldOnTopAgainOutside) {
    Tap({0, -0.5f});
    Settle();
    MWDraggableObject& brush = Thing("toiletbrush");
    MWSocket& seat = Seat();
    // One height above the range from minY to maxY, one inside and one below: 0 becomes -1, -1.2
    // stays and -3 becomes -1.5. The x of 0.4 is drawn to the seat's 0 each time.
    for (const float y : {0.f, -1.2f, -3.f}) {
        brush.SetWorldPosition({0.4f, y});
        seat.HoldOverRegion(nullptr, Ref<MWDraggableObject>(&brush), {0.4f, y});
        EXPECT_NEAR(brush.WorldPositionX(), 0, 1e-4f) << "on the seat's line";
        EXPECT_NEAR(brush.WorldPositionY(), std::clamp(y, -1.5f, -1.f), 1e-4f);
        EXPECT_EQ(brush.GetTransform().Parent(), &Named("Toilet").GetTransform());
        // The seat's sorting order 5 less the sortingOffset of 2.
        EXPECT_EQ(brush.SortingOrder(), 3) << "behind the seat";
    }
    // Leaving has to undo both changes: the brush is freed from the toilet, or it would stay its
    // child, and its order goes from 3 back to the top.
    seat.LeaveRegion(nullptr, Ref<MWDraggableObject>(&brush), {3, 0});
    EXPECT_EQ(brush.GetTransform().Parent(), nullptr);
    EXPECT_EQ(brush.SortingOrder(), 32001);

    // Anything else held there is left alone.
    MWDraggableObject& sheet = Thing("Sheet");
    // At this height the brush would have been drawn to x 0 and attached to the toilet; the sheet
    // keeps its 0.4 and stays without a parent.
    sheet.SetWorldPosition({0.4f, -1.2f});
    seat.HoldOverRegion(nullptr, Ref<MWDraggableObject>(&sheet), {0.4f, -1.2f});
    EXPECT_EQ(sheet.GetTransform().Parent(), nullptr);
    EXPECT_NEAR(sheet.WorldPositionX(), 0.4f, 1e-4f);
}

// The button stands at (3, 4) from the toilet's (0, -3), so the tap goes to (3, 1). The lid is not
// touched before, so this also shows that a closed toilet flushes.
TEST_F(ToiletTest, TheButtonFlushes) {
    Tap({3, 1});
    Frames(2);
    EXPECT_TRUE(Flushed());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
