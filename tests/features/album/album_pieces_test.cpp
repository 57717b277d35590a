// The album's small pieces: the screen-shape scale, the hand pointer's steps, the pack and claim reports.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "features/album/album_analytics.hpp"
#include "features/album/album_buttons.hpp"
#include "features/album/album_fixture.hpp"
#include "features/album/pack_opening.hpp"
#include "features/album/pass/pass_rewards.hpp"
#include "features/album/pass/pass_state.hpp"
#include "features/album/screen_scale.hpp"
#include "features/album/tutorials.hpp"

namespace Mirrowen::Features::Testing {
namespace {

using AlbumPiecesTest = AlbumTest;

TEST_F(AlbumPiecesTest, TheScreenShapeScaleRunsFromSquareToWide) {
    ScaleObjectBehaviour scale;
    scale.minScale = 0.8f;
    scale.maxScale = 1.3f;
    struct Case {
        float aspect, scale;
    };
    // The scale is held at 0.8 up to an aspect of 1.33 and at 1.3 from 2.33 on, and runs in a
    // straight line between them. For 19.5 / 9 = 2.1667 the way covered is (2.1667 - 1.33) / 1 =
    // 0.8367, which gives 0.8 + 0.8367 * 0.5, about 1.218.
    for (const Case c : {Case{1.0f, 0.8f}, Case{1.33f, 0.8f}, Case{19.5f / 9, 0.8f + 0.8367f * 0.5f}, Case{2.33f, 1.3f},
                         Case{3.0f, 1.3f}})
        EXPECT_NEAR(scale.ScaleForAspect(c.aspect).x, c.scale, 1e-3) << c.aspect;
}

// The first start only creates the key; from the next on the hand shows the kept step, and each step done is kept.
TEST_F(AlbumPiecesTest, TheHandPointerShowsItsKeptStepFromTheSecondStartOn) {
    const auto start = [&](int n) -> HandTotorial& {
        LoadScene("- {name: Step A, at: [1, 0]}\n- {name: Step B, at: [2, 0]}\n"
                  "- {name: Hand, scale: 0, HandTotorial: {tutorialPositions: [/Step A, /Step B]}}\n",
                  "hand" + std::to_string(n) + ".yaml");
        return *Find("Hand").Get<HandTotorial>();
    };
    HandTotorial& first = start(1);
    // Longer than the 2.7 seconds after which the second start shows its hand, so the stillness
    // here is not for want of time.
    RunFor(3);
    EXPECT_FALSE(first.animationBool);
    EXPECT_TRUE(Engine::Preferences::App().HasKey("tutorialState"));
    // Only the hand is removed, so that the next Find("Hand") meets the new one. The steps of the
    // first start stay, at the same positions as those loaded next.
    Engine::DestroyImmediate(first.Owner());

    HandTotorial& second = start(2);
    RunFor(2.7f);
    EXPECT_TRUE(second.animationBool);
    EXPECT_EQ(second.GetTransform().Position().x, 1);
    // Stopping the animation counts as doing the step: the kept number goes from Step A (0, at x =
    // 1) to Step B (1, at x = 2), where the hand appears after its next wait.
    second.StopHandTutorialAnimation();
    EXPECT_EQ(Engine::Preferences::App().GetInt("tutorialState"), 1);
    RunFor(2.7f);
    EXPECT_EQ(second.GetTransform().Position().x, 2);
}

TEST_F(AlbumPiecesTest, APackReportsItsDuplicatesAndAReporterWithoutAPackDoesNothing) {
    Core::AnalyticEventPipe pipe;
    std::vector<std::string> sent;
    // Keeps the event's first parameter only, with -1 standing for a missing number; at(0) throws
    // for an event without parameters.
    pipe.OnInvokedCustomEvent.Add(nullptr, [&](const std::string& name, const Core::AnalyticEventPipe::Parameters& p) {
        sent.push_back(name + " " + p.at(0).parameterName + "=" + std::to_string(p.at(0).longValue.value_or(-1)));
    });
    Engine::Preferences::App().SetInt("FirstStickerPack", 0);
    // Every card of this album is already bought, so the three cards of a pack drawn from it are
    // all duplicates. Album 2 below has none bought, and a card from there would bring the count
    // under 3.
    CardDatabase& album = Album(1, "ccrrv");
    for (auto& card : album.cards)
        card.isBought = true;
    LoadScene(
        "- {name: Popup, CardPickerBehaviour: {}}\n- {name: Report, StickerPackOpenedEvent: {cardPickerBehaviour: "
        "/Popup, eventName: sticker_pack_opened, parameterName: duplicates}}\n- {name: Lone, "
        "StickerPackOpenedEvent: {eventName: lone}}\n");
    // Both reporters speak into the same pipe, so the single entry expected at the end also proves
    // that the one without a pack stayed silent.
    Find("Report").Get<StickerPackOpenedEvent>()->eventPipe = Ref(&pipe);
    Find("Lone").Get<StickerPackOpenedEvent>()->eventPipe = Ref(&pipe);
    auto& picker = *Find("Popup").Get<CardPickerBehaviour>();
    picker.cardDatabaseArray = {Ref(&album), Ref(&Album(2, "ccrrv"))};
    Frames(1);
    picker.SetUpCards(static_cast<int>(PackRarity::rare));
    Frames(1);
    EXPECT_EQ(sent, std::vector<std::string>{"sticker_pack_opened duplicates=3"});
}

TEST_F(AlbumPiecesTest, AClaimedPassRewardReportsTheCurrencyItPaid) {
    Core::AnalyticEventPipe pipe;
    std::vector<std::string> sent;
    // Lists every parameter in the order sent: its text if it has one, else its number, else -1.
    pipe.OnInvokedCustomEvent.Add(nullptr, [&](const std::string& name, const Core::AnalyticEventPipe::Parameters& p) {
        std::string line = name;
        for (const auto& parameter : p)
            line += " " + parameter.parameterName + "=" +
                    parameter.stringValue.value_or(std::to_string(parameter.longValue.value_or(-1)));
        sent.push_back(line);
    });
    CurrencyType& hearts = Currency(5);
    hearts.SetName("Hearts");
    QuillpassCurrencyReward reward;
    reward.currencyRewardAmount = 20;
    reward.currencyType = Ref(&hearts);
    reward.eventPipe = Ref(&pipe);
    // The balance goes from 5 to 25, but the report carries the 20 paid, not the new balance. The
    // currency is reported under its object's name, so SetName has to come before this call.
    reward.GiveReward();
    EXPECT_EQ(hearts.Amount(), 25);
    EXPECT_EQ(sent, std::vector<std::string>{"currency_earned currency=Hearts amount=20 from=roomba_roulette"});
}

} // namespace
} // namespace Mirrowen::Features::Testing

