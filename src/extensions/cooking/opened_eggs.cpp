/*
 * Opens eggs as they are spawned. WhenStarted subscribes to one spawner on the same object, and
 * HandleSpawned then moves each egg's state machine and food picture to the opened state.
 */
#include "extensions/cooking/opened_eggs.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/machine/state_machine.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Custom {

// The constant spawner wins if both exist; null means there is neither, and nothing is bound.
Core::MWSpawnerBase* MWCSpawnEggGood::Spawner() const {
    if (constSpawner)
        return constSpawner.Get();
    return clickSpawner.Get();
}

void MWCSpawnEggGood::WhenStarted() {
    constSpawner = Get<Core::MWConstantSpawner>();
    clickSpawner = Get<Core::MWClickSpawner>();
    if (Core::MWSpawnerBase* s = Spawner())
        s->OnDraggableSpawned.Add<&MWCSpawnEggGood::HandleSpawned>(this);
}

void MWCSpawnEggGood::HandleSpawned(Ref<MWDraggableObject> egg) {
    if (!egg)
        return;
    if (Ref<Engine::StateMachine> machine = egg->Get<Engine::StateMachine>())
        machine->SendEvent("Open");
    if (Ref<Extensions::MWEFoodItem> food = egg->Get<Extensions::MWEFoodItem>()) {
        food->currentState = OpenedState;
        // Setting currentState only stores the number, so the picture is refreshed afterwards.
        food->UpdateSprite();
    }
}

MW_REGISTER(MWCSpawnEggGood, Core::MWBehaviour) {}

} // namespace Mirrowen::Custom
