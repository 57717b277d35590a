/*
 * Builds pocket objects on a wheel from pocket assets. Each SpawnPocket picks a pocket type and
 * passes its template, picture and prize to Lay, which does the shared work: it copies the
 * template under the given place, finds or adds the pocket component, and fills in picture, prize
 * and wheel. Currency-like pockets then get their amount written on them. Blink and
 * StartWinningAnimation animate the frame of a pocket that has won.
 */
#include "features/rewards/wheel_pockets.hpp"

#include <string>
#include <type_traits>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "features/rewards/prize_wheel.hpp"

namespace Mirrowen::Features {

MW_REGISTER(RouletteBasePocketType, Engine::Behaviour) {
    using T = RouletteBasePocketType;
    MW_FIELDS(T, winningFrame, pocketImage, animationDuration, rewardPrefab, notThereYet, Reward, RouletteManager,
              RewardValue);
}
MW_COMPONENT(RouletteCurrencyPocketType, RouletteBasePocketType, rewardValueField);
MW_COMPONENT(RouletteSpecialPocketType, RouletteBasePocketType);
MW_COMPONENT(RouletteRoombaJackpotPocketType, RouletteBasePocketType, rewardPrefabs);
MW_COMPONENT(RouletteScriptableBasePocket, Engine::DataAsset);
MW_COMPONENT(RouletteScriptableCurrencyPocket, RouletteScriptableBasePocket, pocketPrefab, pocketSprite,
             currencyScriptableReward);
MW_COMPONENT(RouletteScriptablePacksPocket, RouletteScriptableBasePocket, pocketPrefab, pocketSprite,
             currencyScriptableReward);
MW_COMPONENT(RouletteScriptableSpecialPocket, RouletteScriptableBasePocket, currencyPrefab, currencySprite,
             currencyScriptableReward);
MW_COMPONENT(RouletteScriptableJackpotPocket, RouletteScriptableBasePocket, pocketPrefab, pocketSprite,
             currencyJackpotRewards);
MW_COMPONENT(RouletteScriptableItemPocket, RouletteScriptableBasePocket, pocketPrefab, pocketSprite, reward);
MW_COMPONENT(RoulettePocketsDatabase, Engine::DataAsset, rouletteScriptablePockets);

// The image is taken by value, so the routine holds its own reference across the waits. The loop
// includes count itself: 5 gives i = 0 to 5, six blinks of about a second each, and 2.5 gives
// three. A negative count never touches the image.
Routine Blink(Ref<Engine::SpriteRenderer> image, float count) {
    for (int i = 0; i <= count; ++i) {
        if (!image)
            co_return;
        image->SetAlpha(1);
        co_await Seconds(0.5f);
        // The image can be destroyed during the half second of waiting, so it is tested again
        // before each use.
        if (!image)
            co_return;
        image->SetAlpha(0);
        co_await Seconds(0.5f);
        co_await NextFrame();
    }
}

void RouletteBasePocketType::StartWinningAnimation() {
    // animationDuration is passed as a blink count, not as seconds. The blink lives in the
    // pocket's single slot, so a second win goes through Restart instead of adding another blink
    // on the same frame.
    if (winningFrame)
        blinking.Restart(this, Blink(winningFrame, animationDuration));
}

// The template's body is visible in this file alone, so the pocket types it is built for are those
// used by the SpawnPocket methods below. A call from another source file with a new type would not
// link without an explicit instantiation here.
template <class Pocket>
Ref<Pocket> RouletteScriptableBasePocket::Lay(RouletteManager& manager, Engine::Transform& at,
                                              const Ref<Engine::SceneObject>& prefab,
                                              const Ref<Engine::Sprite>& picture,
                                              const Ref<RouletteScriptableReward>& reward) {
    if (!prefab) {
        Engine::LogError("Wheel pocket {} has no template to lay out", Name());
        return {};
    }
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(*prefab, &at);
    made->SetActive(true);
    // Centres the copy on its place whatever position the template had; rotation and scale are not
    // touched here.
    made->GetTransform().SetLocalPosition({0, 0, 0});
    // A template may carry its pocket; a plain one gets it here, with its parts found by name.
    Ref<Pocket> pocket = made->Get<Pocket>();
    // The search by name runs only when the component had to be added. A template that brings its
    // own pocket keeps the references set on it, even empty ones. A part that is not found leaves
    // its field null, which the code below allows for.
    if (!pocket) {
        pocket = Ref<Pocket>(&made->Add<Pocket>());
        auto part = [&](const char* name) { return made->GetTransform().Find(name); };
        if (Engine::Transform* p = part("Picture"))
            pocket->pocketImage = p->Owner().Get<Engine::SpriteRenderer>();
        if (Engine::Transform* p = part("Frame"))
            pocket->winningFrame = p->Owner().Get<Engine::SpriteRenderer>();
        if (Engine::Transform* p = part("Not yet"))
            pocket->notThereYet = Ref<Engine::SceneObject>(&p->Owner());
        if (Engine::Transform* p = part("Reward"))
            pocket->rewardPrefab = Ref<Engine::SceneObject>(&p->Owner());
        // Only currency pockets have rewardValueField, so this must be decided at compile time; a
        // plain if would not compile for the other pocket types.
        if constexpr (std::is_base_of_v<RouletteCurrencyPocketType, Pocket>)
            if (Engine::Transform* p = part("Amount"))
                pocket->rewardValueField = p->Owner().Get<Engine::WorldText>();
    }
    if (pocket->pocketImage && picture)
        pocket->pocketImage->SetSprite(picture);
    // The icon that flies out when the pocket wins shows the pocket's own picture.
    if (pocket->rewardPrefab && picture)
        if (Ref<Engine::SpriteRenderer> icon = pocket->rewardPrefab->template Get<Engine::SpriteRenderer>())
            icon->SetSprite(picture);
    pocket->Reward = reward;
    pocket->RouletteManager = Ref<Features::RouletteManager>(&manager);
    // The marker shows only for a game prize whose game is not registered. For another kind of
    // prize, or none, the cast gives null and the marker is hidden. This is settled once, at
    // layout: a game registered later does not change a pocket already laid out.
    if (pocket->notThereYet) {
        auto* game = dynamic_cast<RouletteGameReward*>(reward.Get());
        pocket->notThereYet->SetActive(game && !game->GameIsThere());
    }
    return pocket;
}

namespace {

// Writes the undoubled amount: a prize of 50 reads "50" here, though GiveReward pays 100 when
// asked to double it.
void ShowAmount(RouletteCurrencyPocketType& pocket, const Ref<RouletteCurrencyReward>& reward) {
    if (pocket.rewardValueField && reward)
        pocket.rewardValueField->text = std::to_string(reward->currencyRewardAmount);
}

} // namespace

Ref<RouletteBasePocketType> RouletteScriptableCurrencyPocket::SpawnPocket(RouletteManager& manager,
                                                                          Engine::Transform& at) {
    auto pocket = Lay<RouletteCurrencyPocketType>(manager, at, pocketPrefab, pocketSprite,
                                                  Ref<RouletteScriptableReward>(currencyScriptableReward.Get()));
    if (pocket)
        ShowAmount(*pocket, currencyScriptableReward);
    // A null pocket from Lay passes through as a null result, so callers must check it.
    return Ref<RouletteBasePocketType>(pocket.Get());
}

int RouletteScriptableCurrencyPocket::GetRewardValue() const {
    return currencyScriptableReward ? currencyScriptableReward->currencyRewardAmount : 0;
}

// No amount is written on a pack, and GetRewardValue stays at the base class's 0.
Ref<RouletteBasePocketType> RouletteScriptablePacksPocket::SpawnPocket(RouletteManager& manager,
                                                                       Engine::Transform& at) {
    auto pocket = Lay<RouletteSpecialPocketType>(manager, at, pocketPrefab, pocketSprite,
                                                 Ref<RouletteScriptableReward>(currencyScriptableReward.Get()));
    return Ref<RouletteBasePocketType>(pocket.Get());
}

// Lays out a currency pocket, not a RouletteSpecialPocketType, so the amount is drawn as on an
// ordinary currency pocket.
Ref<RouletteBasePocketType> RouletteScriptableSpecialPocket::SpawnPocket(RouletteManager& manager,
                                                                         Engine::Transform& at) {
    auto pocket = Lay<RouletteCurrencyPocketType>(manager, at, currencyPrefab, currencySprite,
                                                  Ref<RouletteScriptableReward>(currencyScriptableReward.Get()));
    if (pocket)
        ShowAmount(*pocket, currencyScriptableReward);
    return Ref<RouletteBasePocketType>(pocket.Get());
}

int RouletteScriptableSpecialPocket::GetRewardValue() const {
    return currencyScriptableReward ? currencyScriptableReward->currencyRewardAmount : 0;
}

// Lay does not fill rewardPrefabs. They have to come from a template that already carries the
// jackpot pocket; on a plain template the list stays empty.
Ref<RouletteBasePocketType> RouletteScriptableJackpotPocket::SpawnPocket(RouletteManager& manager,
                                                                         Engine::Transform& at) {
    auto pocket = Lay<RouletteRoombaJackpotPocketType>(manager, at, pocketPrefab, pocketSprite,
                                                       Ref<RouletteScriptableReward>(currencyJackpotRewards.Get()));
    return Ref<RouletteBasePocketType>(pocket.Get());
}

// Takes any kind of prize, so a game prize can arrive here and light the marker that Lay sets.
Ref<RouletteBasePocketType> RouletteScriptableItemPocket::SpawnPocket(RouletteManager& manager, Engine::Transform& at) {
    auto pocket = Lay<RouletteBasePocketType>(manager, at, pocketPrefab, pocketSprite, reward);
    return pocket;
}

} // namespace Mirrowen::Features