namespace Mirrowen::Features::Testing {
namespace {

// A hint is shown once, its key written before it shows; a front card that is not shown asks for nothing; a reset of
// the game's data brings the hint back.
TEST_F(AlbumPiecesTest, AHintShowsOnceAndComesBackAfterAReset) {
    const auto scene = [&](int n) -> AlbumStickerTutorial& {
        LoadScene(
            "- name: Hint\n  AlbumStickerTutorial: {delay: 1, playerPrefName: stickerHint, animationObject: ./Pointer, "
            "frontCard: ./Card}\n  children:\n    - {name: Pointer, active: false}\n"
            "    - {name: Card, RectTransform: {}, Image: {enabled: false}}\n",
            "hint" + std::to_string(n) + ".yaml");
        Frames(1);
        return *Find("Hint").Get<AlbumStickerTutorial>();
    };
    AlbumStickerTutorial& hint = scene(1);
    hint.StartTutorial();
    // Runs past the hint's delay of 1 second, so a pointer that was going to show would be showing
    // by now.
    RunFor(1.2f);
    EXPECT_FALSE(Find("Hint/Pointer").ActiveSelf());
    EXPECT_FALSE(hint.Seen()) << "no front card: nothing asked";
    // The refused start left the key unwritten, so the same hint can be started again once its
    // card is shown.
    Find("Hint/Card").Get<Engine::Image>()->SetEnabled(true);
    hint.StartTutorial();
    // Checked before a frame has run: the key is written inside StartTutorial, so a hint broken
    // off during its delay still counts as seen.
    EXPECT_TRUE(hint.Seen()) << "remembered before it shows";
    RunFor(1.2f);
    EXPECT_TRUE(Find("Hint/Pointer").ActiveSelf());
    Engine::DestroyImmediate(hint.Owner());

    AlbumStickerTutorial& again = scene(2);
    // The card is shown here as well, or the pointer would stay hidden for lack of a front card
    // and the check would say nothing about the key.
    Find("Hint/Card").Get<Engine::Image>()->SetEnabled(true);
    again.StartTutorial();
    RunFor(1.2f);
    EXPECT_FALSE(Find("Hint/Pointer").ActiveSelf()) << "once per installation";
    Engine::DestroyImmediate(again.Owner());

    Engine::Preferences::App().DeleteAll();
    AlbumStickerTutorial& reset = scene(3);
    Find("Hint/Card").Get<Engine::Image>()->SetEnabled(true);
    reset.StartTutorial();
    RunFor(1.2f);
    EXPECT_TRUE(Find("Hint/Pointer").ActiveSelf()) << "back after a reset";
}

// A pass scene that does not load leaves the buttons usable.
TEST_F(AlbumPiecesTest, APassThatDoesNotOpenGivesItsButtonsBack) {
    // The scene named overlays/nowhere is the one that cannot be loaded. The pass button names
    // itself with "." and the album button by its path, since opening the pass concerns both.
    LoadScene(
        "- {name: Loader, SupervisorSceneLoader: {}}\n"
        "- {name: Pass button, RectTransform: {}, Image: {}, Button: {}, QuillpassButton_UI: {_supervisorSceneLoader: "
        "/Loader, _quillPassSceneName: overlays/nowhere, _quillPassButton: ., _albumButton: /Album button}}\n"
        "- {name: Album button, RectTransform: {}, Image: {}, Button: {}}\n");
    Frames(1);
    // The failure is reported in two errors, one for the scene that cannot be loaded and one for
    // the pass that did not open; both are announced before the press.
    AllowError("Cannot load scene");
    AllowError("did not open");
    Find("Pass button").Get<QuillpassButton_UI>()->StartLoadingQuillpass();
    RunFor(0.5f);
    EXPECT_TRUE(Find("Pass button").Get<Engine::Button>()->interactable);
    EXPECT_TRUE(Find("Album button").Get<Engine::Button>()->interactable);
}

} // namespace
} // namespace Mirrowen::Features::Testing

