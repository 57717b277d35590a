// A prize wheel's pockets and payment: at start a pocket is laid out on each place of the wheel, in the database's
// order or, on a random wheel, the jackpot pockets first and the rest drawn from the database without repeats. When a
// spin stops on a pocket, the wheel pays its prize, blinks it, tells the reward screens, and lays it out again when
// the prize asks for that. A wheel with a pass tag pays currency amounts twice over.
#pragma once

#include <vector>

#include "features/rewards/wheel_pockets.hpp"

namespace Mirrowen::Features {

class RouletteManager : public Engine::Behaviour {
public:
    std::vector<Ref<Engine::Transform>> roulettePocketSpawnLocations; // a place's index is its pocket's
    bool isDatabaseRandom = false;
    std::vector<Ref<RouletteScriptableBasePocket>> jackpot; // laid out first on a random wheel
    Ref<RoulettePocketsDatabase> roulettePocketsDatabase;
    std::vector<Ref<RouletteBasePocketType>> totalPockets; // the laid-out pockets by index
    Engine::Event<Ref<RouletteBasePocketType>> OnReward;   // after a pocket's prize was paid
    Ref<ObjectUniqueTag> vipPassTag;
    std::vector<int> randomNumbers; // the database indices a random layout drew

    const std::vector<Ref<Engine::Transform>>& RoulettePocketPositions() const { return roulettePocketSpawnLocations; }
    bool Doubled() const { return static_cast<bool>(vipPassTag); }

    // Pays the pocket under the arrow.
    void RewardPlayer(int index);
    // Lays out database entry `index` at place `index` again.
    void SetOnePocket(int index);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(RouletteManager);
    void LayOutFixed();
    void LayOutRandom();
    Ref<RouletteBasePocketType> Spawn(RouletteScriptableBasePocket& asset, std::size_t place);
    std::vector<Ref<RouletteScriptableBasePocket>> laid_; // the asset laid out at each place
};

} // namespace Mirrowen::Features
