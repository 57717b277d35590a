// Beside a steady spawner: after a load has recreated the room, points the spawner's pool and each lost target at the
// objects the saved references name again, index for index. The references themselves are saved with the room.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/r_game_object.hpp"

namespace Mirrowen::Core {

class MWConstantSpawner;

class MWConstantSpawnerSaver : public MWBehaviour {
public:
    RGameObject poolTarget;
    std::vector<RGameObject> spawnTargets;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    Ref<MWConstantSpawner> constantSpawner;
};

} // namespace Mirrowen::Core
