// The make-up room's hair-colour hood, its intake and the bottles, and the name filters of its places.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/sockets/spawner_fill_pictures.hpp"
#include "locations/fashionshow/makeup_room/hair_colour_hood.hpp"
#include "locations/fashionshow/makeup_room/name_filters.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Color;
using Extensions::MWECharacterController;

// The same colour as the Liquid sprite in the scene text, so hair that turns Green took it from
// the liquid.
const Color Green{0, 1, 0, 1};
// The colour expected from a bottle with "blue" in its name, written as bytes over 255 to give the
// 0 to 1 range.
const Color Blue{7 / 255.f, 174 / 255.f, 238 / 255.f, 1};

// The hood hinged at (0, 2) over a seat at (0, -1), its raised outline at (2, 3); a doll of each kind waits aside.
constexpr const char* HoodRoom = R"(
- name: Seat
  at: [0, -1]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: 1, MoveToAnimation: false}
- name: Hood
  at: [0, 2]
  MWClickableObject: {actAsBackground: false}
  MWCFashionShowHairConditionerMachine:
    top: ./Top
    liquid: /Liquid
    charSocket: /Seat
    disableSockets: [{name: Default\CharHat}]
    upBxcd: ./Up
    adultBxcd: ./Grown-up
    babyBxcd: ./Little
    colliderDown: ./Down look
    colliderUp: ./Up look
    liquidAnim: ./Bubbling
    buttonOn: ./On
    buttonOff: ./Off
  children:
    - name: Top
      children: [{name: Bubbles, MWEInstantiateParticleSystem: {sprite: "emoji:💨"}}]
    - {name: Up, at: [2, 1], layer: 8, BoxCollider2D: {size: [1.6, 1], isTrigger: true}}
    - {name: Grown-up, at: [2, 1], layer: 8, active: false, BoxCollider2D: {size: [1.6, 1], isTrigger: true}}
    - {name: Little, at: [2, 1], layer: 8, active: false, BoxCollider2D: {size: [1.6, 1], isTrigger: true}}
    - {name: Down look, active: false}
    - {name: Up look}
    - name: Bubbling
      MWEClickObjectAnimation: {objects: [./A, ./B], frameSpeed: 0.1, loop: true}
      children: [{name: A}, {name: B, active: false}]
    - {name: On, active: false}
    - {name: Off}
- {name: Liquid, SpriteRenderer: {color: "#00FF00"}}
- {name: Girl, use: characters/girl, at: [-5, -3.4]}
- {name: Man, use: characters/man, at: [-4, -3.4]}
- name: Teenager
  use: characters/teenager
  at: [5, -3.4]
  MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharSitArea}}, {socketTag: {name: Default\CharRightHand}}]}
- name: Baby
  use: characters/baby
  at: [4, -3.4]
  MWDraggableObject: {socketTags: [{socketTag: {name: Default\CharSitArea}}, {socketTag: {name: Default\CharLeftHand}}]}
- {name: Sun hat, use: wearables/hat, at: [6, 0], with: {name: Sun hat, picture: "emoji:👒"}}
- {name: Teddy, use: toys/draggable, at: [-6, 0], with: {id: 1, picture: "emoji:🧸", tags: [{socketTag: {name: Default\CharSitArea}}, {socketTag: {name: Default\CharLeftHand}}]}}
)";

// The hood stands at (0, 2) and its three outlines all sit at (2, 1) inside it, which makes (2, 3)
// in the room. One tap point therefore reaches whichever outline is active, raised or lowered. The
// hood object has no box of its own, so a tap has to go through an outline.
class HairColourHoodTest : public LocationTest {
protected:
    void SetUp() override {
        Room(HoodRoom);
        hood = &Component<MWCFashionShowHairConditionerMachine>("Hood");
        seat = &Component<MWSocket>("Seat");
    }
    void Seat(const char* who) {
        // A failed ASSERT in a helper leaves only the helper, not the test that called it; the
        // test would run on with an empty seat.
        ASSERT_TRUE(seat->Receive(Thing(who)));
        // Gives the hood a moment to notice who sits down before the test goes on to tap.
        Frames(2);
    }
    float TopAngle() {
        float a = Find("Hood/Top").GetTransform().EulerAngles().z;
        // Angles are read as 0 to 360, so a hood lowered to -20 comes back as 340; 340 - 360 gives
        // -20 again. The raised 44 passes through unchanged.
        return a > 180 ? a - 360 : a;
    }
    Color Hair(const char* who) { return Component<MWECharacterController>(who).visualData.hairRenderer->GetColor(); }
    void TapHood() { Tap({2, 3}); }

