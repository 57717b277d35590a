// What lies on the bug finder's meadow and answers a tap: bugs, which wander in patterns, and rocks and flowers. A
// tap of the wanted kind makes it go in a puff of cloud.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "features/behaviour.hpp"
#include "features/minigames/bug_finder/meadow.hpp"

namespace Mirrowen::Features {

class BugsFinderObjectBehaviours : public MWBehaviour {
public:
    Ref<MWClickableObject> clickableObject;
    Ref<Engine::SceneObject> bugGO; // the picture
    Ref<Engine::SceneObject> cloud; // the puff it comes and goes in
    Ref<BugsCounter> bugsCounter;
    Ref<BugFinderManager> manager;
    Ref<Engine::Transform> childGO; // whose place counts as the entity's

    Vec3 Place() const;
    bool IsGoing() const { return going_; }
    virtual void Click_OnPointerUp();

protected:
    void WhenStarted() override;
    virtual Routine DestroyObjectBugs();
    // Asks the counter whether this is wanted.
    virtual bool IsWanted() = 0;
    virtual void LeaveList() = 0;
    void Puff();

private:
    bool going_ = false;
};

class BugsBehaviour : public BugsFinderObjectBehaviours {
public:
    BugsType bugType = BugsType::none;
    float pathSize = 0.7f;                            // the reach of its walks
    Ref<Extensions::MWEObjectAnimation> movementAnim; // the legs stepping: its leg pictures in turn
    std::vector<Ref<Engine::SceneObject>> legs;       // the first is the bug standing still

protected:
    void WhenStarted() override;
    bool IsWanted() override;
    void LeaveList() override;
    Routine DestroyObjectBugs() override;

private:
    MW_REFLECTED(BugsBehaviour);
    Routine Wander();
    void StandStill();
    void StartLegs();
    Routine Walk(std::vector<Vec3> corners, float seconds);
    RoutineSlot wandering;
};

class RocksAndFlowerBehaviour : public BugsFinderObjectBehaviours {
public:
    EnvironmentType environmentType = EnvironmentType::none;

protected:
    bool IsWanted() override;
    void LeaveList() override;

private:
    MW_REFLECTED(RocksAndFlowerBehaviour);
};

} // namespace Mirrowen::Features
