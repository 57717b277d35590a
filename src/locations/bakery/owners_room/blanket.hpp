// The blanket of the cabinet bed, shown over whoever lies in it.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakeryBlanket : public MWResponse {
public:
    Core::RGameObject blanket;

protected:
    void OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) override { Show(true); }
    void OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) override { Show(false); }

private:
    MW_REFLECTED(MWCBakeryBlanket);
    void Show(bool shown);
};

} // namespace Mirrowen::Locations
