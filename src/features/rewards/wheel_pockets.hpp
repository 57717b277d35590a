// A wheel's pockets: the pocket assets that lay a pocket object out on the wheel, the pocket objects themselves (a
// picture, a frame that blinks when the pocket wins, the amount), and the database of pocket assets a wheel draws
// from.
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/data_asset.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/wheel_prizes.hpp"

namespace Mirrowen::Engine {
class SceneObject;
}

namespace Mirrowen::Features {

class RouletteManager;

// A pocket on the wheel: its picture and the prize it pays.
class RouletteBasePocketType : public Engine::Behaviour {
public:
    Ref<Engine::SpriteRenderer> winningFrame;
    Ref<Engine::SpriteRenderer> pocketImage;
    float animationDuration = 5; // blinks of the frame, less one
    Ref<Engine::SceneObject> rewardPrefab;
    Ref<Engine::SceneObject> notThereYet; // shown while the pocket's game is not in this version
    Ref<RouletteScriptableReward> Reward;
    Ref<Features::RouletteManager> RouletteManager;
    int RewardValue = 0; // the amount the reward screen shows

    Ref<Engine::SceneObject> RewardPrefab() const { return rewardPrefab; }
    virtual void StartWinningAnimation();

private:
    MW_REFLECTED(RouletteBasePocketType);
    RoutineSlot blinking;
};

class RouletteCurrencyPocketType : public RouletteBasePocketType {
public:
    Ref<Engine::WorldText> rewardValueField;

private:
    MW_REFLECTED(RouletteCurrencyPocketType);
};

// A pack: the reward screen shows its special view for it.
class RouletteSpecialPocketType : public RouletteBasePocketType {};

// The robot vacuum's jackpot, with the pictures its reward screen shows one by one.
class RouletteRoombaJackpotPocketType : public RouletteBasePocketType {
public:
    std::vector<Ref<Engine::SceneObject>> rewardPrefabs;

private:
    MW_REFLECTED(RouletteRoombaJackpotPocketType);
};

// Blinks an image: full, then clear, half a second each, count + 1 times.
Routine Blink(Ref<Engine::SpriteRenderer> image, float count);

class RouletteScriptableBasePocket : public Engine::DataAsset {
public:
    // Lays the pocket out as a child of the place; null when its template is missing.
    virtual Ref<RouletteBasePocketType> SpawnPocket(RouletteManager& manager, Engine::Transform& at) = 0;
    // The amount a fixed layout shows, for the currency and pass pockets; 0 for the others.
    virtual int GetRewardValue() const { return 0; }

protected:
    // The template laid out at the place with its picture, prize and wheel; null when unusable.
    template <class Pocket>
    Ref<Pocket> Lay(RouletteManager& manager, Engine::Transform& at, const Ref<Engine::SceneObject>& prefab,
                    const Ref<Engine::Sprite>& picture, const Ref<RouletteScriptableReward>& reward);
};

class RouletteScriptableCurrencyPocket : public RouletteScriptableBasePocket {
public:
    Ref<Engine::SceneObject> pocketPrefab;
    Ref<Engine::Sprite> pocketSprite;
    Ref<RouletteCurrencyReward> currencyScriptableReward;

    Ref<RouletteBasePocketType> SpawnPocket(RouletteManager& manager, Engine::Transform& at) override;
    int GetRewardValue() const override;

private:
    MW_REFLECTED(RouletteScriptableCurrencyPocket);
};

class RouletteScriptablePacksPocket : public RouletteScriptableBasePocket {
public:
    Ref<Engine::SceneObject> pocketPrefab;
    Ref<Engine::Sprite> pocketSprite;
    Ref<RouletteCurrencyReward> currencyScriptableReward;

    Ref<RouletteBasePocketType> SpawnPocket(RouletteManager& manager, Engine::Transform& at) override;

private:
    MW_REFLECTED(RouletteScriptablePacksPocket);
};

// The pass pocket.
class RouletteScriptableSpecialPocket : public RouletteScriptableBasePocket {
public:
    Ref<Engine::SceneObject> currencyPrefab;
    Ref<Engine::Sprite> currencySprite;
    Ref<RouletteCurrencyReward> currencyScriptableReward;

    Ref<RouletteBasePocketType> SpawnPocket(RouletteManager& manager, Engine::Transform& at) override;
    int GetRewardValue() const override;

private:
    MW_REFLECTED(RouletteScriptableSpecialPocket);
};

class RouletteScriptableJackpotPocket : public RouletteScriptableBasePocket {
public:
    Ref<Engine::SceneObject> pocketPrefab;
    Ref<Engine::Sprite> pocketSprite;
    Ref<RouletteCurrencyJackpotReward> currencyJackpotRewards;

    Ref<RouletteBasePocketType> SpawnPocket(RouletteManager& manager, Engine::Transform& at) override;

private:
    MW_REFLECTED(RouletteScriptableJackpotPocket);
};

// An item, power-up or later game's pocket: a picture and any prize.
class RouletteScriptableItemPocket : public RouletteScriptableBasePocket {
public:
    Ref<Engine::SceneObject> pocketPrefab;
    Ref<Engine::Sprite> pocketSprite;
    Ref<RouletteScriptableReward> reward;

    Ref<RouletteBasePocketType> SpawnPocket(RouletteManager& manager, Engine::Transform& at) override;

private:
    MW_REFLECTED(RouletteScriptableItemPocket);
};

class RoulettePocketsDatabase : public Engine::DataAsset {
public:
    std::vector<Ref<RouletteScriptableBasePocket>> rouletteScriptablePockets;
    const std::vector<Ref<RouletteScriptableBasePocket>>& ScriptablePockets() const {
        return rouletteScriptablePockets;
    }

private:
    MW_REFLECTED(RoulettePocketsDatabase);
};

} // namespace Mirrowen::Features
