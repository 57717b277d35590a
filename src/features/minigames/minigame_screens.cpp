/*
 * Turns button presses on a minigame's screens into calls on the running controller, and plays the
 * reward screen as one chain of routines. Run shows the starting numbers, then awaits the slide
 * in, the counting and the slide out, and closes the screen through the virtual
 * CloseButton_OnPointerUp. The close button and the back key reach that same method, so it can
 * come at any point of the animation. The minigame's own reward screen overrides it to report the
 * earnings and end the game.
 */
#include "features/minigames/minigame_screens.hpp"

#include <cmath>
#include <string>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/catmull_rom_path.hpp"
#include "engine/tween/tween.hpp"
#include "features/minigames/minigame_controller.hpp"
#include "features/minigames/minigame_starter.hpp"
#include "menus/widgets/ui_satellites.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MinigameScreen, Engine::Behaviour, playButton, closeButton);
MW_COMPONENT(MinigameStartScreen, MinigameScreen);
MW_COMPONENT(MinigameWinScreen, MinigameScreen);
MW_COMPONENT(MinigameLooseScreen, MinigameScreen);
MW_COMPONENT(MinigameCloseScreen, MinigameScreen);
MW_REGISTER(RewardScreenAnimation, Engine::Behaviour) {
    MW_FIELDS(RewardScreenAnimation, reward, startPosition, middlePosition, endPosition, vipTag, vipGO, vipReward,
              animationTime, startVip, middleVip, endVip, rewardedDiamond, totalDiamondGO, diamond, rewardCurrency,
              startReward, endReward, diamondReward, vipRewardIcon, isVIPReward, diamondcollected, vipAudio,
              closeButton, rewardAmount);
    type.Operation<&RewardScreenAnimation::DestroyScreenObject>("DestroyScreenObject");
    type.Operation<&RewardScreenAnimation::OnDestroyDiamond>("OnDestroyDiamond");
}
MW_COMPONENT(MinigameRewardScreen, RewardScreenAnimation);

namespace {
MinigameController* Game() {
    return MinigameController::Running();
}
// The screen's root: the object made from the template.
Engine::SceneObject& Root(Engine::SceneObject& object) {
    // Climbs one level only: a screen's component must sit directly under its template's root or
    // on an object without a parent, or the wrong object is destroyed.
    Engine::Transform* parent = object.GetTransform().Parent();
    return parent ? parent->Owner() : object;
}
} // namespace

// --- The simple screens

void MinigameScreen::WhenStarted() {
    if (playButton)
        playButton->OnClick.Add<&MinigameScreen::PlayPressed>(this);
    if (closeButton)
        closeButton->OnClick.Add<&MinigameScreen::ClosePressed>(this);
}

// With a running game the controller takes the screen away; otherwise the screen destroys its own
// object, not the root above it.
void MinigameScreen::Hide() {
    if (MinigameController* game = Game())
        game->HideScreen(Ref<Engine::SceneObject>(&Owner()));
    else
        Engine::Destroy(Owner());
}

void MinigameStartScreen::ClosePressed() {
    Hide();
    if (MinigameController* game = Game())
        game->CloseGame();
}

// Unlike ClosePressed, this does not hide the screen first; the restart is left wholly to the
// controller.
void MinigameWinScreen::PlayPressed() {
    if (MinigameController* game = Game())
        game->RestartGame();
}

void MinigameWinScreen::ClosePressed() {
    Hide();
    if (MinigameController* game = Game())
        game->CloseGame();
}

void MinigameLooseScreen::PlayPressed() {
    if (MinigameController* game = Game())
        game->RestartGame();
}

void MinigameLooseScreen::ClosePressed() {
    Hide();
    if (MinigameController* game = Game())
        game->CloseGame();
}

// The leaving has just been confirmed, so this calls StopGame where the other screens' close
// buttons call CloseGame.
void MinigameCloseScreen::ClosePressed() {
    Hide();
    if (MinigameController* game = Game())
        game->StopGame();
}

// --- The reward screen

bool RewardScreenAnimation::IsVip() const {
    Ref<ObjectUniqueTag> tag = ObjectUniqueTag::Live(vipTag);
    return tag && tag->IsUnlocked();
}

