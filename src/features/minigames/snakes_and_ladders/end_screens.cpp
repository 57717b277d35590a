/*
 * Plays the reward count on an end screen. WhenStarted reads the final amounts, shows earlier ones
 * in their place and starts CounterAnimation, which counts the texts to their real values. The
 * counting is display only and changes no currency. The badge's flight and the last two counts run
 * in slots of their own beside the main sequence, so its fixed waits have to cover their length.
 */
#include "features/minigames/snakes_and_ladders/end_screens.hpp"

#include <cstdlib>
#include <string>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "features/minigames/minigame_controller.hpp"
#include "features/minigames/minigame_starter.hpp"
#include "menus/widgets/ui_satellites.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(SnakesAndLadderScreen, Engine::Behaviour, replay, quit, rewardCurrency, vipTag, vipGO, vipReward, endVip,
             diamond, startReward, endReward, hideObjects, rewardedDiamond, totalDiamondGO, rewardLoop, rewardAmount,
             totalDiamond, fakeTotalDiamond, fakeReward);
MW_COMPONENT(SnakesAndLadderMinigameWin, SnakesAndLadderScreen);
MW_COMPONENT(SnakesAndLadderMinigameLose, SnakesAndLadderScreen);

namespace {

void Show(const Ref<Engine::Text>& text, int value) {
    if (text)
        text->text = std::to_string(value);
}

bool Vip(const Ref<ObjectUniqueTag>& tag) {
    return tag && tag->IsUnlocked();
}

} // namespace

void SnakesAndLadderScreen::WhenStarted() {
    const MinigameController* controller = MinigameController::Instance.Get();
    rewardAmount = controller ? controller->rewardsCollected : 0;
    // A VIP's reward starts at half, rounded down, and is counted up to the full amount later: 20
    // shows as 10 first.
    fakeReward = Vip(vipTag) ? rewardAmount / 2 : rewardAmount;
    if (vipGO)
        vipGO->SetActive(Vip(vipTag));
    totalDiamond = rewardCurrency ? rewardCurrency->Amount() : 0;
    // The balance is taken to include the reward already, so 120 owned with 20 earned starts the
    // count at 100.
    fakeTotalDiamond = totalDiamond - rewardAmount;
    Show(rewardedDiamond, fakeReward);
    Show(totalDiamondGO, fakeTotalDiamond);
    if (quit)
        quit->OnClick.Add<&SnakesAndLadderScreen::QuitClicked>(this);
    if (replay)
        replay->OnClick.Add<&SnakesAndLadderScreen::ReplayClicked>(this);
    counting.Restart(this, CounterAnimation());
}

Routine SnakesAndLadderScreen::AddDiamondAnimation(int start, int end, Ref<Engine::Text> text, float time) {
    // Equal ends would divide by zero in the step below.
    if (start == end) {
        Show(text, start);
        co_return;
    }
    const float step = time / static_cast<float>(std::abs(end - start));
    // Counts either way, and both ends are shown with a wait after each: 10 to 20 in 1 second
    // makes eleven waits of 0.1, slightly more than the time asked for.
    for (int v = start; start < end ? v <= end : v >= end; v += start < end ? 1 : -1) {
        Show(text, v);
        co_await Seconds(step);
    }
}

Routine SnakesAndLadderScreen::CutDiamondAnimation(int start, int end, Ref<Engine::Text> text, float time) {
    co_await AddDiamondAnimation(start, end, text, time);
}

Routine SnakesAndLadderScreen::VipMoveAnimation() {
    if (!vipReward || !endVip)
        co_return;
    Engine::Transform& badge = vipReward->GetTransform();
    const Vec3 from = badge.Position();
    const Vec3 to = endVip->Position();
    co_await Over(
        1, [&](float t) { badge.SetPosition(from + (to - from) * t); }, Engine::Ease::InOutQuint);
    Engine::Destroy(*vipReward);
}

Routine SnakesAndLadderScreen::CounterAnimation() {
    if (Vip(vipTag)) {
        co_await Seconds(0.5f);
        // The flight takes 1 second in its own slot, so the count below starts about half a second
        // after the badge lands.
        vipFlight.Restart(this, VipMoveAnimation());
        co_await Seconds(1.5f);
        co_await AddDiamondAnimation(fakeReward, rewardAmount, rewardedDiamond, 1);
        co_await Seconds(1.5f);
    } else {
        co_await Seconds(1.5f);
    }
    if (auto* icons = Menus::UISatelliteManager::Instance.Get(); icons && diamond && startReward && endReward)
        icons->SpawnSatellites(*diamond, 5, startReward->Position(), endReward->Position(), &GetTransform(), -1, -1);
    rewardLoopController = PlayOnce(*this, rewardLoop);
    co_await Seconds(0.5f);
    // Both counts cover rewardAmount in the same time, so one text gains what the other loses. The
    // reward text already stands at rewardAmount here, with or without VIP, so the count down
    // starts without a jump.
    upCount.Restart(this, AddDiamondAnimation(fakeTotalDiamond, totalDiamond, totalDiamondGO, 1.5f));
    downCount.Restart(this, CutDiamondAnimation(rewardAmount, 0, rewardedDiamond, 1.5f));
    // Leaves the 1.5 second counts room to finish before hideObjects is switched on.
    co_await Seconds(2.5f);
    if (hideObjects)
        hideObjects->SetActive(true);
    if (rewardLoopController)
        rewardLoopController->Stop();
}

void SnakesAndLadderScreen::ReplayClicked() {
    if (MinigameStarter::Instance)
        MinigameStarter::Instance->RestartMinigame();
}

void SnakesAndLadderScreen::QuitClicked() {
    // The collected rewards are reported before the minigame is stopped; without a controller the
    // click does nothing.
    if (MinigameController* controller = MinigameController::Instance.Get()) {
        controller->InvokeEvent(controller->heartsCurrency, controller->rewardsCollected);
        if (MinigameStarter::Instance)
            MinigameStarter::Instance->StopMinigame();
    }
}

} // namespace Mirrowen::Features
