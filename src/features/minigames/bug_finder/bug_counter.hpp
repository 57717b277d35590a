// The bug finder's counter: the picture of the kind to find. A find pays, shows green and, a second later, asks for
// a new kind; a wrong kind flashes red. The last one of a kind found is replaced at once.
#pragma once

#include "engine/ui/image.hpp"
#include "features/behaviour.hpp"
#include "features/minigames/bug_finder/meadow.hpp"

namespace Mirrowen::Features {

class BugFinder_Arrow;
class MinigameController_BugFinder;

class BugsCounter : public Engine::Behaviour {
public:
    Ref<Engine::SceneObject> rightAnsweareBgColor, wrongAnswearBgColor;
    Ref<Engine::AudioClip> rightAnswearSound, wrongAnswearSound;
    Ref<Engine::Transform> bugCounteGO; // pulses
    Ref<SpawnerBehaviour> spawnerBehaviour;
    Ref<BugFinder_Arrow> bugFinder_Arrow;
    Ref<MinigameController_BugFinder> minigameController_BugFinder;
    bool correntAnsweare = false; // a find is being celebrated
    Ref<Engine::Image> image;
    Ref<BugFinderManager> manager;
    int nrOfSearchingObject = 0;
    int counterIconIndex = 0; // the wanted entry of the manager's list

    static constexpr float celebration = 1;

    bool CheckBug(BugsType kind);
    bool CheckEnvironment(EnvironmentType kind);
    void SelectWanted();
    // The wanted entry's kind, or null before the first choice.
    const BugsFinderEntitiesType* Wanted() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(BugsCounter);
    Routine FirstChoice();
    Routine RightAnswer();
    Routine WrongAnswer();
    Routine Pulse();
    RoutineSlot pulse, wrong;
};

} // namespace Mirrowen::Features
