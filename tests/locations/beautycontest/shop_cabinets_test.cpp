// The shops' furniture: the flower shop's cabinet paging through its four kinds of goods with its wheel and arrows,
// the make-up store's sticker cabinet, and the clothes shop's booth curtains.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "locations/beautycontest/clothes_shop/closet_curtains.hpp"
#include "locations/beautycontest/flower_shop/cabinet.hpp"
#include "locations/beautycontest/makeup_store/sticker_cabinet.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Baskets and bows have two pages, wrappings and boxes one.
constexpr const char* Cabinet = R"(
- name: Cabinet
  at: [0, 2]
  MWCBeautyContestCategoryCabinetController:
    moveAmount: 3
    moveDuration: 0.2
    categoryWheel: {_target: ./Wheel}
    categoryWheelBttn: {_target: "./Wheel button#MWClickableObject"}
    leftButton: {_target: "./Left#MWClickableObject"}
    rightButton: {_target: "./Right#MWClickableObject"}
    baskets: {pages: [./Basket 0, ./Basket 1]}
    wrappings: {pages: [./Wrapping 0]}
    boxes: {pages: [./Box 0]}
    bows: {pages: [./Bow 0, ./Bow 1]}
    wheelRotateSound: sounds/wheel_tick
  children:
    - {name: Basket 0}
    - {name: Basket 1}
    - {name: Wrapping 0}
    - {name: Box 0}
    - {name: Bow 0}
    - {name: Bow 1}
    - {name: Wheel, at: [4, 0], MWIdentifier: {ID: 9201}}
    - {name: Wheel button, at: [4, -3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWIdentifier: {ID: 9202}, MWClickableObject: {actAsBackground: false}}
    - {name: Left, at: [-2, -3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWIdentifier: {ID: 9203}, MWClickableObject: {actAsBackground: false}}
    - {name: Right, at: [1, -3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWIdentifier: {ID: 9204}, MWClickableObject: {actAsBackground: false}}
)";

// The names are in paging order, baskets, wrappings, boxes and bows, which are the kinds counted 0
// to 3 in categoryIndex. InView looks at these names alone, so a page added to the scene text has
// to be added here too, or one left astray would go unnoticed.
const char* const Pages[] = {"Basket 0", "Basket 1", "Wrapping 0", "Box 0", "Bow 0", "Bow 1"};

// Gives each test a fresh cabinet with all its buttons bound, resting on the first basket page.
// The tests drive it through taps at world places and judge it by where its pages stand.
class CabinetTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Cabinet);
        // The frames let the cabinet start, which puts the first page in view and parks the
        // others, before a test reads or taps it.
        Frames(2);
        cabinet = &Component<MWCBeautyContestCategoryCabinetController>("Cabinet");
        // The scene's sound is replaced by a clip of the fixture's, so that a test can ask whether
        // that very clip is playing.
        cabinet->wheelRotateSound = Clip("wheel");
    }
    // The one page at the origin, with every other one parked; "" when that is not so.
    std::string InView() {
        // Names are added one after another, so two pages at the origin give a joined name such as
        // "Basket 0Basket 1", which equals no expected page and fails the comparison.
        std::string seen;
        for (const char* page : Pages) {
            // Local positions are compared, so the cabinet's own place at height 2 does not
            // matter. A page still sliding is neither at the origin nor parked, so the answer in
            // the middle of a move is "".
            const Vec3 at = Named(std::string("Cabinet/") + page).GetTransform().LocalPosition();
            if (at == Vec3{})
                seen += page;
            else if (!(at == MWCBeautyContestCategoryCabinetController::Parked))
                return "";
        }
        return seen;
    }
    // The wheel's turn, in degrees from 0 to 360.
    float Wheel() {
        // A wheel turned back reads the same whether the engine reports it as negative or not: -90
        // becomes 630 and then 270. The 720 added first keeps the remainder from being negative
        // for turns down to -720, and a full turn reads 0.
        const float z = Named("Wheel").GetTransform().EulerAngles().z;
        return std::fmod(z + 720.f, 360.f);
    }
    // The wait outlasts the slide of 0.2 s, so the cabinet takes taps again when this returns. A
    // test that wants to act during the slide has to use Tap instead.
    void Press(Vec2 at) {
        Tap(at);
        RunFor(0.3f);
    }
    // World places: the buttons stand at height -3 below a cabinet at height 2, which makes -1.
    // The cabinet's x is 0, so theirs are the same as in the scene text.
    static constexpr Vec2 LeftArrow{-2, -1}, RightArrow{1, -1}, WheelButton{4, -1};
    MWCBeautyContestCategoryCabinetController* cabinet = nullptr;
};

