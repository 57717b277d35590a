// The cup stack's colour: every cup it hands out has its coloured part painted in the stack's colour.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1SpawnerColor : public MWBehaviour {
public:
    std::string findName = "color";
    Color newColor{1, 1, 1, 1};

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBrisko1SpawnerColor);
    void Spawned(Ref<MWDraggableObject> draggable);

    Ref<Core::MWSpawnerBase> spawner;
};

} // namespace Mirrowen::Locations
