// The hip-hop room's stages: a lever brings its stage in and sends it away, letting its dancers go; a bonus stage's
// advert plays the slow show under its mask and lamps, after which it is a lever stage again; a load puts every
// stage where its lever says, at once.
#include <gtest/gtest.h>

#include "engine/math/scripted_draws.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "features/adverts/placement/unlock_by_advert.hpp"
#include "locations/danceschool/dance_school_fixture.hpp"
#include "locations/danceschool/hiphop/bonus_stage.hpp"
#include "locations/danceschool/hiphop/stage_lamps.hpp"
#include "locations/danceschool/hiphop/stage_lever.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A stage at (0, -2) that waits 6 units up, its lever at (-4, 0), a disc holder beside it; the DJ platform, its
// mask and two lamps on the lever's object when `dj` is set, and an advert button in the handler beside it.
std::string Stage(bool dj) {
    // World places follow from the parent at (0, -2): the lever at (-4, 2) ends up at (-4, 0), and
    // the lamps at (0, 4) end up at (0, 2), the point the lamp test taps. Platform and Slot both
    // start at y 6, the same as the lever's yValue, so the room opens with its stage away. The
    // text breaks off inside the lever's object so that the next piece can still add components to
    // it.
    std::string text = R"(
- name: Stage
  at: [0, -2]
  children:
    - name: Platform
      at: [0, 6]
      children:
        - {name: Place, at: [0, 0.2], layer: 8, BoxCollider2D: {size: [3, 2], isTrigger: true}, MWIdentifier: {ID: 78980},
           MWSocket: {socketTag: {name: Default\CharStandArea}, maxAcceptedItems: 2, objectsSplits: 2, GoToAnchorX: true, GoToAnchorY: true}}
    - name: Disc stand
      at: [2, 0]
      children:
        - name: Slot
          at: [0, 6]
          children: [{name: Disc place, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWIdentifier: {ID: 78981}, MWSocket: {socketTag: {name: DanceSchool\Disc}}}]
    - name: Mask
      at: [0, 8]
      children: [{name: Light, SpriteRenderer: {sprite: "emoji:🔆", color: [1, 1, 1, 0]}}]
    - name: Lamps
      at: [0, 4]
      layer: 8
      BoxCollider2D: {size: [3, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCDanceSchoolRotateLights: {lights: [./Lamp 1, ./Lamp 2]}
      children:
        - {name: Lamp 1, at: [-1, 0], children: [{name: Beam 1, SpriteRenderer: {sprite: "emoji:🔦"}}]}
        - {name: Lamp 2, at: [1, 0], children: [{name: Beam 2, SpriteRenderer: {sprite: "emoji:🔦"}}]}
    - name: Lever
      at: [-4, 2]
      layer: 8
      BoxCollider2D: {size: [1, 1.5], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
)";
    // Indented like the lever's other keys, so it lands on the lever's own object, and before the
    // children list that closes that object. The paths begin with ../ because Mask and Lamps are
    // the lever's siblings.
    if (dj)
        text += R"(      MWCDanceSchoolMoveStageAdDJ: {maskY: -1, rmask: ../Mask, lights: [../Lamps]}
)";
    // The dancers sit at the root and not under Stage, so they start free of the platform and have
    // to be received by Place before they ride on it.
    text +=
        R"(      MWCDanceSchoolMoveStage: {yValue: 6, stage: ../Platform, leverOn: ./On, leverOff: ./Off, charSocket: "../Platform/Place#MWSocket", cdSocket: "../Disc stand/Slot"}
      children: [{name: On, active: false}, {name: Off}]
    - name: Advert
      at: [4, 2]
      MWCLeverAdHandler: {_leverParent: ..}
      children:
        - {name: Button, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, SpecialRoomUnlockButton: {objectTag: rewards/tags/danceschool_dj_stage}}
- {name: Anna, use: characters/girl, at: [-2, -3.4], MWIdentifier: {ID: 78982}}
- {name: Ben, use: characters/boy, at: [2, -3.4], MWIdentifier: {ID: 78983}}
)";
    return text;
}

