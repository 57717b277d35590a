// The bug finder's helpers: two magnifiers that add one more of every bug, or of every rock and flower, and a
// compass whose arrow points to the nearest thing of the wanted kind; and the drag that moves the meadow's view.
#pragma once

#include "features/minigames/bug_finder/meadow.hpp"
#include "features/minigames/minigame_powerups.hpp"

namespace Mirrowen::Features {

class BugFinder_Arrow;
class BugsCounter;
class MinigameController_BugFinder;

class Powerup_Magnifying_Bugs : public MinigamePowerups {
public:
    Ref<BugFinderManager> manager;
    Ref<SpawnerBehaviour> spawnerBehaviour;
    Ref<MinigameController_BugFinder> minigameController_BugFinder;

    void Activate() override;
    void Deactivate() override;

private:
    MW_REFLECTED(Powerup_Magnifying_Bugs);
};

class Powerup_Magnifying_RocksFlower : public MinigamePowerups {
public:
    Ref<BugFinderManager> manager;
    Ref<SpawnerBehaviour> spawnerBehaviour;
    Ref<MinigameController_BugFinder> minigameController_BugFinder;

    void Activate() override;
    void Deactivate() override;

private:
    MW_REFLECTED(Powerup_Magnifying_RocksFlower);
};

class Powerup_Compass : public MinigamePowerups {
public:
    Ref<BugFinderManager> manager;
    Ref<BugFinder_Arrow> bugFinder_Arrow;
    Ref<BugsCounter> bugsCounter;
    Ref<Engine::SceneObject> arrowGO;
    Ref<MinigameController_BugFinder> minigameController_BugFinder;
    BugsType bugsType = BugsType::none;
    EnvironmentType environmentType = EnvironmentType::none;

    void Activate() override;
    void Deactivate() override;

protected:
    void EachFrame() override;

private:
    MW_REFLECTED(Powerup_Compass);
};

// The compass's arrow, on the interface: beside its target while that is on screen, else at its rest place, turned
// towards it.
class BugFinder_Arrow : public Engine::Behaviour {
public:
    static constexpr float farthest = 9999;

    Ref<BugFinderManager> manager;
    Ref<Engine::Transform> minDownRight, maxUpRight, minDownLeft; // the visible box's corners
    Ref<Engine::Transform> defaultPosition;                       // the world point distances are measured from
    Ref<Engine::Transform> defaultUIPosition;                     // the rest place
    Ref<Engine::Transform> transformTarget;
    bool wait = false;

    void FindNearest(BugsType kind);
    void FindNearest(EnvironmentType kind);

protected:
    void LateInFrame() override;

private:
    MW_REFLECTED(BugFinder_Arrow);
    void Found(Ref<Engine::Transform> target);
};

// Drags the object it sits on (the meadow's view) with the finger, within the background picture's limits.
class CameraMove : public Engine::Behaviour {
public:
    Ref<Engine::SpriteRenderer> sprite;
    Vec2 origin;
    Vec3 gameObjPosition;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    float multiple = 0.01f; // world units per pixel of finger movement

    static float MultipleFor(float screenWidth);

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(CameraMove);
    int finger_ = -1;
};

} // namespace Mirrowen::Features
