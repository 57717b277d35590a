// The minigame list of a location: its panel opens and shuts in a tenth of a second, a lock covers a minigame until
// its tag is unlocked and a mark then shows, the list hides in the main menu room and while a game runs, and the
// analytics hear entering, power-ups and the score of a run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/analytics/analytic_event_pipe.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "features/minigames/bug_finder/bug_finder_powerups.hpp"
#include "features/minigames/minigame_events.hpp"
#include "features/minigames/minigame_fixture.hpp"
#include "features/minigames/minigame_list.hpp"
#include "features/minigames/minigame_list_arrows.hpp"

namespace Mirrowen::Features::Testing {
namespace {

struct List : MinigameTest {
    MiniGameUIManager* list = nullptr;
    ObjectUniqueTag* tag = nullptr;

    List() {
        tag = &Tag(false);
        // The shipped list, with a second minigame locked behind a tag of the test's own.
        Engine::DestroyImmediate(*starter);
        LoadScene(R"(
- name: Minigames
  use: minigames/minigame_list
  with: {mainMenuRoom: Attic}
)");
        Frames(2);
        starter = MinigameStarter::Instance.Get();
        starter->sceneLoader = Ref<Core::SupervisorSceneLoader>(sceneLoader);
        list = MiniGameUIManager::instance.Get();
        list->minigames[1].isUnlockedByDefaut = false;
        list->minigames[1].uniqueTag = Ref<ObjectUniqueTag>(tag);
        list->Buttons()[1]->Initialize(list->minigames[1]);
    }
    float PanelScale() { return list->minigamesPanelLocation->LocalScale().x; }
    MinigameStartButton& Button(int i) { return *list->Buttons()[static_cast<std::size_t>(i)]; }
};

TEST_F(List, ThePanelOpensOnceInATenthOfASecondAndShuts) {
    ASSERT_EQ(list->Buttons().size(), 5u); // one a game of the shipped list
    EXPECT_FLOAT_EQ(PanelScale(), 0);
    TapWidget(list->minigamePanelButton->Owner());
    TapWidget(list->minigamePanelButton->Owner()); // while it opens: only the sound
    RunFor(0.15f);
    EXPECT_TRUE(list->panelIsActive);
    EXPECT_FLOAT_EQ(PanelScale(), 1);
    TapWidget(list->minigamePanelButton->Owner());
    RunFor(0.15f);
    EXPECT_FALSE(list->panelIsActive);
    EXPECT_FLOAT_EQ(PanelScale(), 0);
}

TEST_F(List, TheArrowsMoveTheListAButtonAtATimeAndShowWhileThereIsMoreThatWay) {
    // Which of the five buttons show, and which arrows, as the arrows are tapped.
    auto shows = [&] {
        std::string seen;
        for (const Ref<MinigameStartButton>& b : list->Buttons())
            seen += b->GetTransform().LocalScale().y > 0 ? '#' : '.';
        ScrollController& arrows = *list->_scrollController;
        return std::string(ScrollController::Shown(arrows.topArrow) ? "^ " : "  ") + seen +
               (ScrollController::Shown(arrows.bottomArrow) ? " v" : "  ");
    };
    TapWidget(list->minigamePanelButton->Owner());
    RunFor(0.15f);
    ScrollController& arrows = *list->_scrollController;
    EXPECT_EQ(arrows.allElements, 5);
    EXPECT_EQ(shows(), "  ###.. v");
    EXPECT_NEAR(list->_scrollController->Get<ViewPortController>()->viewport.height, 392, 0.5f) << "three buttons";
    const struct {
        bool down;
        const char* after;
        float position;
    } taps[] = {{true, "^ .###. v", 0.5f}, {true, "^ ..###  ", 0}, {true, "^ ..###  ", 0}, {false, "^ .###. v", 0.5f}};
    for (const auto& tap : taps) {
        TapWidget((tap.down ? arrows.bottomArrow : arrows.topArrow)->Owner());
        Frames(2);
        EXPECT_EQ(shows(), tap.after);
        EXPECT_NEAR(arrows.VerticalPosition(), tap.position, 1e-4f);
    }
    TapWidget(list->Buttons()[3]->Owner()); // shown now, and started through the clip of the list
    RunFor(1);
    EXPECT_TRUE(starter->IsRunning());
    starter->StopMinigame();
    RunFor(0.5f);

    // Shut and opened again, the list stands at its top.
    TapWidget(list->minigamePanelButton->Owner());
    RunFor(0.15f);
    if (!list->panelIsActive) {
        TapWidget(list->minigamePanelButton->Owner());
        RunFor(0.15f);
    }
    EXPECT_EQ(shows(), "  ###.. v");
}

TEST_F(List, AListThatFitsHasNoArrows) {
    for (int i = 0; i < 2; ++i)
        Engine::DestroyImmediate(list->Buttons()[static_cast<std::size_t>(i)]->Owner());
    TapWidget(list->minigamePanelButton->Owner());
    RunFor(0.15f);
    ScrollController& arrows = *list->_scrollController;
    EXPECT_EQ(arrows.allElements, 3);
    EXPECT_FALSE(ScrollController::Shown(arrows.topArrow));
    EXPECT_FALSE(ScrollController::Shown(arrows.bottomArrow));
    arrows.ScrollDown(); // nothing to move to
    EXPECT_FLOAT_EQ(arrows.VerticalPosition(), 1);
}

TEST_F(List, ALockedMinigameIsCoveredUntilItsTagOpensAndThenMarked) {
    EXPECT_FALSE(Button(0).lockObject->ActiveSelf());
    EXPECT_TRUE(Button(1).lockObject->ActiveSelf());
    EXPECT_FALSE(Button(1).exlamationMark->ActiveSelf());
    tag->SetIsUnlocked(true);
    EXPECT_FALSE(Button(1).lockObject->ActiveSelf());
    EXPECT_TRUE(Button(1).exlamationMark->ActiveSelf());
}

TEST_F(List, TheListHidesInTheMainMenuRoomAndWhileAGameRuns) {
    EXPECT_TRUE(list->IsShown());
    camera->GoToRoom("Attic", 0.5f, 0);
    RunFor(1);
    EXPECT_FALSE(list->IsShown());
    camera->GoToRoom("Kitchen", 0.5f, 0);
    RunFor(1);
    EXPECT_TRUE(list->IsShown());

    TapWidget(list->minigamePanelButton->Owner());
    RunFor(0.2f);
    TapWidget(Button(0).Owner());
    RunFor(1.5f);
    ASSERT_TRUE(Open_("overlays/bug_finder"));
    EXPECT_FALSE(list->IsShown());
    EXPECT_FALSE(list->panelIsActive);
    starter->StopMinigame();
    RunFor(0.5f);
    EXPECT_TRUE(list->IsShown());
}

TEST_F(List, TheAnalyticsHearTheEntryThePowerUpsAndOneScoreARun) {
    Core::AnalyticEventPipe* pipe = starter->Owner().Get<MiniGameEnterEvent>()->eventPipe.Get();
    ASSERT_NE(pipe, nullptr);
    // The pipe is an asset that outlives this test's body: what its listeners hear is kept in a place of their own.
    const auto heard = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& events = *heard;
    pipe->OnInvokedSimpleEvent.Add(nullptr, [heard](const std::string& name) { heard->push_back(name); });
    pipe->OnInvokedCustomEvent.Add(nullptr, [heard](const std::string& name,
                                                    const Core::AnalyticEventPipe::Parameters& p) {
        std::string line = name;
        for (const auto& parameter : p)
            line += " " + parameter.parameterName + "=" +
                    (parameter.stringValue ? *parameter.stringValue : std::to_string(parameter.longValue.value_or(-1)));
        heard->push_back(line);
    });
    MinigameController& game = Open("overlays/bug_finder");
    EXPECT_EQ(events.front(), "minigame_entered minigame=overlays/bug_finder");
    auto& compass = *Find("Game screen/Power-ups/Compass").Get<Powerup_Compass>();
    compass.grantWithoutAdvert = true; // the advert's grant, without an advert
    compass.type = MinigamePowerups::PowerupType::Ad;
    compass.noInternet = false;
    compass.OnPowerupButtonPressed();
    EXPECT_EQ(events, (std::vector<std::string>{"minigame_entered minigame=overlays/bug_finder", "minigame_ad_watched",
                                                "powerup_acquired powerup=compass acquired_with=rewarded_from_ad",
                                                "powerup_used powerup=compass"}));
    game.AddReward();
    events.clear();
    compass.powerupCurrency->SetAmount(0);
    starter->StopMinigame();
    RunFor(0.5f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "minigame_score minigame=overlays/bug_finder reward=4 missions=1 reason=unknown");
}

} // namespace
} // namespace Mirrowen::Features::Testing