namespace Mirrowen::Features::Testing {
namespace {

// The album button stays hidden until the pop-up's try-now button reveals it; its tap ends the tutorial for good.
TEST_F(AlbumPiecesTest, TheAlbumButtonIsRevealedByThePopupOnceAndForGood) {
    const auto scene = [&](int n) {
        LoadScene("- {name: Album button, RectTransform: {}, Image: {}, Button: {}}\n"
                  "- name: Tutorial\n  children:\n    - name: Popup\n      TutorialPopup: {_tutorialParent: /Tutorial, "
                  "_tryNowButton: ./Try now, _albumButton: /Album button, _albumButtonGo: /Album button, "
                  "_tutorialPopupObject: ./Card}\n      children:\n        - {name: Card, scale: 0}\n"
                  "        - {name: Try now, RectTransform: {}, Image: {}, Button: {}}\n",
                  "reveal" + std::to_string(n) + ".yaml");
        Frames(1);
    };
    scene(1);
    EXPECT_EQ(Find("Album button").GetTransform().LocalScale().x, 0);
    // Raises the click directly, so the pop-up's card need not have grown to its full size first.
    Find("Tutorial/Popup/Try now").Get<Engine::Button>()->OnClick.Raise();
    RunFor(1);
    EXPECT_EQ(Find("Album button").GetTransform().LocalScale().x, 1);
    // This tap, not the one on try now, is followed by the written key and the removal of the
    // whole Tutorial object, the pop-up's parent included.
    Find("Album button").Get<Engine::Button>()->OnClick.Raise();
    Frames(1);
    EXPECT_TRUE(Engine::Preferences::App().HasKey(TutorialPopup::AlbumRevealPlayerPrefsName));
    EXPECT_EQ(Engine::SceneObject::Find("Tutorial"), nullptr);
    // The album button stands outside Tutorial and outlives it. Left in place, this one, already
    // at scale 1, could be found instead of the second scene's button and hide a failure.
    Engine::DestroyImmediate(Find("Album button"));

    scene(2);
    EXPECT_EQ(Find("Album button").GetTransform().LocalScale().x, 1) << "seen: the button keeps its size";
    EXPECT_EQ(Engine::SceneObject::Find("Tutorial"), nullptr);
}

} // namespace
} // namespace Mirrowen::Features::Testing

namespace Mirrowen::Features::Testing {
namespace {

TEST_F(AlbumPiecesTest, AnIntroductionSeenBeforeIsGoneAndItsButtonKeepsItsSize) {
    const auto scene = [&](int n) {
        LoadScene(
            "- {name: Some button, RectTransform: {}, Image: {}, Button: {}}\n"
            "- {name: Intro, children: [{name: Popup, GenericTutorialPopup: {albumRevealPlayerPrefsName: someIntro, "
            "albumButtonGO: /Some button}}]}\n",
            "intro" + std::to_string(n) + ".yaml");
        Frames(1);
    };
    scene(1);
    EXPECT_EQ(Find("Some button").GetTransform().LocalScale().x, 0) << "hidden until the pop-up reveals it";
    // Nothing was tapped in the first run, so both the button and the introduction are still there
    // and must go before the scene is loaded again.
    Engine::DestroyImmediate(Find("Some button"));
    Engine::DestroyImmediate(Find("Intro"));
    // Stands in for an earlier visit: the key is the one named in the scene's
    // albumRevealPlayerPrefsName, and a value of 0 is enough to count as seen.
    Engine::Preferences::App().SetInt("someIntro", 0);
    scene(2);
    EXPECT_EQ(Find("Some button").GetTransform().LocalScale().x, 1);
    // The pop-up sits inside Intro, and it is the whole parent that has to be gone, not the pop-up
    // alone.
    EXPECT_EQ(Engine::SceneObject::Find("Intro"), nullptr);
}

} // namespace
} // namespace Mirrowen::Features::Testing
