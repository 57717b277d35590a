// The baby bed: a cot that takes babies only and tucks each one in under its blanket. A baby lying in the cot when
// the room starts is taken in at once.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBabybed : public MWBehaviour {
public:
    Core::RGameObject blanket; // shown while the cot holds someone

    // The cot's filter: everything but a baby is refused.
    bool IgnoreDrag(Ref<MWDraggableObject> draggable, Vec2 position);
    void ActivateBlanket(bool en);

protected:
    void WhenStarted() override;

private:
    void HandleRecieve() { ActivateBlanket(true); }
    void HandleRemove() { ActivateBlanket(false); }

    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
