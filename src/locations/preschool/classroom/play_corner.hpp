// The play corner's furniture: the toy shelf that sets each toy on its nearest free place, the toy chest that draws a
// toy in front of the ones below it, the crayon box whose crayons come out lying at a slant, and the toy cupboard
// whose hatch hands out toys only while its door is shut.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"
#include "locations/shared/shelf_places.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
}
namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

// The places of the toy shelf: what its socket receives goes to the nearest place with room, or drops out.
class MWCPreschoolSocketPoints : public MWCHomeDetectSocketPositions {};

class MWCPreschoolSortingInSocket : public MWBehaviour {
public:
    // The drawing order of a held thing: dishes always 0, anything else its height in hundredths of a unit.
    static int OrderFor(const MWDraggableObject& draggable);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPreschoolSortingInSocket);
    void Sort();
    Routine YSetOrder();
    Required<MWSocket> socket{this};
    RoutineSlot setOrder;
};

class MWCPreschoolSetRotationOnSpawn : public MWBehaviour {
public:
    float angle = 0; // degrees about z

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPreschoolSetRotationOnSpawn);
    void HandleOnSpawn(Ref<MWDraggableObject> draggable);
    std::vector<Ref<Core::MWConstantSpawner>> spawners;
};

class MWCPreschoolSpawnOnlyWhenDoorClosed : public MWInteractive {
public:
    std::vector<Ref<Core::MWSpawnerBase>> spawners;

    void Enable();
    void Disable();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolSpawnOnlyWhenDoorClosed);
    void Switch(bool on);
    Ref<Extensions::MWEClickObjectAnimation> anim;
    TimedCall enable;
};

} // namespace Mirrowen::Locations