// Must be called before the screen starts: Run closes at once on an amount of zero unless
// isVIPReward is already set.
void RewardScreenAnimation::SetVipReward() {
    if (diamondReward)
        diamondReward->SetActive(false);
    if (rewardedDiamond)
        rewardedDiamond->Owner().SetActive(false);
    if (vipRewardIcon)
        vipRewardIcon->SetActive(true);
    isVIPReward = true;
}

void RewardScreenAnimation::WhenStarted() {
    if (closeButton)
        closeButton->OnClick.Add<&RewardScreenAnimation::CloseButton_OnPointerUp>(this);
    running.Restart(this, Run());
}

void RewardScreenAnimation::ShowAmount(const Ref<Engine::Text>& text, int value, bool) {
    if (text)
        text->text = std::to_string(value);
}

Routine RewardScreenAnimation::Run() {
    if (reward && startPosition)
        reward->GetTransform().SetPosition(startPosition->Position());
    // Nothing to count, so the screen closes without animating. The call is virtual, so a minigame
    // that earned nothing is still reported and ended.
    if (rewardAmount == 0 && !isVIPReward) {
        CloseButton_OnPointerUp();
        co_return;
    }
    totalDiamond = rewardCurrency ? rewardCurrency->Amount() : 0;
    // The currency already holds the reward, so the old total is worked out backwards: with 120
    // held and 20 earned, the screen starts at 100 and counts to 120.
    fakeTotalDiamond = totalDiamond - rewardAmount;
    ShowAmount(totalDiamondGO, fakeTotalDiamond, false);
    if (IsVip()) {
        // The amount already includes the bonus, so half of it is shown first. Integer division
        // rounds down: 15 starts at 7 and later counts up to 15.
        fakeReward = rewardAmount / 2;
        ShowAmount(rewardedDiamond, fakeReward, true);
        if (vipGO)
            vipGO->SetActive(true);
    } else {
        ShowAmount(rewardedDiamond, rewardAmount, true);
    }
    co_await FirstAnimation();
    co_await CounterAnimation();
    co_await LastAnimation();
    CloseButton_OnPointerUp();
}

Routine RewardScreenAnimation::FirstAnimation() {
    if (reward && middlePosition) {
        // Only x and y come from the marker; the panel's depth is set to 0 whatever the marker's
        // is.
        const Vec3 to = middlePosition->Position();
        co_await Engine::Tween::Move(*reward, {to.x, to.y, 0}, 0.5f);
    }
}

// Takes about 3 seconds without the pass (0.5 + 0.5 + 2) and about 5.5 with it (1.5 + 1 + 0.5 +
// 0.5 + 2).
Routine RewardScreenAnimation::CounterAnimation() {
    // This prize is not an amount, so the panel is just held in view for three seconds.
    if (isVIPReward) {
        co_await Seconds(3);
        co_return;
    }
    if (IsVip()) {
        if (vipReward && startVip && middleVip && endVip) {
            // Not awaited: the flight runs beside the sound and the wait below. With animationTime
            // at 1 it lands half a second before the amount starts to climb. The callbacks hold a
            // Ref because the screen can be closed in mid-flight.
            Engine::Tween::Value(*this, 0.f, 1.f, animationTime,
                                 [self = Ref<RewardScreenAnimation>(this)](float t) {
                                     if (self)
                                         self->UpdatePositionOnPath(t);
                                 })
                .Ease(Engine::Ease::InOutQuint)
                .OnComplete([self = Ref<RewardScreenAnimation>(this)] {
                    if (self)
                        self->OnDestroyDiamond();
                });
        }
        PlayOnce(*this, vipAudio);
        co_await Seconds(1.5f);
        co_await CountUp(rewardedDiamond, fakeReward, rewardAmount, 1, true);
        co_await Seconds(0.5f);
    } else {
        co_await Seconds(0.5f);
    }
    if (Menus::UISatelliteManager* flyer = Menus::UISatelliteManager::Instance.Get();
        flyer && diamond && startReward && endReward)
        flyer->SpawnSatellites(*diamond, diamondsThatFly, startReward->Position(), endReward->Position(),
                               &GetTransform(), -1, -1);
    // The sound is cut after 0.55 seconds, if it is still there by then.
    if (diamondcollected)
        if (Ref<Core::MWAudioController> sound = PlayOnce(*this, diamondcollected))
            After(*this, 0.55f, [sound] {
                if (sound)
                    sound->Stop();
            });
    co_await Seconds(0.5f);
    // Both counts are started rather than awaited, so they run together: the total goes 100 to 120
    // while the reward goes 20 to 0. Each takes one second, and the two-second wait leaves the
    // final numbers standing for another.
    StartRoutine(*this, CountUp(totalDiamondGO, fakeTotalDiamond, totalDiamond, 1, false));
    StartRoutine(*this, CountDown(rewardedDiamond, rewardAmount, 0, 1, true));
    co_await Seconds(2);
}

