// Beside a tap spawner: after a load has recreated the room, points the spawner's pool and target, when they were
// lost, at the objects the saved references name again. The references themselves are saved with the room.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/r_game_object.hpp"

namespace Mirrowen::Core {

class MWClickSpawner;

class MWClickSpawnerSaver : public MWBehaviour {
public:
    RGameObject poolTarget;
    RGameObject spawnTarget;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    Ref<MWClickSpawner> clickSpawner;
};

} // namespace Mirrowen::Core
