// The coffee cups by the kettle: every cup the spawner puts out, and every cup it takes back, comes out full.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
}

namespace Mirrowen::Locations {

class MWCCoffeecupSpawner : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCoffeecupSpawner);
    void HandleAdd(Ref<MWBehaviour> object);

    Ref<Core::MWConstantSpawner> spawner;
};

// Pen glasses and plates that a spawner puts out: once a new one has grown to its size, what stands in it is laid
// out again, the first in the middle and the others right and left of it.
class MWCSetPenGlass : public MWBehaviour {
public:
    // Lays out what the socket holds.
    static void ResetInSocket(MWSocket& socket);

protected:
    void WhenStarted() override;
    // The socket a spawned thing's contents stand in, or none.
    virtual Ref<MWSocket> SocketOf(MWDraggableObject& draggable);
    virtual void Prepare(MWDraggableObject& draggable);

private:
    MW_REFLECTED(MWCSetPenGlass);
    void HandleSpawn(Ref<MWDraggableObject> draggable);
    Routine YCheckSize(Ref<MWDraggableObject> draggable, Ref<MWSocket> socket);

    Ref<Core::MWConstantSpawner> spawner;
};

class MWCSetPlateSocket : public MWCSetPenGlass {
protected:
    Ref<MWSocket> SocketOf(MWDraggableObject& draggable) override;
    void Prepare(MWDraggableObject&) override {}

private:
    MW_REFLECTED(MWCSetPlateSocket);
};

} // namespace Mirrowen::Locations
