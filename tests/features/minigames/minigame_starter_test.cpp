// The starter parks the room while a minigame runs and gives all of it back however the minigame ends: closed, failed
// to load, left by a pause; a save in between leaves no parked setting in the rooms.
#include <gtest/gtest.h>

#include "core/analytics/analytic_event_pipe.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "features/minigames/minigame_events.hpp"
#include "features/minigames/minigame_fixture.hpp"
#include "features/rewards/wheel_prizes.hpp"

namespace Mirrowen::Features::Testing {
namespace {

// Follows MinigameStarter from StartMinigame to the return to the room and compares the room
// before and after. Starting takes the interface handle, sets the camera's bonus height to 0,
// switches the room's slider off and moves the camera to gamePosition. The ways out covered are
// StopMinigame, a scene that does not load and a pause, and they must undo the same set of
// changes. The fixture's bonus height of 1.5 is the marker: it can come back only if the starter
// remembered it.
TEST_F(MinigameTest, AMinigameParksTheRoomAndItsEndGivesEveryPartBack) {
    const Vec3 before = view->GetTransform().Position();
    std::vector<std::string> started;
    starter->OnMiniGameStarted.Add(nullptr, [&](const std::string& name) { started.push_back(name); });

    starter->StartMinigame(Game("overlays/bug_finder"));
    EXPECT_EQ(started, std::vector<std::string>{"overlays/bug_finder"});
    EXPECT_TRUE(starter->HoldsInterface());
    // Checked before any frame has run: the interface and the bonus height are parked within the
    // call itself, ahead of the scene's loading.
    EXPECT_FLOAT_EQ(Bounds()->bonusHeight, 0);
    RunFor(1.5f);
    ASSERT_TRUE(Open_("overlays/bug_finder"));
    EXPECT_FLOAT_EQ(CameraX(), starter->gamePosition.x);
    EXPECT_FLOAT_EQ(view->GetTransform().Position().y, starter->gamePosition.y);
    EXPECT_TRUE(SliderOff());
    EXPECT_NEAR(FadeAlpha(), 0, 1e-3f) << "the fade clears over the game";

    // The second start comes while the first game stands. It must not raise OnMiniGameStarted
    // again, nor park the parked values, which would lose the 1.5 to give back.
    starter->StartMinigame(Game("overlays/bug_finder"));
    RunFor(1);
    EXPECT_EQ(started.size(), 1u) << "one minigame at a time";

    starter->StopMinigame();
    RunFor(0.5f);
    EXPECT_FALSE(Open_("overlays/bug_finder"));
    EXPECT_FALSE(starter->HoldsInterface());
    // The count on the shared handle itself shows that the hold was released, not just forgotten
    // by the starter.
    EXPECT_EQ(hideUI->Counter().RefCount(), 0u);
    EXPECT_FLOAT_EQ(Bounds()->bonusHeight, 1.5f);
    EXPECT_FALSE(SliderOff());
    EXPECT_FLOAT_EQ(view->GetTransform().Position().x, before.x);
    EXPECT_FLOAT_EQ(view->GetTransform().Position().y, before.y);
}

// The fade has already darkened the screen when the load fails, so the failure path has to clear
// it as well as undo the parking. The camera must end at the x it had before the start, and the
// fade must let go of its banner handle.
TEST_F(MinigameTest, AFailedLoadLeavesTheRoomLitPlayableAndWithItsInterface) {
    AllowError("did not load");
    AllowError("Cannot load scene");
    const float x = CameraX();
    starter->StartMinigame(Game("overlays/no_such_game"));
    RunFor(0.3f);
    EXPECT_GT(FadeAlpha(), 0.5f) << "dark while it loads";
    RunFor(2);
    EXPECT_FALSE(starter->IsRunning());
    EXPECT_FALSE(starter->IsOpening());
    EXPECT_FALSE(starter->HoldsInterface());
    EXPECT_FLOAT_EQ(Bounds()->bonusHeight, 1.5f);
    EXPECT_FALSE(SliderOff());
    EXPECT_NEAR(FadeAlpha(), 0, 1e-3f);
    EXPECT_FLOAT_EQ(CameraX(), x);
    EXPECT_FALSE(fade->HoldsBannerHandle());

    Open("overlays/bug_finder"); // and the next start works
}

TEST_F(MinigameTest, AMinigameWithoutAScenePrizesMayNameParksNothing) {
    MinigameData& later = Game("");
    // Game sets both names from its argument, so the name is filled in afterwards: a minigame that
    // can be listed but has no scene to load.
    later.minigameName = "Puzzle";
    starter->StartMinigame(later);
    EXPECT_FALSE(starter->IsOpening());
    EXPECT_FALSE(starter->HoldsInterface());
    EXPECT_FLOAT_EQ(Bounds()->bonusHeight, 1.5f);
    RunFor(1);
    EXPECT_NEAR(FadeAlpha(), 0, 1e-3f);
}

TEST_F(MinigameTest, ASaveDuringAMinigameWritesTheRoomAsItNormallyStandsAndTheGameGoesOn) {
    Open("overlays/bug_finder");
    // Saving gives the room's settings back while the game's scene stays open. The stop that
    // follows must then cope with a room already restored and leave the 1.5 as it is.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FLOAT_EQ(Bounds()->bonusHeight, 1.5f);
    EXPECT_FALSE(starter->HoldsInterface());
    EXPECT_FALSE(SliderOff());
    EXPECT_TRUE(Open_("overlays/bug_finder"));
    starter->StopMinigame();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Bounds()->bonusHeight, 1.5f);
}

TEST_F(MinigameTest, APauseLeavesTheGameAndTheRoomComesBackAsItWas) {
    Open("overlays/bug_finder");
    std::string reason;
    Find("Controller")
        .Get<MiniGameScoreEvent>()
        ->eventPipe->OnInvokedCustomEvent.Add(
            nullptr,
            [&](const std::string&, const Core::AnalyticEventPipe::Parameters& p) { reason = *p.back().stringValue; });
    world.SetPaused(true);
    world.SetPaused(false);
    RunFor(1);
    EXPECT_FALSE(Open_("overlays/bug_finder"));
    EXPECT_FALSE(starter->IsRunning());
    EXPECT_FALSE(starter->HoldsInterface());
    EXPECT_FALSE(SliderOff());
    EXPECT_LT(CameraX(), 60) << "back among the rooms, not over the minigame area";
    EXPECT_LT(view->GetTransform().Position().y, 10);
    EXPECT_EQ(reason, "unfocused") << "the score of the run says how it ended";
}

TEST_F(MinigameTest, APrizeOrAGiftNamingAListedMinigameOpensIt) {
    auto& other = Make("Other location");
    // The object stays inactive until its list is filled, so the starter wakes with the game
    // already in it and can register the name.
    other.SetActive(false);
    starter = &other.Add<MinigameStarter>();
    starter->games = {Ref<MinigameData>(&Game("overlays/bug_finder"))};
    starter->games[0]->minigameName = "BugFinder";
    other.SetActive(true);
    Frames(2);
    // The key is built from minigameName and not from the scene's name, which is why the two are
    // made to differ here.
    EXPECT_TRUE(LaterGames::Has("minigame/BugFinder"));
    ASSERT_TRUE(LaterGames::Open("minigame/BugFinder"));
    RunFor(1.5f);
    EXPECT_TRUE(Open_("overlays/bug_finder"));
    starter->StopMinigame();
    RunFor(0.5f);

    // This call takes the data itself, so a MinigameData that is in no list opens too.
    StartMinigame(Game("overlays/bug_finder")); // the reward layer's hook
    RunFor(1.5f);
    EXPECT_TRUE(Open_("overlays/bug_finder"));
}

} // namespace
} // namespace Mirrowen::Features::Testing
