// The tank's glass rim and its way in. Whatever is put on the rim drops into the tank, onto its ground; a tap on the
// way in or out of the tank makes every finger let go of what it holds.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDaycareHamstertankBorder : public MWBehaviour {
public:
    static constexpr Vec3 Drop{416, 1.6f, 0}; // where a thing put on the rim lands, in the world

    Ref<Engine::SceneObject> graund;

protected:
    void WhenStarted() override;

private:
    void HandleReceived(Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
};

class MWCDaycareTankEnterExit : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void HandleTap();

    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
