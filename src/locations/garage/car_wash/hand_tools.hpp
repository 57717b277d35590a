// The hand tools on the car wash's tool board. Held against a car's body each shows it is at work: the screwdriver
// jiggles sideways, the pliers open and shut their jaws, the wrench turns forth and back. A use runs to its end
// before the next one starts, however long the tool is held there.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageHandTool : public MWBehaviour {
public:
    bool started = false; // a use is running
    Ref<MWDraggableObject> draggable;
    bool hit = false; // whether the last held frame found a car

protected:
    void WhenStarted() override;
    // One use of the tool; `started` goes back to false when it ends.
    virtual Routine Use() = 0;

private:
    MW_REFLECTED(MWCGarageHandTool);
    void Held(Vec2 position);
    Routine Using();

    RoutineSlot use;
};

class MWCGarageScrew : public MWCGarageHandTool {
public:
    static constexpr float JIGGLE = 0.1f, STEP_TIME = 0.1f;

protected:
    Routine Use() override;

private:
    MW_REFLECTED(MWCGarageScrew);
};

class MWCGaragePliers : public MWCGarageHandTool {
public:
    static constexpr float JAW_TURN = 0.025f, STEP_TIME = 0.5f; // a fortieth of a turn: 9 degrees

    Ref<Engine::SceneObject> left, right; // the jaws

protected:
    Routine Use() override;

private:
    MW_REFLECTED(MWCGaragePliers);
};

class MWCGarageTool : public MWCGarageHandTool {
public:
    static constexpr float TURN = 0.1f, TURN_TIME = 0.5f, BACK_TIME = 0.25f, WAIT = 0.5f; // 36 degrees

protected:
    Routine Use() override;

private:
    MW_REFLECTED(MWCGarageTool);
};

} // namespace Mirrowen::Locations
