/*
 * Four components hook onto the same wheel manager's OnReward in WhenStarted and react to a win
 * independently, sharing no state with one another. The screen component copies a template, finds
 * the animation component inside the copy and fills in the amount first, then currency and
 * picture. The icon component copies the pocket's prefab and hands it to a timed routine. A
 * component with no manager set never subscribes and so does nothing.
 */
#include "features/rewards/wheel_reward_screen.hpp"

#include <string>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "menus/widgets/ui_satellites.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(RouletteRewardScreenAnimation, RewardScreenAnimation);
MW_COMPONENT(RouletteRewardScreen, Engine::Behaviour, rouletteManager, rewardScreen, rewardSpawnLocation);
MW_COMPONENT(RouletteRewardAnimation, Engine::Behaviour, rouletteManager, firstLocation, finalLocation, audioSource);
MW_COMPONENT(RouletteLightBulbs, Engine::Behaviour, rouletteManager, lightBulb, animationDuration);
MW_COMPONENT(RouletteDiamondsMarker, Engine::Behaviour, rouletteManager, receivedDiamonds, diamonds);

// The two arguments act separately: an empty currency keeps the one already set, and an empty
// picture leaves the images as the template has them.
void RouletteRewardScreenAnimation::ShowCurrency(Ref<CurrencyType> currency, Ref<Engine::Sprite> picture) {
    if (currency)
        rewardCurrency = currency;
    if (!picture)
        return;
    // Skips a missing object or one with no Image, so a template may leave out any of the three
    // places.
    auto paint = [&](Engine::SceneObject* object) {
        if (object)
            if (Ref<Engine::Image> image = object->Get<Engine::Image>())
                image->sprite = picture;
    };
    paint(diamondReward.Get());
    paint(endReward ? &endReward->Owner() : nullptr);
    paint(diamond ? &diamond->Owner() : nullptr);
}

void RouletteRewardScreen::WhenStarted() {
    if (rouletteManager)
        rouletteManager->OnReward.Add<&RouletteRewardScreen::OnReward>(this);
}

void RouletteRewardScreen::OnReward(Ref<RouletteBasePocketType> pocket) {
    if (!rewardScreen) {
        Engine::LogError("Wheel reward screen {} has no screen to show", Owner().Name());
        return;
    }
    // The copy hangs under rewardSpawnLocation, or under this component's own transform when none
    // is set.
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(
        *rewardScreen, rewardSpawnLocation ? &rewardSpawnLocation->GetTransform() : &GetTransform());
    made->SetActive(true);
    Ref<RouletteRewardScreenAnimation> screen = made->GetInChildren<RouletteRewardScreenAnimation>(true);
    if (!screen) {
        Engine::LogError("Wheel reward screen {}: its template has no reward screen", Owner().Name());
        return;
    }
    // A special pocket has no amount to count, so it returns before RewardValue is read.
    if (dynamic_cast<RouletteSpecialPocketType*>(pocket.Get())) {
        screen->SetGift();
        return;
    }
    // Doubling is read at the moment of the win: a RewardValue of 50 is shown as 100.
    const bool doubled = rouletteManager && rouletteManager->Doubled();
    screen->SetGift(doubled ? pocket->RewardValue * 2 : pocket->RewardValue);
    // Other kinds of reward carry no currency, so the screen keeps its template's currency and
    // picture.
    if (auto* paid = dynamic_cast<RouletteCurrencyReward*>(pocket->Reward.Get()))
        screen->ShowCurrency(paid->currencyType, pocket->pocketImage ? pocket->pocketImage->GetSprite() : nullptr);
}

void RouletteRewardAnimation::WhenStarted() {
    if (rouletteManager)
        rouletteManager->OnReward.Add<&RouletteRewardAnimation::OnReward>(this);
}

void RouletteRewardAnimation::OnReward(Ref<RouletteBasePocketType> pocket) {
    Ref<Engine::SceneObject> prefab = pocket->RewardPrefab();
    if (!prefab)
        return;
    Engine::SceneObject* icon = Engine::SceneObject::Instantiate(*prefab, &GetTransform());
    icon->SetActive(true);
    if (rouletteManager && rouletteManager->Doubled())
        if (Ref<Engine::Text> label = icon->GetInChildren<Engine::Text>(true))
            label->Owner().SetActive(true);
    // The routine gets a Ref rather than the bare pointer, so that after its wait it can tell
    // whether the icon still exists.
    StartRoutine(*this, Fly(Ref<Engine::SceneObject>(icon)));
}

Routine RouletteRewardAnimation::Fly(Ref<Engine::SceneObject> icon) {
    if (firstLocation)
        Engine::Tween::Move(*icon, firstLocation->Position(), 1.5f).Ease(Engine::Ease::OutCirc);
    Engine::Tween::Scale(*icon, {1, 1, 1}, 0.5f).Ease(Engine::Ease::Linear);
    PlayOnce(*this, audioSource);
    co_await Seconds(3);
    if (!icon)
        co_return;
    if (finalLocation)
        Engine::Tween::Move(*icon, finalLocation->Position(), 1).Ease(Engine::Ease::OutCubic);
    Engine::Tween::Scale(*icon, {0, 0, 0}, 0.5f).Ease(Engine::Ease::Linear);
}

void RouletteLightBulbs::WhenStarted() {
    if (rouletteManager)
        rouletteManager->OnReward.Add<&RouletteLightBulbs::OnReward>(this);
}

void RouletteLightBulbs::OnReward() {
    if (lightBulb)
        blinking.Restart(this, Blink(lightBulb, animationDuration));
}

void RouletteDiamondsMarker::WhenStarted() {
    if (rouletteManager)
        rouletteManager->OnReward.Add<&RouletteDiamondsMarker::OnReward>(this);
}

// The test that diamonds is set matters: without it, a reward with no currency would equal an
// unset diamonds and count as a match. The value is only ever set to true here.
void RouletteDiamondsMarker::OnReward(Ref<RouletteBasePocketType> pocket) {
    auto* reward = dynamic_cast<RouletteCurrencyReward*>(pocket->Reward.Get());
    if (reward && diamonds && reward->currencyType == diamonds && receivedDiamonds)
        receivedDiamonds->SetValue(true);
}

} // namespace Mirrowen::Features