class StageTest : public DanceSchoolTest {
protected:
    // Call this before the other helpers: they look objects up by name in the room it loads.
    void Start(bool dj) {
        WakePoses();
        Room(Stage(dj));
        RunFor(0.2f);
    }
    MWCDanceSchoolMoveStage& Lever() { return Component<MWCDanceSchoolMoveStage>("Lever"); }
    MWSocket& Place() { return Component<MWSocket>("Place"); }
    // Goes through a real tap at the lever's place, so a lever that takes no taps ignores it.
    // Setting isOn by hand would skip that check.
    void TapLever() { Tap(Lever().WorldPosition()); }
    float Alpha() { return Component<Engine::SpriteRenderer>("Light").GetColor().a; }
    // Calls the button's success callback directly, so the tests need neither an advert nor a tap
    // on the button.
    void Advert() { Component<Features::BaseUnlockAds>("Button").RewardedAdShowedSuccessfully(); }
    Extensions::MWECharacterController& Doll(const char* name) {
        return Component<Extensions::MWECharacterController>(name);
    }
};

TEST_F(StageTest, TheLeverBringsTheStageInAndTakesNoTapUntilItStands) {
    Start(false);
    EXPECT_FLOAT_EQ(LocalY("Platform"), 6);
    EXPECT_FALSE(Tappable("Place")) << "nobody stands on a stage that is away";
    TapLever();
    EXPECT_TRUE(Lever().isOn);
    EXPECT_TRUE(Shown("On"));
    EXPECT_FALSE(Shown("Off"));
    // Half a second is inside the move. With the 0.6 s run further down, the stage gets a little
    // over a second to arrive, so a slower move would fail the checks at the end.
    RunFor(0.5f);
    EXPECT_FALSE(Lever().LeverTappable()) << "the lever waits for the stage";
    EXPECT_FALSE(Tappable("Place"));
    TapLever();
    EXPECT_TRUE(Lever().isOn) << "a tap during the move does nothing";
    RunFor(0.6f);
    // EXPECT_FLOAT_EQ allows four units in the last place, which around 0 is next to nothing: the
    // move has to finish on its target and not merely near it.
    EXPECT_FLOAT_EQ(LocalY("Platform"), 0);
    EXPECT_FLOAT_EQ(LocalY("Slot"), 0) << "the disc holder comes with it";
    EXPECT_TRUE(Lever().LeverTappable());
    EXPECT_TRUE(Tappable("Place"));
}

TEST_F(StageTest, SendingTheStageAwayLetsBothDancersGoAndStandsTheFirstUp) {
    Start(false);
    TapLever();
    // The stage has to stand before the dancers come, since Place is closed while the platform is
    // away or moving.
    RunFor(1.2f);
    ASSERT_TRUE(Place().Receive(Thing("Anna")));
    ASSERT_TRUE(Place().Receive(Thing("Ben")));
    RunFor(0.5f);
    // Both are seated first, so a standing Anna can only be the work of the lever tap. She is the
    // first because she was received first.
    Doll("Anna").ChangeToSit();
    Doll("Ben").ChangeToSit();
    TapLever();
    // No frame is run between the tap and these checks beyond the tap's own: the dancers are let
    // go as the stage leaves, not once it is away.
    EXPECT_TRUE(Place().DraggablesList().empty());
    EXPECT_EQ(Doll("Anna").charState(), Extensions::CharState::Standing);
    EXPECT_NE(Doll("Ben").charState(), Extensions::CharState::Standing) << "only the first is stood up";
    EXPECT_FALSE(Tappable("Place"));
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(LocalY("Platform"), 6);
    EXPECT_FALSE(Lever().isOn);
    EXPECT_TRUE(Shown("Off"));
}

// Frame by frame at 60 frames a second after the advert: the mask gains a sixtieth of its strength each frame and
// stops one step short of full, its second up on the 60th frame, which takes no step.
TEST_F(StageTest, TheMaskFadesInForASecondAndStopsAStepShortOfFull) {
    Start(true);
    Advert();
    EXPECT_EQ(Alpha(), 0);
    // Holds the latest frame on which the alpha changed. The loop runs on to frame 90, so a step
    // taken on the 60th frame or later would push it past 59.
    int last = 0;
    for (int frame = 1; frame <= 90; ++frame) {
        const float was = Alpha();
        Frames(1);
        if (Alpha() != was)
            last = frame;
        if (frame == 30) {
            EXPECT_NEAR(Alpha(), MWCDanceSchoolMoveStageAd::MaskAlpha * 30 / 60, 1e-5f);
        }
    }
    EXPECT_EQ(last, 59);
    EXPECT_NEAR(Alpha(), MWCDanceSchoolMoveStageAd::MaskAlpha * 59 / 60, 1e-5f);
}