    MWCFashionShowHairConditionerMachine* hood = nullptr;
    MWSocket* seat = nullptr;
};

TEST_F(HairColourHoodTest, AnEmptySeatIgnoresTapsAndThrowsOutAnythingButADoll) {
    TapHood();
    // As long as a full move takes in the tests below, so a hood that had wrongly started down
    // would be far from 44 by now.
    RunFor(0.6f);
    EXPECT_TRUE(hood->IsUp());
    EXPECT_NEAR(TopAngle(), 44, 0.01f);
    // The teddy carries the seat's own tag, so the tag alone would let it in; it is the hood that
    // has to turn it out. The result of Receive is left unchecked, because only the empty seat
    // afterwards matters.
    seat->Receive(Thing("Teddy"));
    Frames(2);
    EXPECT_EQ(seat->Count(), 0);
    EXPECT_FALSE(hood->Seated());
}

TEST_F(HairColourHoodTest, TheHoodComesDownByTheSeatedBodyAndGoesBackUp) {
    // The smaller the body, the further the hood swings from its raised 44: 64 degrees for the
    // man, 74 for the girl and the teenager, 84 for the baby. Only the baby gets the little
    // outline.
    const struct {
        const char* who;
        float angle;
        const char* outline;
    } cases[] = {{"Man", -20, "Hood/Grown-up"},
                 {"Teenager", -30, "Hood/Grown-up"},
                 {"Girl", -30, "Hood/Grown-up"},
                 {"Baby", -40, "Hood/Little"}};
    // All four share one room, so each round has to end with the hood up and the seat empty, or
    // the next one starts wrong.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        Seat(c.who);
        TapHood();
        // Caught in the middle of the move; the 0.35 seconds further on make 0.6 in all, enough
        // for the hood to arrive.
        RunFor(0.25f);
        EXPECT_TRUE(hood->Moving());
        EXPECT_TRUE(Find("Hood/On").ActiveSelf()) << "the lamp lights as the hood starts down";
        RunFor(0.35f);
        EXPECT_FALSE(hood->IsUp());
        EXPECT_NEAR(TopAngle(), c.angle, 0.01f);
        EXPECT_TRUE(Find(c.outline).ActiveSelf());
        EXPECT_FALSE(Find("Hood/Up").ActiveSelf());
        EXPECT_TRUE(Find("Hood/Down look").ActiveSelf());
        EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Hood/Top/Bubbles").isPlaying);
        TapHood(); // the lowered outline
        RunFor(0.6f);
        EXPECT_TRUE(hood->IsUp());
        EXPECT_NEAR(TopAngle(), 44, 0.01f);
        EXPECT_TRUE(Find("Hood/Up look").ActiveSelf());
        EXPECT_TRUE(Find("Hood/Off").ActiveSelf());
        // The seat takes one item, so the next doll would be refused while this one still sat
        // there.
        ASSERT_TRUE(seat->Remove(Thing(c.who)));
        Frames(2);
    }
}

TEST_F(HairColourHoodTest, ATapDuringTheMoveDoesNotArrive) {
    Seat("Man");
    TapHood();
    RunFor(0.1f);
    TapHood();
    // Waits out a whole move after the second tap, so a tap that was merely put off until the hood
    // arrived would show up as well.
    RunFor(0.6f);
    EXPECT_FALSE(hood->IsUp()) << "the second tap came while the hood was deaf";
}

TEST_F(HairColourHoodTest, TheHairTakesTheLiquidsColourTwoAndAHalfSecondsAfterTheHoodIsDown) {
    Seat("Girl");
    const Color before = Hair("Girl");
    TapHood();
    // The move takes up to 0.6 seconds and the colour 2.5 more. This stops just short of that, and
    // the 0.3 seconds below carry it past.
    RunFor(0.6f + 2.3f);
    EXPECT_EQ(Hair("Girl"), before);
    RunFor(0.3f);
    EXPECT_EQ(Hair("Girl"), Green);
    // The hair is drawn by two renderers, and both have to change or the doll ends up in two
    // colours.
    EXPECT_EQ(Component<MWECharacterController>("Girl").visualData.hairRenderer2->GetColor(), Green);
}

