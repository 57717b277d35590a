// Puts a spawner's new things out ready to use: each one is touchable and empty, and, when wanted, the one fire
// moves onto the newest (a torch rack that hands out a lit torch at a time).
#pragma once

#include "core/objects/r_game_object.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEConstantSpawnerFireExtesion : public MWBehaviour {
public:
    Ref<Core::MWConstantSpawner> constSpawner;
    bool needsFire = false;
    Core::RGameObject fire; // the fire object that moves to each new thing

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEConstantSpawnerFireExtesion);
    void HandleSpawned(Ref<MWDraggableObject> spawned);
};

} // namespace Mirrowen::Extensions