TEST_F(CabinetTest, TheRightArrowPagesOnThroughEveryKindAndTheWheelTurnsAtEachNewKind) {
    EXPECT_EQ(InView(), "Basket 0");
    // Six steps for six pages, so the walk ends where it began. The wheel keeps its angle from
    // Basket 0 to Basket 1 and from Bow 0 to Bow 1, where the kind stays the same, and gains 90
    // degrees at each new kind. The last step completes the turn, 270 + 90 = 360, which Wheel
    // gives as 0.
    const struct {
        const char* page;
        float wheel;
    } walk[] = {{"Basket 1", 0}, {"Wrapping 0", 90}, {"Box 0", 180}, {"Bow 0", 270}, {"Bow 1", 270}, {"Basket 0", 0}};
    for (const auto& step : walk) {
        Press(RightArrow);
        EXPECT_EQ(InView(), step.page);
        EXPECT_NEAR(Wheel(), step.wheel, 0.5f) << step.page;
        // Checked at every step, since a move that left the buttons locked would make the next
        // press do nothing.
        EXPECT_TRUE(cabinet->canClick);
    }
}

TEST_F(CabinetTest, TheLeftArrowOnTheFirstBasketShowsTheLastBowTurningTheWheelBack) {
    // Going back from the first page of a kind leads to the last page of the kind before it, and
    // from the baskets that wraps to the bows. So Bow 1 comes into view and not Bow 0.
    Press(LeftArrow);
    EXPECT_EQ(InView(), "Bow 1");
    EXPECT_NEAR(Wheel(), 270, 0.5f) << "a quarter turn back";
    // The second press stays among the bows: the page changes from 1 to 0 while the kind remains
    // 3.
    Press(LeftArrow);
    EXPECT_EQ(InView(), "Bow 0");
    EXPECT_EQ(cabinet->categoryIndex, 3);
}

TEST_F(CabinetTest, TheWheelButtonBringsTheFirstPageOfTheNextKindAndFourPressesComeRound) {
    // Starting from page 1 shows that the wheel button does not carry the page number over: the
    // next kind comes up at its page 0, and the baskets too are back at Basket 0 when the round is
    // complete.
    Press(RightArrow); // the second basket page
    const char* firsts[] = {"Wrapping 0", "Box 0", "Bow 0", "Basket 0"};
    for (int i = 0; i < 4; ++i) {
        Press(WheelButton);
        EXPECT_EQ(InView(), firsts[i]);
        // Presses give 90, 180, 270 and then 360, which the remainder turns into 0 to match what
        // Wheel returns.
        EXPECT_NEAR(Wheel(), std::fmod(90.f * static_cast<float>(i + 1), 360.f), 0.5f);
    }
    EXPECT_TRUE(Playing(cabinet->wheelRotateSound));
}

TEST_F(CabinetTest, NoButtonWorksWhileThePagesSlideAndTheLeavingPageIsParkedAfterwards) {
    // A bare Tap without the wait of Press, so that the slide is still under way for the two taps
    // that follow.
    Tap(RightArrow);
    EXPECT_FALSE(cabinet->canClick);
    Tap(WheelButton);
    Tap(LeftArrow);
    // The page number changes at the tap and not at the end of the slide, so it is already 1 here.
    // Had the left arrow been obeyed it would be 0 again, and had the wheel button been obeyed the
    // kind would be 1.
    EXPECT_EQ(cabinet->pageIndex, 1);
    EXPECT_EQ(cabinet->categoryIndex, 0);
    RunFor(0.3f);
    EXPECT_EQ(InView(), "Basket 1");
    // The cabinet remembers the leaving page only for the length of the slide and lets go of it
    // once that page is parked.
    EXPECT_FALSE(cabinet->pageToDisable);
}

