/*
 * Lays a pocket asset on each place of a wheel and pays the pocket a spin stops on. Both layouts
 * go through Spawn, which makes the pocket and notes its asset in laid_, while the callers keep
 * the pocket itself in totalPockets. RewardPlayer looks its index up in totalPockets, and a prize
 * that asks for a respawn has the pocket destroyed and replaced through SetOnePocket, which falls
 * back on laid_.
 */
#include "features/rewards/prize_wheel.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(RouletteManager, Engine::Behaviour, roulettePocketSpawnLocations, isDatabaseRandom, jackpot,
             roulettePocketsDatabase, totalPockets, vipPassTag, randomNumbers);

void RouletteManager::WhenStarted() {
    if (isDatabaseRandom)
        LayOutRandom();
    else
        LayOutFixed();
}

// A place outside the list, or one with no transform, is logged and gives an empty reference. The
// layouts still push that reference, so it takes up an index, and RewardPlayer refuses to pay it.
Ref<RouletteBasePocketType> RouletteManager::Spawn(RouletteScriptableBasePocket& asset, std::size_t place) {
    if (place >= roulettePocketSpawnLocations.size() || !roulettePocketSpawnLocations[place]) {
        Engine::LogError("Wheel {} has no place {} for a pocket", Owner().Name(), place);
        return {};
    }
    Ref<RouletteBasePocketType> pocket = asset.SpawnPocket(*this, *roulettePocketSpawnLocations[place]);
    if (pocket)
        pocket->RewardValue = asset.GetRewardValue();
    if (laid_.size() <= place)
        laid_.resize(place + 1);
    laid_[place] = Ref<RouletteScriptableBasePocket>(&asset);
    return pocket;
}

void RouletteManager::LayOutFixed() {
    if (!roulettePocketsDatabase)
        return;
    const auto& entries = roulettePocketsDatabase->ScriptablePockets();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i])
            totalPockets.push_back(Spawn(*entries[i], i));
}

void RouletteManager::LayOutRandom() {
    for (std::size_t j = 0; j < jackpot.size(); ++j)
        if (jackpot[j])
            totalPockets.push_back(Spawn(*jackpot[j], j));
    if (!roulettePocketsDatabase)
        return;
    const auto& entries = roulettePocketsDatabase->ScriptablePockets();
    const int count = static_cast<int>(entries.size());
    const std::size_t places = roulettePocketSpawnLocations.size();
    // The comparison keeps the unsigned subtraction from wrapping when there are more jackpots
    // than places. With 8 places and 2 jackpots 6 entries are drawn; with 2 places and 3 jackpots
    // none are.
    const std::size_t remaining = places > jackpot.size() ? places - jackpot.size() : 0;
    // Each draw needs an entry not drawn before: with too few, the wheel keeps the places it could fill.
    for (std::size_t k = 0; k < remaining; ++k) {
        // This check also ends the redraw loop below: once every index has been drawn, that loop
        // could never find a new one.
        if (static_cast<int>(randomNumbers.size()) >= count) {
            Engine::LogWarning("Wheel {}: its database has {} pockets for {} places; the rest stay empty",
                               Owner().Name(), count, remaining);
            break;
        }
        int drawn = 0;
        do
            drawn = Engine::GameRandom().Range(0, count);
        while (std::find(randomNumbers.begin(), randomNumbers.end(), drawn) != randomNumbers.end());
        randomNumbers.push_back(drawn);
    }
    // Draws fill the places after the jackpots: with 2 jackpots the first draw goes to place 2,
    // the second to place 3.
    for (std::size_t k = 0; k < randomNumbers.size(); ++k)
        if (const auto& entry = entries[static_cast<std::size_t>(randomNumbers[k])])
            totalPockets.push_back(Spawn(*entry, jackpot.size() + k));
}

void RouletteManager::RewardPlayer(int index) {
    if (index < 0 || index >= static_cast<int>(totalPockets.size()) || !totalPockets[index]) {
        Engine::LogError("Wheel {} stopped on pocket {}, which it does not have", Owner().Name(), index);
        return;
    }
    Ref<RouletteBasePocketType> pocket = totalPockets[index];
    bool respawn = false;
    if (pocket->Reward)
        pocket->Reward->GiveReward(Doubled(), respawn);
    pocket->StartWinningAnimation();
    OnReward.Raise(pocket);
    if (respawn && pocket) {
        Engine::Destroy(pocket->Owner());
        // SetOnePocket inserts and does not replace, so the old reference must go first, or every
        // later pocket would move up one index.
        totalPockets.erase(totalPockets.begin() + index);
        SetOnePocket(index);
    }
}

void RouletteManager::SetOnePocket(int index) {
    if (index < 0)
        return;
    const auto place = static_cast<std::size_t>(index);
    Ref<RouletteScriptableBasePocket> asset;
    if (roulettePocketsDatabase && place < roulettePocketsDatabase->ScriptablePockets().size())
        asset = roulettePocketsDatabase->ScriptablePockets()[place];
    // A random wheel has more places than its database may have entries: the place gets the pocket it had.
    if (!asset && place < laid_.size())
        asset = laid_[place];
    if (!asset)
        return;
    Ref<RouletteBasePocketType> pocket = Spawn(*asset, place);
    // The position is capped at the end of the list: place 5 in a list of 3 is appended as index
    // 3.
    totalPockets.insert(totalPockets.begin() + std::min(place, totalPockets.size()), pocket);
}

} // namespace Mirrowen::Features
