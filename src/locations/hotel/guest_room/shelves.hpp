// What the room's shelves and places take: one that refuses bags, suitcases, gift boxes and big cakes; one that takes
// only plates or the cutlery it names; and a shelf that lets things fall past once it holds as many as it can.
#pragma once

#include <vector>

#include "extensions/food/food.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Collider2D;
}
namespace Mirrowen::Core {
class MWPlacementCollider;
}

namespace Mirrowen::Locations {

class MWCIgnoreBag : public MWBehaviour {
public:
    bool HandleIgnore(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCIgnoreBag);
    Required<MWSocket> socket{this};
};

class MWCOnlySilverware : public MWBehaviour {
public:
    bool plate = false;
    bool silverware = false;
    std::vector<Extensions::CulteryType> type;

    bool HandleIgnore(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCOnlySilverware);
    Ref<MWSocket> socket;
};

class MWCDisableCollider : public MWBehaviour {
public:
    int maxNum = 1;

    void SetPlacement(bool enabled);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCDisableCollider);
    void HandleRecieved();
    void HandleRemoved();

    Ref<MWSocket> socket;
    Ref<Core::MWPlacementCollider> col;
};

} // namespace Mirrowen::Locations
