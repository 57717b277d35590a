// The bug finder's controller: a find pays the reward, three times over with the bug magnifier and four times with
// the compass.
#pragma once

#include "features/minigames/minigame_controller.hpp"

namespace Mirrowen::Features {

class MinigameController_BugFinder : public MinigameController {
public:
    Ref<Engine::SceneObject> startScreen;
    bool isMagnifyingBugs = false;
    bool isMagnifyingRocksFlowers = false;
    bool isCompass = false;

    using MinigameController::AddReward;
    void AddReward(int amount, Ref<CurrencyType> currency) override;
    void StartGame() override;

protected:
    // The scene opens on its start screen.
    void WhenStarted() override;

private:
    MW_REFLECTED(MinigameController_BugFinder);
};

} // namespace Mirrowen::Features
