// The display beside a spawner that shows what it still holds: with a steady spawner one picture for each thing in
// its first place, with a tap spawner a full or an empty picture.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
}

namespace Mirrowen::Locations {

class MWCSpawnerContent : public MWBehaviour {
public:
    static constexpr float HeldWidth = 0.37f, HeldHeight = 0.25f;

    Ref<Engine::SceneObject> states; // its children are the stock pictures
    Ref<Engine::SceneObject> empty;  // shown when a tap spawner has nothing left

    // Draggables below the pool of each spawner, inactive ones included; -1 without that spawner.
    int spawnerCount() const;
    int spawner2Count() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCSpawnerContent);
    void HandleRefresh1(Ref<MWDraggableObject> draggable);
    void HandleRefresh2(Ref<MWDraggableObject> draggable);
    void HandleAdd();
    void HandleSpawned();
    void Refresh();
    void Stock(bool any);

    Ref<Core::MWConstantSpawner> spawner;
    Ref<Core::MWClickSpawner> spawner2;
    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
