// What a wheel's pocket pays: a currency amount, an unlock tag, power-ups, the jackpot's several currencies, or a
// game of a later part (a minigame, the album). Each prize is a shared data asset; a wheel with a pass tag pays its
// currency amounts twice over.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/analytics/analytic_event_pipe.hpp"
#include "engine/object/event.hpp"
#include "engine/scene/data_asset.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Features {

// Unlocks a tag for good through the unlock service, or only for this run when there is none.
void UnlockForGood(ObjectUniqueTag& tag);

class RouletteScriptableReward : public Engine::DataAsset {
public:
    bool needsRespawn = false; // after paying, the wheel lays the pocket out again
    Ref<Core::AnalyticEventPipe> eventPipe;

    virtual void GiveReward(bool doubled, bool& needsRespawn) = 0;
    // "currency_earned" with the currency, the amount and where it came from.
    void CallAnalyticsEvent(const CurrencyType& currency, int amount, const std::string& source) const;

private:
    MW_REFLECTED(RouletteScriptableReward);
};

class RouletteCurrencyReward : public RouletteScriptableReward {
public:
    int currencyRewardAmount = 0;
    Ref<CurrencyType> currencyType;
    std::string source = "roomba_roulette";

    int Amount(bool doubled) const { return doubled ? currencyRewardAmount * 2 : currencyRewardAmount; }
    void GiveReward(bool doubled, bool& needsRespawn) override;

private:
    MW_REFLECTED(RouletteCurrencyReward);
};

class RouletteItemReward : public RouletteScriptableReward {
public:
    Ref<ObjectUniqueTag> uniqueTag;
    Engine::Event<const std::string&> OnItemRewarded; // the tag's name

    void GiveReward(bool doubled, bool& needsRespawn) override;

private:
    MW_REFLECTED(RouletteItemReward);
};

// Never doubled and not reported.
class RoulettePowerUpReward : public RouletteScriptableReward {
public:
    int currencyRewardAmount = 0;
    Ref<CurrencyType> currencyType;

    void GiveReward(bool doubled, bool& needsRespawn) override;

private:
    MW_REFLECTED(RoulettePowerUpReward);
};

// The robot vacuum's jackpot: every currency of its list at once.
class RouletteCurrencyJackpotReward : public RouletteScriptableReward {
public:
    struct RewardCurrency {
        int currencyRewardAmount = 0;
        Ref<CurrencyType> currencyType;
    };
    std::vector<RewardCurrency> rewards;

    void GiveReward(bool doubled, bool& needsRespawn) override;

private:
    MW_REFLECTED(RouletteCurrencyJackpotReward);
};

// The games that later parts of the game open by name (a minigame, the album). Until one is there, a prize that
// names it pays nothing and says so in the log, and its pocket is drawn as waiting.
class LaterGames {
public:
    static void Register(const std::string& name, std::function<void()> open);
    static void Unregister(const std::string& name);
    static bool Has(const std::string& name);
    // Opens it and answers true, or answers false when it is not there yet.
    static bool Open(const std::string& name);
};

class RouletteGameReward : public RouletteScriptableReward {
public:
    std::string gameName; // "minigame/<name>" or "album"

    bool GameIsThere() const { return LaterGames::Has(gameName); }
    void GiveReward(bool doubled, bool& needsRespawn) override;

private:
    MW_REFLECTED(RouletteGameReward);
};

} // namespace Mirrowen::Features
