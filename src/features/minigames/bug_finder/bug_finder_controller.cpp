/*
 * Multiplies rewards on their way to the base controller and shows the start screen when the
 * component starts.
 */
#include "features/minigames/bug_finder/bug_finder_controller.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MinigameController_BugFinder, MinigameController, startScreen);

// The factors combine: 5 becomes 15 with the bugs flag, 20 with the compass and 60 with both.
void MinigameController_BugFinder::AddReward(int amount, Ref<CurrencyType> currency) {
    if (isMagnifyingBugs)
        amount *= 3;
    if (isCompass)
        amount *= 4;
    MinigameController::AddReward(amount, currency);
}

void MinigameController_BugFinder::WhenStarted() {
    MinigameController::WhenStarted();
    StartGame();
}

void MinigameController_BugFinder::StartGame() {
    if (startScreen)
        ShowScreen(startScreen);
}

} // namespace Mirrowen::Features