TEST_F(HairColourHoodTest, RaisingTheHoodBeforeTheColourTakesCancelsIt) {
    Seat("Girl");
    const Color before = Hair("Girl");
    TapHood();
    // The hood has arrived by now, but the colour is still well over a second away.
    RunFor(1.5f);
    TapHood();
    // Longer than the whole 2.5 seconds, so a colour that was still pending would have taken by
    // the end of it.
    RunFor(3);
    EXPECT_EQ(Hair("Girl"), before);
}

TEST_F(HairColourHoodTest, WhileTheHoodIsDownTheHatPlaceIsEmptyAndShut) {
    auto& girl = Component<MWECharacterController>("Girl");
    ASSERT_TRUE(girl.socketData.hat->Receive(Thing("Sun hat")));
    Frames(2);
    // The hat goes on before she sits down, so lowering the hood has to clear the hat place as
    // well as shut it.
    Seat("Girl");
    TapHood();
    RunFor(0.6f);
    EXPECT_EQ(girl.socketData.hat->Count(), 0);
    EXPECT_FALSE(girl.socketData.hat->Owner().ActiveSelf());
    EXPECT_TRUE(girl.socketData.leftHand->Owner().ActiveSelf()) << "only the listed places shut";
    // Taken out with the hood fully down, unlike in the next test: here her hat place opens again
    // and the hood rises without a tap.
    ASSERT_TRUE(seat->Remove(Thing("Girl")));
    Frames(2);
    EXPECT_TRUE(girl.socketData.hat->Owner().ActiveSelf()) << "taken out, she has her hat place back";
    RunFor(0.6f);
    EXPECT_TRUE(hood->IsUp()) << "and the hood rises after her";
}

TEST_F(HairColourHoodTest, ADollTakenOutWhileTheHoodComesDownLeavesItDownUntilTheNextTap) {
    Seat("Man");
    TapHood();
    RunFor(0.2f);
    // She is gone while the hood is still moving. It finishes its way down and doesn't rise by
    // itself, and since an empty seat ignores taps, it takes another doll and a tap to bring it
    // up.
    ASSERT_TRUE(seat->Remove(Thing("Man")));
    RunFor(0.6f);
    EXPECT_FALSE(hood->IsUp());
    TapHood();
    RunFor(0.6f);
    EXPECT_FALSE(hood->IsUp()) << "an empty seat ignores taps";
    Seat("Girl");
    TapHood();
    RunFor(0.6f);
    EXPECT_TRUE(hood->IsUp());
}

// Two ways to a held doll are covered: one already in the hand when the man sits down, and one
// handed over while he sits. The extra hand tags of the baby and the teenager in the scene text
// make both possible.
TEST_F(HairColourHoodTest, ASeatedDollHoldsNoOtherDoll) {
    auto& man = Component<MWECharacterController>("Man");
    ASSERT_TRUE(man.socketData.leftHand->Receive(Thing("Baby")));
    Frames(2);
    Seat("Man");
    EXPECT_EQ(man.socketData.leftHand->Count(), 0) << "seated holding a doll, she lets it go";
    ASSERT_TRUE(man.socketData.rightHand->Receive(Thing("Teenager")));
    RunFor(0.5f); // once she has it in her hand
    EXPECT_EQ(man.socketData.rightHand->Count(), 0) << "and a doll handed to her is dropped";
    // The teddy goes into the same hand the baby was turned out of, so it is the kind of thing
    // that decides, not the hand.
    ASSERT_TRUE(man.socketData.leftHand->Receive(Thing("Teddy")));
    Frames(2);
    EXPECT_EQ(man.socketData.leftHand->Count(), 1) << "other things stay in her hands";
}