TEST_F(CabinetTest, SwitchedOffAndOnItKeepsThePageInView) {
    // Moves away from the first page beforehand, because a cabinet that went back to its start on
    // being enabled would otherwise look the same as one that keeps its page.
    Press(LeftArrow);
    // A page left astray is parked again when the cabinet comes back.
    Named("Cabinet/Box 0").GetTransform().SetLocalPosition({1, 1, 0});
    // No frame runs between these calls and the check, so the parking has to happen within the
    // enabling itself. With Box 0 still at (1, 1) InView would return "".
    cabinet->SetEnabled(false);
    cabinet->SetEnabled(true);
    EXPECT_EQ(InView(), "Bow 1");
}

// Has no SetUp of its own, because the room's text has to be altered before the room is built.
class UnboundCabinetTest : public LocationTest {};

TEST_F(UnboundCabinetTest, WithAnArrowUnboundNoButtonWorks) {
    std::string room = Cabinet;
    // Cuts from the start of the leftButton line to the start of the rightButton line, indentation
    // and line end included, so what remains is still well-formed. This relies on the two lines
    // being neighbours in that order: a line put between them would be cut as well, and without a
    // leftButton line erase throws.
    room.erase(room.find("    leftButton:"), room.find("    rightButton:") - room.find("    leftButton:"));
    Room(room);
    Frames(2);
    auto& cabinet = Component<MWCBeautyContestCategoryCabinetController>("Cabinet");
    // The places of the right arrow and the wheel button, which are still bound. The tap must not
    // even begin a move, so canClick stays true and both counts stay 0 straight after it.
    for (Vec2 button : {Vec2{1, -1}, Vec2{4, -1}}) {
        Tap(button);
        EXPECT_TRUE(cabinet.canClick);
        EXPECT_EQ(cabinet.pageIndex, 0);
        EXPECT_EQ(cabinet.categoryIndex, 0);
    }
}

