// Makes the eggs a spawner puts out come out already opened.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Custom {

using Core::MWBehaviour;
using Core::MWDraggableObject;
using Engine::Ref;

class MWCSpawnEggGood : public MWBehaviour {
public:
    // Written straight into the food's currentState for each spawned egg that has a food
    // component.
    static constexpr int OpenedState = 2;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCSpawnEggGood);
    void HandleSpawned(Ref<MWDraggableObject> egg);
    Core::MWSpawnerBase* Spawner() const;

    // Both are looked up in WhenStarted and either may be null; Spawner picks the one to listen
    // to.
    Ref<Core::MWConstantSpawner> constSpawner;
    Ref<Core::MWClickSpawner> clickSpawner;
};

} // namespace Mirrowen::Custom
