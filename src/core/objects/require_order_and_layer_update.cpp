#include "core/objects/require_order_and_layer_update.hpp"

#include "core/objects/carried_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sorting_layer.hpp"

namespace Mirrowen::Core {

Ref<Engine::SortingGroup> IRequireOrderAndLayerUpdate::SortingGroup() {
    if (!sortingGroup_) {
        sortingGroup_ = Get<Engine::SortingGroup>();
        if (!sortingGroup_)
            sortingGroup_ = AddSortingGroup();
    }
    return sortingGroup_;
}

// A group added to a region inside a figure (a doll's mouth) must not change how the region's pictures are drawn,
// nor where the region ranks among the figure's other regions (its hands) when a thing is held over several: it is
// added switched off, so the pictures stay where they were among the figure's and the region ranks as one with no
// group of its own. A carried thing held inside another keeps a working group: the place that holds it sorts it.
// The figure's own group may come later: it is the figure's sorting that counts.
Ref<Engine::SortingGroup> IRequireOrderAndLayerUpdate::AddSortingGroup() {
    const Engine::Transform* parent = GetTransform().Parent();
    const bool nested = parent && (parent->Owner().GetInParent<Engine::SortingGroup>(true) ||
                                   parent->Owner().GetInParent<IRequireOrderAndLayerUpdate>(true));
    Engine::SortingGroup& group = Owner().Add<Engine::SortingGroup>();
    if (nested && !dynamic_cast<const ICarriedObject*>(this) && HasOwnPictures())
        group.SetEnabled(false);
    return Ref<Engine::SortingGroup>(&group);
}

// Pictures of the object itself, not of things it holds (which have their own sorting).
bool IRequireOrderAndLayerUpdate::HasOwnPictures() const {
    for (const Ref<Engine::Renderer>& r : Owner().GetAllInChildren<Engine::Renderer>(true))
        if (r->GetInParent<IRequireOrderAndLayerUpdate>(true).Get() == this)
            return true;
    return false;
}

const std::array<std::int32_t, 3>& IRequireOrderAndLayerUpdate::SortingLayerIdentifiers() {
    static const std::array<std::int32_t, 3> ids = {Engine::SortingLayer::NameToId("S_INTERACTIVE"),
                                                    Engine::SortingLayer::NameToId("S_DRAGGABLE"),
                                                    Engine::SortingLayer::NameToId("Default")};
    return ids;
}

void IRequireOrderAndLayerUpdate::UpdateSorting(int sortingOrder, SpriteLayer sortingLayer) {
    UpdateSorting(sortingOrder, SortingLayerIdentifiers()[static_cast<std::size_t>(sortingLayer)]);
}

void IRequireOrderAndLayerUpdate::UpdateSorting(int sortingOrder, std::int32_t sortingID) {
    const Ref<Engine::SortingGroup> group = SortingGroup();
    group->SetSortingOrder(sortingOrder);
    group->SetSortingLayerId(sortingID);
}

MW_ENUM(SpriteLayer, S_INTERACTIVE, S_DRAGGABLE, Default);

MW_REGISTER(IRequireOrderAndLayerUpdate, MWBehaviour) {
    type.Field<&IRequireOrderAndLayerUpdate::sortingGroup_>("sortingGroup").Private();
}

} // namespace Mirrowen::Core