// Both cabinets are bound to the same pair of arrows, so one tap pages both and a single walk
// covers two starting points. Their start pages, 7 and -2, lie beyond either end of three pages.
// The late one's pages stand off the origin in x and z, so that a change in those would show.
constexpr const char* Stickers = R"(
- name: Wall
  children:
    - {name: Left arrow, at: [-5, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Right arrow, at: [5, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - name: Late start
      at: [-3, 0]
      MWCBeautyContestStickerCabinet: {leftArrow: "../Left arrow#MWClickableObject", rightArrow: "../Right arrow#MWClickableObject", pagesToScroll: [./A, ./B, ./C], pageToStartOn: 7}
      children: [{name: A, at: [0.5, 0, 1]}, {name: B, at: [0.5, 0, 1]}, {name: C, at: [0.5, 0, 1]}]
    - name: Early start
      at: [3, 0]
      MWCBeautyContestStickerCabinet: {leftArrow: "../Left arrow#MWClickableObject", rightArrow: "../Right arrow#MWClickableObject", pagesToScroll: [./A, ./B, ./C], pageToStartOn: -2}
      children: [{name: A}, {name: B}, {name: C}]
)";

class StickerCabinetTest : public LocationTest {
protected:
    // The name of the page in view, with every other one out of view and none moved sideways.
    std::string Shown(const std::string& cabinet) {
        // Goes by height alone: exactly 0 is in view and exactly HiddenY is out of view. A page at
        // another height gives "?", two in view give a joined name such as "AB", and none gives
        // "". Sideways places are not read here.
        std::string seen;
        for (const char* page : {"A", "B", "C"}) {
            const Vec3 at = Named(cabinet + "/" + page).GetTransform().LocalPosition();
            if (at.y == 0)
                seen += page;
            else if (at.y != MWCBeautyContestStickerCabinet::HiddenY)
                return "?";
        }
        return seen;
    }
};

TEST_F(StickerCabinetTest, AStartPageOutOfRangeIsTheNearestEndAndTheArrowsWrapAround) {
    // With pages numbered 0 to 2, a start of 7 is brought down to 2, which is C, and a start of -2
    // is brought up to 0, which is A.
    Room(Stickers);
    Frames(1);
    EXPECT_EQ(Shown("Wall/Late start"), "C");
    EXPECT_EQ(Shown("Wall/Early start"), "A");
    // The left arrow takes the early cabinet from 0 round to 2 and the late one from 2 to 1. The
    // pages are read straight after the tap, as they change places at once instead of sliding.
    Tap({-5, -2});
    EXPECT_EQ(Shown("Wall/Early start"), "C") << "left of the first page is the last";
    EXPECT_EQ(Shown("Wall/Late start"), "B");
    // Two taps to the right take the early cabinet from 2 to 0 to 1, and the late one from 1 to 2
    // to 0, so both wrap within this test.
    Tap({5, -2});
    Tap({5, -2});
    EXPECT_EQ(Shown("Wall/Early start"), "B") << "right of the last page is the first, then the second";
    EXPECT_EQ(Shown("Wall/Late start"), "A");
    // This page was out of view at the start and has come back by now, so its place has been
    // written in both directions.
    EXPECT_EQ(Named("Wall/Late start/A").GetTransform().LocalPosition(), (Vec3{0.5f, 0, 1})) << "only y moves";
}

TEST_F(StickerCabinetTest, WithoutItsArrowsItSaysSoAndStillShowsItsStartPage) {
    // The message has to be allowed before the room exists, since the cabinet reports it while
    // starting.
    AllowError("Null Reference: Left and Right arrows are not assigned!");
    Room(R"(
- name: Armless
  MWCBeautyContestStickerCabinet: {pagesToScroll: [./A, ./B], pageToStartOn: 1}
  children: [{name: A}, {name: B}]
)");
    Frames(1);
    EXPECT_EQ(Named("Armless/A").GetTransform().LocalPosition().y, MWCBeautyContestStickerCabinet::HiddenY);
    EXPECT_EQ(Named("Armless/B").GetTransform().LocalPosition().y, 0);
}

// The travelling pieces start switched off where the open curtains hang, and each is paired by its
// place in the list with a marker: Left 1 goes to Shut left 1 at -2, Left 2 to -1. The shut area
// spans x -3.5 to 3.5, so once it is on it also covers the places of both open curtains.
constexpr const char* Booth = R"(
- name: Curtains
  at: [0, 0]
  MWCBeautyContestClosetCurtains:
    moveDuration: 0.3
    movingCurtainsLeft: [./Left 1, ./Left 2]
    movingCurtainsRight: [./Right 1, ./Right 2]
    movingCurtainTargetPositionsLeft: [./Shut left 1, ./Shut left 2]
    movingCurtainTargetPositionsRight: [./Shut right 1, ./Shut right 2]
    staticCurtainLeft: ./Open left
    staticCurtainRight: ./Open right
    openCurtainsCollider: ./Shut area
  children:
    - {name: Open left, at: [-3, 0], layer: 8, BoxCollider2D: {size: [1, 3], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Open right, at: [3, 0], layer: 8, BoxCollider2D: {size: [1, 3], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Left 1, at: [-3, 0], active: false}
    - {name: Left 2, at: [-3, 0], active: false}
    - {name: Right 1, at: [3, 0], active: false}
    - {name: Right 2, at: [3, 0], active: false}
    - {name: Shut left 1, at: [-2, 0]}
    - {name: Shut left 2, at: [-1, 0]}
    - {name: Shut right 1, at: [2, 0]}
    - {name: Shut right 2, at: [1, 0]}
    - {name: Shut area, active: false, layer: 8, BoxCollider2D: {size: [7, 3], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)";

class CurtainsTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Booth);
        Frames(1);
        curtains = &Component<MWCBeautyContestClosetCurtains>("Curtains");
    }
    // Reads the object's own switch and not that of its parents, which is what the curtains
    // component turns on and off.
    bool Shown(const char* name) { return Named(std::string("Curtains/") + name).ActiveSelf(); }
    // A world place. The booth stands at the origin, so it can be compared with the numbers in the
    // scene text.
    float X(const char* name) { return Named(std::string("Curtains/") + name).GetTransform().Position().x; }
    MWCBeautyContestClosetCurtains* curtains = nullptr;
};

TEST_F(CurtainsTest, ATapOnAnOpenCurtainDrawsThemClosedAndATapOnTheClosedOnesOpensThemAgain) {
    // One side is tapped, yet both open curtains give way to the travelling pieces at once, before
    // a frame has run.
    Tap({3, 0});
    EXPECT_TRUE(curtains->isMoving);
    EXPECT_FALSE(Shown("Open left"));
    EXPECT_FALSE(Shown("Open right"));
    EXPECT_TRUE(Shown("Left 2"));
    Tap({-3, 0}); // where the left curtain was, during the move: nothing
    // Longer than the move of 0.3 s, so the pieces have landed.
    RunFor(0.4f);
    EXPECT_FALSE(curtains->isMoving);
    const struct {
        const char* piece;
        float x;
    } shut[] = {{"Left 1", -2}, {"Left 2", -1}, {"Right 1", 2}, {"Right 2", 1}};
    for (const auto& p : shut)
        EXPECT_NEAR(X(p.piece), p.x, 0.01f) << p.piece;
    EXPECT_TRUE(Shown("Shut area"));

    // The middle of the booth, which nothing but the shut area covers.
    Tap({0, 0});
    EXPECT_TRUE(curtains->isMoving);
    Tap({0, 0}); // during the move: nothing
    RunFor(0.4f);
    EXPECT_FALSE(curtains->isMoving);
    // Opening ends with the travelling pieces hidden and back beside the open curtains, which is
    // where the next closing has to start from. Their places can be read although they are
    // switched off.
    for (const char* piece : {"Left 1", "Left 2", "Right 1", "Right 2"})
        EXPECT_FALSE(Shown(piece)) << piece;
    EXPECT_NEAR(X("Left 2"), -3, 0.01f);
    EXPECT_NEAR(X("Right 2"), 3, 0.01f);
    EXPECT_FALSE(Shown("Shut area"));
    EXPECT_TRUE(Shown("Open left"));
    EXPECT_TRUE(Shown("Open right"));
}

TEST_F(CurtainsTest, ClosedOnlyTheClosedCurtainsAnswerAndOpenOnlyTheOpenOnes) {
    Tap({0, 0}); // nothing there while open
    EXPECT_FALSE(curtains->isMoving);
    // Closes them by the left curtain this time, where the test above used the right one.
    Tap({-3, 0});
    RunFor(0.4f);
    Tap({3, 0}); // the shut area covers it now: opens
    EXPECT_TRUE(curtains->isMoving);
    RunFor(0.4f);
    EXPECT_TRUE(Shown("Open right"));
}

TEST_F(CurtainsTest, ASaveWhileTheyTravelFinishesTheMoveSoThatTheBoothStillAnswersAfterwards) {
    Tap({-3, 0});
    RunFor(0.1f);
    // An assertion that ends the test: 0.1 s into a move of 0.3 s the curtains must be under way,
    // as saving them at rest would prove nothing about the move.
    ASSERT_TRUE(curtains->isMoving);
    // The hook is called directly and the result read without a frame, so the whole rest of the
    // move has to be done inside the call.
    curtains->CallSaveHook(Engine::SaveMoment::Saving);
    EXPECT_FALSE(curtains->isMoving);
    EXPECT_NEAR(X("Left 1"), -2, 0.01f) << "landed where the closed curtains rest";
    EXPECT_NEAR(X("Right 2"), 1, 0.01f);
    EXPECT_TRUE(Shown("Shut area")) << "something to tap is saved";
    // Time enough for a complete move, so a move that had merely been marked as finished would
    // show by shifting the pieces.
    RunFor(0.4f);
    EXPECT_NEAR(X("Left 1"), -2, 0.01f) << "the move does not go on after the save";

    // The same in the other direction. The tap lands on the shut area that the save switched on,
    // and finishing the opening brings back the open curtains and hides everything that belongs to
    // the closed state.
    Tap({0, 0});
    RunFor(0.1f);
    curtains->CallSaveHook(Engine::SaveMoment::Saving);
    EXPECT_FALSE(curtains->isMoving);
    EXPECT_TRUE(Shown("Open left"));
    EXPECT_FALSE(Shown("Left 1"));
    EXPECT_FALSE(Shown("Shut area"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
