// The drip stand beside a bed: a bag hung on it while a patient lies in the bed runs down a tube of its colour and
// drains a step at a time until it is empty. A bag that has begun to drain stays on the stand; one pushed off by a
// new bag is filled again and goes back to the shelf. A clear bag, or one without a colour, is never hung.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class LineRenderer;
}

namespace Mirrowen::Locations {

class MWCHospitalSetIV : public MWBehaviour {
public:
    Ref<MWSocket> bedSocket;
    Ref<MWSocket> ivSocket;
    Core::RGameObject ivline; // the tube: its line renderer's object is shown, hidden and moved as a whole
    float waitTime = 4;       // seconds a drain step takes

    // The tube, looked up the first time it is asked for.
    Ref<Engine::LineRenderer> Line();

protected:
    void WhenStarted() override;

private:
    Routine YStart();
    Routine YFlow(Ref<MWDraggableObject> bag);
    bool IgnoreSocket(Ref<MWDraggableObject> draggable, Vec2 position);
    static Engine::SceneObject& TubeHolder(Engine::LineRenderer& tube);
    void SetLine(MWDraggableObject& bag);
    void UnsetLine();
    void HandleRecieve(Ref<MWDraggableObject> bag);
    void HandleRemove();
    void HandleDiscard(Ref<MWDraggableObject> bag);
    void HandleBedRecieve();
    void HandleBedRemove();
    void Drain(Ref<MWDraggableObject> bag);

    Ref<Engine::LineRenderer> line;
    RoutineSlot start, flow;
};

// What the stand's hook takes by kind: only the kinds listed (an accept list), or any but them.
class MWCIgnoreObject : public MWBehaviour {
public:
    std::vector<int> ignoreList;
    bool acceptOnlyList = false;

    bool IgnoreDrag(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;

private:
    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
