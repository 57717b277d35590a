// Stacks handed out by spawners: they take nothing on top until first picked up.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCHomeSpawnedStackable : public MWBehaviour {
public:
    std::vector<Ref<Core::MWConstantSpawner>> spawners;

protected:
    void WhenStarted() override;

private:
    void Item_OnDraggableSpawned(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void Draggable_OnPointerDown(Ref<MWBehaviour> sender, Vec2 position);
    // Keeps the object from taking anything on top until it is first picked up.
    void HoldUntilPickedUp(Ref<MWDraggableObject> object);

    std::vector<Ref<MWDraggableObject>> draggables; // handed out and not picked up yet
};

} // namespace Mirrowen::Locations
