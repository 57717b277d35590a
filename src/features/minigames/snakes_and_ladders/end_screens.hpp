// The win and lose screens of snakes and ladders: the reward counts into the currency's total (first at half and
// up again while the pass is on), then replay and quit appear.
#pragma once

#include <functional>

#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Engine {
class Button;
class Text;
} // namespace Mirrowen::Engine
namespace Mirrowen::Menus {
class UISatellite;
}

namespace Mirrowen::Features {

class SnakesAndLadderScreen : public Engine::Behaviour {
public:
    Ref<Engine::Button> replay, quit;
    Ref<CurrencyType> rewardCurrency;
    Ref<ObjectUniqueTag> vipTag;
    Ref<Engine::SceneObject> vipGO, vipReward;
    Ref<Engine::Transform> endVip;
    Ref<Menus::UISatellite> diamond;
    Ref<Engine::Transform> startReward, endReward;
    Ref<Engine::SceneObject> hideObjects; // replay and quit, shown once the count is done
    Ref<Engine::Text> rewardedDiamond, totalDiamondGO;
    Ref<Engine::AudioClip> rewardLoop;
    int rewardAmount = 0, totalDiamond = 0, fakeTotalDiamond = 0, fakeReward = 0;

    // Counts a text from start to end over the time, one step per whole number; once when they are equal.
    static Routine AddDiamondAnimation(int start, int end, Ref<Engine::Text> text, float time);
    static Routine CutDiamondAnimation(int start, int end, Ref<Engine::Text> text, float time);
    void ReplayClicked();
    void QuitClicked();

protected:
    void WhenStarted() override;
    virtual Routine CounterAnimation();

private:
    MW_REFLECTED(SnakesAndLadderScreen);
    Routine VipMoveAnimation();
    RoutineSlot counting, upCount, downCount, vipFlight;
    Ref<Core::MWAudioController> rewardLoopController;
};

class SnakesAndLadderMinigameWin : public SnakesAndLadderScreen {
    MW_REFLECTED(SnakesAndLadderMinigameWin);
};
class SnakesAndLadderMinigameLose : public SnakesAndLadderScreen {
    MW_REFLECTED(SnakesAndLadderMinigameLose);
};

} // namespace Mirrowen::Features
