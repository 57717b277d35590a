/*
 * Pays out the prizes of a wheel. Each GiveReward does its own kind of payment, to a currency, an
 * unlock tag or a named game, and tells the caller through respawn whether to lay the pocket out
 * again. Games are reached through a shared table of names and functions, which LaterGames fills
 * and RouletteGameReward opens from.
 */
#include "features/rewards/wheel_prizes.hpp"

#include <map>

#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(RouletteScriptableReward, Engine::DataAsset, needsRespawn, eventPipe);
MW_COMPONENT(RouletteCurrencyReward, RouletteScriptableReward, currencyRewardAmount, currencyType, source);
MW_COMPONENT(RouletteItemReward, RouletteScriptableReward, uniqueTag);
MW_COMPONENT(RoulettePowerUpReward, RouletteScriptableReward, currencyRewardAmount, currencyType);
MW_STRUCT(RouletteCurrencyJackpotReward::RewardCurrency, currencyRewardAmount, currencyType);
MW_COMPONENT(RouletteCurrencyJackpotReward, RouletteScriptableReward, rewards);
MW_COMPONENT(RouletteGameReward, RouletteScriptableReward, gameName);

namespace {

void Add(CurrencyType& currency, int amount) {
    currency.SetAmount(currency.Amount() + amount);
}

std::map<std::string, std::function<void()>, std::less<>>& Games() {
    // Created on first use, so a game may register even during static initialisation of another
    // file.
    static std::map<std::string, std::function<void()>, std::less<>> games;
    return games;
}

} // namespace

void UnlockForGood(ObjectUniqueTag& tag) {
    if (PersistentUnlockTagsBehaviour* unlocks = PersistentUnlockTagsBehaviour::Instance())
        unlocks->Unlock(tag);
    else
        tag.SetIsUnlocked(true);
}

void RouletteScriptableReward::CallAnalyticsEvent(const CurrencyType& currency, int amount,
                                                  const std::string& source) const {
    if (eventPipe)
        eventPipe->InvokeCustomEvent("currency_earned",
                                     {{"currency", currency.Name()}, {"amount", amount}, {"from", source}});
}

// The out-parameter is named respawn because the header's name for it would hide the member
// needsRespawn. Without a currency nothing is reported or paid, but respawn is still set.
void RouletteCurrencyReward::GiveReward(bool doubled, bool& respawn) {
    const int amount = Amount(doubled);
    if (currencyType) {
        CallAnalyticsEvent(*currencyType, amount, source);
        Add(*currencyType, amount);
    }
    respawn = needsRespawn;
}

void RouletteItemReward::GiveReward(bool, bool& respawn) {
    // Set first for the early return: without a tag nothing is paid and no respawn is asked for,
    // whatever needsRespawn says.
    respawn = false;
    if (!uniqueTag)
        return;
    UnlockForGood(*uniqueTag);
    OnItemRewarded.Raise(uniqueTag->Name());
    respawn = needsRespawn;
}

void RoulettePowerUpReward::GiveReward(bool, bool& respawn) {
    if (currencyType)
        Add(*currencyType, currencyRewardAmount);
    respawn = needsRespawn;
}

void RouletteCurrencyJackpotReward::GiveReward(bool doubled, bool& respawn) {
    // Each entry is reported and paid on its own: amounts of 10 and 20, doubled, give two reports,
    // of 20 and 40. Entries without a currency are skipped.
    for (const RewardCurrency& r : rewards) {
        if (!r.currencyType)
            continue;
        const int amount = doubled ? r.currencyRewardAmount * 2 : r.currencyRewardAmount;
        CallAnalyticsEvent(*r.currencyType, amount, "roomba_roulette");
        Add(*r.currencyType, amount);
    }
    respawn = needsRespawn;
}

void LaterGames::Register(const std::string& name, std::function<void()> open) {
    // Registering a name again replaces its function.
    Games()[name] = std::move(open);
}

void LaterGames::Unregister(const std::string& name) {
    Games().erase(name);
}

bool LaterGames::Has(const std::string& name) {
    return Games().contains(name);
}

bool LaterGames::Open(const std::string& name) {
    auto it = Games().find(name);
    if (it == Games().end() || !it->second)
        return false;
    // Runs a copy, so a game that unregisters or replaces its own name while opening does not
    // destroy the function being run.
    auto open = it->second;
    open();
    return true;
}

void RouletteGameReward::GiveReward(bool, bool& respawn) {
    respawn = needsRespawn;
    if (!LaterGames::Open(gameName))
        Engine::LogWarning("Wheel prize {}: that game is not in this version yet, so the pocket pays nothing",
                           gameName);
}

} // namespace Mirrowen::Features
