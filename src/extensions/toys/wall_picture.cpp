#include <utility>

#include "core/clicking/mw_interactive.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

// Any drag switches its physics off, so it stays where it is let go. A release puts a carried thing's physics back
// and lets it fall, so the picture switches it off again then and stays.
class MWEWallPicture : public Core::MWInteractive {
    MW_REFLECTED(MWEWallPicture);

    void OnPointerDrag(Ref<MWBehaviour>, Vec2) override {
        Hang();
        dragged = true;
    }
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {
        if (std::exchange(dragged, false))
            Hang();
    }
    void Hang() {
        Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>();
        if (!d)
            return;
        if (Ref<Core::MWPhysics> physics = d->Physics())
            physics->SetSimulated(false);
        d->FallingCorutine().Stop();
        d->SetFallingCorutine({});
    }

    bool dragged = false;
};
MW_COMPONENT(MWEWallPicture, Core::MWInteractive);

} // namespace Mirrowen::Extensions
