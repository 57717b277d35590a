// Keeps a thing drawn in front of what stands higher up the floor and behind what stands lower, every frame, while
// it is carried or moved: a carried thing by the foot of its standing box, a picture by the bottom of its bounds.
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWCMallUpdateOrder : public Core::MWBehaviour {
    MW_REFLECTED(MWCMallUpdateOrder);

    void EachFrame() override {
        if (Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>()) {
            Ref<Core::MWPhysics> physics = d->Physics();
            Ref<Engine::Collider2D> support = physics ? physics->SupportCollider() : Ref<Engine::Collider2D>();
            if (support && d->SortingGroup())
                d->SetSortingOrder(Core::MWUtilities::GetOrderByY(support->GetBounds().Min().y));
        } else if (Ref<Engine::SpriteRenderer> r = Get<Engine::SpriteRenderer>()) {
            r->SetSortingOrder(Core::MWUtilities::GetOrderByY(r->WorldBounds().Min().y));
        }
    }
};
MW_COMPONENT(MWCMallUpdateOrder, Core::MWBehaviour);

} // namespace Mirrowen::Extensions