TEST_F(StageTest, AnAdvertPlaysTheSlowShowAndASecondOneStartsItAgain) {
    Start(true);
    Advert();
    // Checked before a frame runs: the advert itself sets the platform at the show's starting
    // height, with no slide from 6.
    EXPECT_FLOAT_EQ(LocalY("Platform"), MWCDanceSchoolMoveStageAd::ShowStart)
        << "the show starts above the resting place";
    EXPECT_TRUE(Lever().isOn);
    EXPECT_TRUE(Shown("On"));
    RunFor(1.2f);
    // The tolerance has to cover the step the fade leaves out, a sixtieth of MaskAlpha: at most
    // 0.0167 for an alpha of up to 1.
    EXPECT_NEAR(Alpha(), MWCDanceSchoolMoveStageAd::MaskAlpha, 0.02f) << "the mask has faded in within a second";
    EXPECT_TRUE(Component<MWCDanceSchoolMoveStageAdDJ>("Lever").moveLights);
    EXPECT_TRUE(Lever().LeverTappable()) << "the lever stays tappable during the show";
    RunFor(4);
    // About 5.2 s into the show the platform is still on its way down, so the second advert
    // interrupts a running show and not a finished one.
    EXPECT_GT(LocalY("Platform"), 0.5f);
    Advert();
    EXPECT_FLOAT_EQ(LocalY("Platform"), MWCDanceSchoolMoveStageAd::ShowStart) << "the show starts over";
    // Counted from the second advert. Leftovers of the first show would disturb the resting
    // heights checked next.
    RunFor(10.2f);
    EXPECT_FLOAT_EQ(LocalY("Platform"), 0);
    EXPECT_FLOAT_EQ(LocalY("Mask"), -1);
    EXPECT_TRUE(Tappable("Place"));
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0) << "the mask fades out at the show's end";
    EXPECT_FALSE(Component<MWCDanceSchoolMoveStageAdDJ>("Lever").moveLights);
    EXPECT_TRUE(Shown("Beam 1"));
    EXPECT_TRUE(Shown("Beam 2")) << "the lamps end lit";
}

TEST_F(StageTest, ALeverTapDuringTheShowSendsTheStageAwayAndClearsTheMask) {
    Start(true);
    Advert();
    // Two seconds are enough for the mask to have faded in, so the clear mask at the end shows a
    // real fade out.
    RunFor(2);
    TapLever();
    EXPECT_FALSE(Lever().isOn);
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(LocalY("Platform"), 6);
    // The platform needs the first 1.2 s to get away; the mask gets this second stretch before it
    // must be clear.
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(Component<MWCDanceSchoolMoveStageAdDJ>("Lever").moveLights);
}

TEST_F(StageTest, ALoadPutsABonusStageInPlaceAtOnceWithItsMaskClear) {
    Start(true);
    Advert();
    RunFor(3);
    Loaded();
    // Two frames are far too short for a move or a fade, so the platform at 0 and the clear mask
    // must have been set outright.
    Frames(2);
    EXPECT_FLOAT_EQ(LocalY("Platform"), 0);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_TRUE(Tappable("Place"));
    RunFor(10);
    EXPECT_FLOAT_EQ(LocalY("Platform"), 0) << "the show's move was stopped";
}

TEST_F(StageTest, TheLampsSwingAtATapAndTakeTheNextOnceAtRest) {
    Start(true);
    // One draw for each lamp, in the order of the lights list: 20 for Lamp 1, -10 for Lamp 2.
    Engine::ScriptDraws({20, -10});
    Tap({0, 2});
    EXPECT_FALSE(Tappable("Lamps"));
    RunFor(1.1f);
    EXPECT_NEAR(Angle("Lamp 1"), 20, 0.01f);
    // Angle measures from 0 through DeltaAngle, so a turn stored as 350 degrees still reads as -10
    // here.
    EXPECT_NEAR(Angle("Lamp 2"), -10, 0.01f);
    EXPECT_TRUE(Tappable("Lamps"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