Routine RewardScreenAnimation::LastAnimation() {
    if (reward && endPosition) {
        const Vec3 to = endPosition->Position();
        co_await Engine::Tween::Move(*reward, {to.x, to.y, 0}, 0.5f);
    }
}

// Every whole number on the way is shown in turn, however many frames the time gives.
Routine RewardScreenAnimation::CountUp(Ref<Engine::Text> text, int from, int to, float seconds, bool amount) {
    if (from > to)
        co_return;
    ShowAmount(text, from, amount);
    if (from == to)
        co_return;
    co_await Over(seconds, [this, text, from, to, amount](float t) {
        // From 5 to 10, t = 0.5 gives 5 + floor(2.5) = 7; rounding down means the final number
        // appears only when t reaches 1.
        ShowAmount(text, from + static_cast<int>(std::floor(static_cast<float>(to - from) * t)), amount);
    });
}

Routine RewardScreenAnimation::CountDown(Ref<Engine::Text> text, int from, int to, float seconds, bool amount) {
    // Unlike CountUp, equal ends show nothing here and leave the text as it was.
    if (from <= to)
        co_return;
    ShowAmount(text, from, amount);
    co_await Over(seconds, [this, text, from, to, amount](float t) {
        ShowAmount(text, from - static_cast<int>(std::floor(static_cast<float>(from - to) * t)), amount);
    });
}

void RewardScreenAnimation::UpdatePositionOnPath(float fraction) {
    if (!vipReward || !startVip || !middleVip || !endVip)
        return;
    // The markers are read on every step, so the curve follows them if the layout moves. It starts
    // at startVip, passes through middleVip and ends at endVip.
    const Vec3 points[] = {startVip->Position(), middleVip->Position(), endVip->Position()};
    vipReward->GetTransform().SetPosition(Engine::CatmullRomPath(points).Sample(fraction));
}

void RewardScreenAnimation::OnDestroyDiamond() {
    if (vipReward)
        Engine::Destroy(*vipReward);
}

void RewardScreenAnimation::CloseButton_OnPointerUp() {
    // Both a press and the end of Run can get here; only the first destroys the screen.
    if (closed_)
        return;
    closed_ = true;
    Engine::Destroy(Root(Owner()));
}

// Only takes the screen away, half a second later. It does not go through CloseButton_OnPointerUp,
// so a minigame's reward screen reports nothing this way.
void RewardScreenAnimation::DestroyScreenObject() {
    StartRoutine(*this, DestroyLater());
}

Routine RewardScreenAnimation::DestroyLater() {
    co_await Seconds(0.5f);
    Engine::Destroy(Root(Owner()));
}

// --- The minigame's reward screen

void MinigameRewardScreen::WhenStarted() {
    // Has to come before the base start, which launches Run; Run reads rewardAmount and closes at
    // once on zero.
    if (MinigameController* game = Game())
        rewardAmount = game->rewardsCollected;
    RewardScreenAnimation::WhenStarted();
}

// The earnings were paid as they came; closing only reports them and ends the game, once.
void MinigameRewardScreen::CloseButton_OnPointerUp() {
    if (Ref<MinigameRewardScreen> self(this); Game()) {
        MinigameController* game = Game();
        game->InvokeEvent(game->heartsCurrency, game->rewardsCollected);
        // With a starter, StopMinigame ends the game and unloads its scene; without one, only the
        // screen itself is removed.
        if (MinigameStarter::Instance)
            MinigameStarter::Instance->StopMinigame();
        else
            RewardScreenAnimation::CloseButton_OnPointerUp();
        return;
    }
    RewardScreenAnimation::CloseButton_OnPointerUp();
}

} // namespace Mirrowen::Features
