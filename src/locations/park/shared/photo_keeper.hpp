// Keeps the picture of each thing a spawner puts out (a printed photo) with the thing: once the frame's other
// listeners have put the picture on it, the picture goes as a JPEG, written as Base64 text, into the thing's data
// holder, which the room save keeps with it.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1SpawnerSpriteSaver : public MWBehaviour {
public:
    Ref<Core::MWSpawnerBase> spawner;

protected:
    void WhenStarted() override;

private:
    void Spawned(Ref<MWDraggableObject> object);
    Routine Keep(Ref<MWDraggableObject> object);
};

} // namespace Mirrowen::Locations