// The intake at (4, 0) with three bottles aside; the hood stands beside it.
class ConditionerTest : public HairColourHoodTest {
protected:
    // Doesn't call the base SetUp: the intake and the bottles are added to the hood's text and the
    // room is built once from the whole. That is why the hood and the seat are looked up again
    // here.
    void SetUp() override {
        std::string s = HoodRoom;
        s += R"(
- name: Intake
  at: [4, 1]
  layer: 8
  BoxCollider2D: {size: [1.4, 1.4], isTrigger: true}
  MWSocket: {socketTag: {name: Test\Conditioner}}
  MWCFashionShowHairConditionerColors: {liquidAnimation: /Liquid, coloringSprites: [/Glow], machine: /Hood}
- {name: Glow, SpriteRenderer: {}}
)";
        const char* bottles[] = {"Bottle blue", "Bottle green orange", "Bottle plain"};
        // The bottles stand at x = -3, -1 and 1 with ids 10, 11 and 12. These are ordinary
        // strings, so the backslash of the tag is doubled, where the raw text above has a single
        // one; both give the same tag, which the bottle needs to fit the intake.
        for (int i = 0; i < 3; ++i)
            s += std::string("- name: ") + bottles[i] + "\n  at: [" + std::to_string(-3 + 2 * i) +
                 ", 3]\n  use: toys/draggable\n  with: {id: " + std::to_string(10 + i) +
                 ", picture: \"emoji:🧴\", tags: [{socketTag: {name: Test\\Conditioner}}]}\n"
                 "  children: [{name: Spout holder, children: [{name: Cap}, {name: Spout}]}]\n";
        Room(s);
        hood = &Component<MWCFashionShowHairConditionerMachine>("Hood");
        seat = &Component<MWSocket>("Seat");
        intake = &Component<MWCFashionShowHairConditionerColors>("Intake");
    }
    Color Liquid() { return Component<Engine::SpriteRenderer>("Liquid").GetColor(); }
    // Stands for the hood's own parts. Its sprite has no colour in the scene text and reads as
    // white until a long enough pour.
    Color Glow() { return Component<Engine::SpriteRenderer>("Glow").GetColor(); }
    // Leaves the bottle held over the intake, which stands at (4, 1). The caller sets the length
    // of the pour by how long it runs before Release.
    void PourFrom(const char* bottle) {
        Press(Thing(bottle).WorldPosition());
        DragTo({4, 1});
    }
    MWCFashionShowHairConditionerColors* intake = nullptr;
};

TEST_F(ConditionerTest, APourColoursTheLiquidAtOnceAndTheHoodsPartsASecondLater) {
    PourFrom("Bottle blue");
    auto& bottle = Thing("Bottle blue");
    EXPECT_EQ(intake->Pouring().Get(), &bottle);
    EXPECT_TRUE(bottle.lockPosition);
    // The same turn as -80, read in the range 0 to 360.
    EXPECT_NEAR(bottle.GetTransform().LocalEulerAngles().z, 280, 0.01f) << "tipped over the tank";
    EXPECT_EQ(Liquid(), Blue);
    EXPECT_NE(Glow(), Blue);
    // Just past the one second the parts wait for, with the bottle still held.
    RunFor(1.1f);
    EXPECT_EQ(Glow(), Blue);
    Release();
    EXPECT_FALSE(intake->Pouring());
    EXPECT_FALSE(bottle.lockPosition);
    EXPECT_NEAR(bottle.LocalRotation(), 0, 0.01f);
}

TEST_F(ConditionerTest, AShortPourColoursTheLiquidOnlyAndTheFirstColourWordWins) {
    // The name holds two colour words, green before orange, and the colour expected below is
    // green's.
    PourFrom("Bottle green orange");
    RunFor(0.5f);
    Release();
    EXPECT_EQ(Liquid(), (Color{81 / 255.f, 206 / 255.f, 84 / 255.f, 1}));
    // Brings the time since the pour began to 1.5 seconds, so a colouring that the release had
    // failed to stop would have reached the parts by now.
    RunFor(1);
    EXPECT_EQ(Glow(), (Color{1, 1, 1, 1})) << "a pour shorter than a second leaves the parts";
}

