// The album's small pieces: the screen-shape scale, the hand pointer's steps, the pack and claim reports.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "features/album/album_analytics.hpp"
#include "features/album/album_buttons.hpp"
#include "features/album/album_fixture.hpp"
#include "features/album/pack_opening.hpp"
#include "features/album/pass/pass_rewards.hpp"
#include "features/album/screen_scale.hpp"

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
    RunFor(3);
    EXPECT_FALSE(first.animationBool);
    EXPECT_TRUE(Engine::Preferences::App().HasKey("tutorialState"));
    Engine::DestroyImmediate(first.Owner());

    HandTotorial& second = start(2);
    RunFor(2.7f);
    EXPECT_TRUE(second.animationBool);
    EXPECT_EQ(second.GetTransform().Position().x, 1);
    second.StopHandTutorialAnimation();
    EXPECT_EQ(Engine::Preferences::App().GetInt("tutorialState"), 1);
    RunFor(2.7f);
    EXPECT_EQ(second.GetTransform().Position().x, 2);
}

TEST_F(AlbumPiecesTest, APackReportsItsDuplicatesAndAReporterWithoutAPackDoesNothing) {
    Core::AnalyticEventPipe pipe;
    std::vector<std::string> sent;
    pipe.OnInvokedCustomEvent.Add(nullptr, [&](const std::string& name, const Core::AnalyticEventPipe::Parameters& p) {
        sent.push_back(name + " " + p.at(0).parameterName + "=" + std::to_string(p.at(0).longValue.value_or(-1)));
    });
    Engine::Preferences::App().SetInt("FirstStickerPack", 0);
    CardDatabase& album = Album(1, "ccrrv");
    for (auto& card : album.cards)
        card.isBought = true;
    LoadScene(
        "- {name: Popup, CardPickerBehaviour: {}}\n- {name: Report, StickerPackOpenedEvent: {cardPickerBehaviour: "
        "/Popup, eventName: sticker_pack_opened, parameterName: duplicates}}\n- {name: Lone, "
        "StickerPackOpenedEvent: {eventName: lone}}\n");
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
    reward.GiveReward();
    EXPECT_EQ(hearts.Amount(), 25);
    EXPECT_EQ(sent, std::vector<std::string>{"currency_earned currency=Hearts amount=20 from=roomba_roulette"});
}

} // namespace
} // namespace Mirrowen::Features::Testing
