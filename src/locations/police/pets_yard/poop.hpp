// The pets' floor: a pet left standing on it leaves a poop where it stands a minute or two later, unless it is picked
// up first; it leaves one a landing. The poops come from a spawner of a few; when the last one out is cleared away
// the flies over them go.
#pragma once

#include <map>

#include "core/physics/mw_placement_collider.hpp"
#include "engine/object/object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPolicePoop : public MWBehaviour {
public:
    static constexpr int WAIT_MIN = 60, WAIT_MAX = 119; // whole seconds
    static constexpr float PUT_AFTER = 0.001f;

    Ref<Core::MWClickSpawner> spawner;

    bool Waiting(const MWDraggableObject& pet) const;

protected:
    void WhenStarted() override;

private:
    void OnCollisionC(const Engine::Collision2D& collision);
    void PetDraggable_OnPointerDown(Ref<MWBehaviour> sender);
    void Spawner_OnDraggableSpawned(Ref<MWDraggableObject> draggable);
    Routine SpawnPoop(Ref<MWDraggableObject> pet);
    Routine Poop(Ref<MWDraggableObject> pet);

    Required<Core::MWPlacementCollider> coll{this};
    std::map<Engine::ObjectId, Engine::RoutineHandle> currentPets;
    Ref<MWDraggableObject> poopDraggable, petDraggable;
};

// On each poop: clearing away the last one out stops the flies over them.
class MWCPolicePoopDestroy : public MWBehaviour {
public:
    static constexpr int LAST_OUT = 3; // what the spawner has left while only one poop of its four is out

    Ref<Core::MWClickSpawner> spawner;
    Ref<Engine::SceneObject> anim; // the flies

protected:
    void WhenStarted() override;

private:
    void Draggable_OnDestroyEvent();

    Required<MWDraggableObject> draggable{this};
};

} // namespace Mirrowen::Locations