TEST_F(ConditionerTest, ABottleWithoutAColourPoursNoColour) {
    PourFrom("Bottle plain");
    EXPECT_TRUE(Thing("Bottle plain").lockPosition);
    RunFor(1.1f);
    // The liquid still has its colour from the scene. That is pure green, unlike the (81, 206, 84)
    // a green bottle gives, so the two can't be confused.
    EXPECT_EQ(Liquid(), Green);
    Release();
}

TEST_F(ConditionerTest, APourOverTheDownHoodColoursTheSeatedHairTwoAndAHalfSecondsLater) {
    Seat("Girl");
    TapHood();
    // Up to 0.6 seconds of movement and 2.5 of waiting make 3.1, which leaves a margin.
    RunFor(3.5f); // down, and the liquid's first colour taken
    EXPECT_EQ(Hair("Girl"), Green);
    PourFrom("Bottle blue");
    // Released at once. The liquid changes as the pour begins, and the hair takes its colour from
    // there, while the hood's parts would have needed the full second.
    Release();
    RunFor(2.3f);
    EXPECT_EQ(Hair("Girl"), Green);
    RunFor(0.4f);
    EXPECT_EQ(Hair("Girl"), Blue) << "a pour ended early still colours the hair";
}

class NameFilterTest : public LocationTest {};

TEST_F(NameFilterTest, APlaceSensesOnlyThingsWhoseNameHoldsItsText) {
    // The bottles have no socket tags, because the filters are asked directly and nothing is
    // dropped on a stand.
    Room(R"(
- {name: Stand, MWSocket: {socketTag: {name: Test\Stand}}, MWCFashionShowAllowSocketWithName: {allowDraggableWithName: blue}}
- {name: Open stand, MWSocket: {socketTag: {name: Test\Stand}}, MWCAllowSocketWithName: {}}
- {name: Bottle blue, use: toys/draggable, with: {id: 1, picture: "emoji:🧴"}}
- {name: Bottle Blue, use: toys/draggable, with: {id: 2, picture: "emoji:🧴"}}
- {name: Bottle green, use: toys/draggable, with: {id: 3, picture: "emoji:🧴"}}
)");
    auto& stand = Component<MWCFashionShowAllowSocketWithName>("Stand");
    auto& open = Component<MWCAllowSocketWithName>("Open stand");
    const struct {
        const char* bottle;
        // Bottle Blue is refused although only one capital differs: the text has to match letter
        // for letter.
        bool refused;
    } cases[] = {{"Bottle blue", false}, {"Bottle Blue", true}, {"Bottle green", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bottle);
        EXPECT_EQ(stand.IgnoreInterogation(Ref<MWDraggableObject>(&Thing(c.bottle)), {}), c.refused);
        EXPECT_FALSE(open.IgnoreInterogation(Ref<MWDraggableObject>(&Thing(c.bottle)), {})) << "no text lets all in";
    }
}

TEST_F(NameFilterTest, ATowelPutBackShowsInTheBasketsDisplayAlmostAtOnce) {
    Room(R"(
- name: Basket
  use: toys/spawner
  with: {picture: "emoji:🧺", tag: Test\Towels}
  MWESpawnerContentDisplay: {stateObjectsParent: ./Left, delay: 1}
  MWCAllowSocketWithName: {allowDraggableWithName: Towel}
  children:
    - {name: Left, children: [{name: Folded, SpriteRenderer: {}}]}
    - name: Pool
      children: [{name: Towel 2, use: toys/draggable, with: {id: 2, picture: "emoji:🧣", tags: [{socketTag: {name: Test\Towels}}]}}]
- {name: Towel, use: toys/draggable, at: [3, 0], with: {id: 1, picture: "emoji:🧣", tags: [{socketTag: {name: Test\Towels}}]}}
)");
    auto& display = Component<Extensions::MWESpawnerContentDisplay>("Basket");
    ASSERT_TRUE(Component<MWSocket>("Basket").Receive(Thing("Towel")));
    // Read straight after Receive with no frame in between, so the wait has to be shortened during
    // the call itself.
    EXPECT_NEAR(display.delay, 0.05f, 1e-4f);
    // Well past the shortened 0.05 seconds but far short of the display's own 1 second, so the old
    // wait has to come back soon after the towel is shown.
    RunFor(0.2f);
    EXPECT_NEAR(display.delay, 1, 1e-4f) << "and the display's own wait comes back";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
