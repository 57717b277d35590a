#include "core/objects/require_order_and_layer_update.hpp"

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

// A group added to a region inside a figure (a doll's mouth) must not change how the pictures below it are drawn:
// it takes the place of the frontmost of them, so that they stay where they were among the figure's pictures. The
// figure's own group may come later: it is the figure's sorting that counts.
Ref<Engine::SortingGroup> IRequireOrderAndLayerUpdate::AddSortingGroup() {
    const Engine::Renderer* front = nullptr;
    for (const Ref<Engine::Renderer>& r : Owner().GetAllInChildren<Engine::Renderer>(true)) {
        if (!front)
            front = r.Get();
        else if (const int a = Engine::SortingLayer::Value(r->sortingLayerID),
                 b = Engine::SortingLayer::Value(front->sortingLayerID);
                 a > b || (a == b && r->SortingOrder() > front->SortingOrder()))
            front = r.Get();
    }
    const Engine::Transform* parent = GetTransform().Parent();
    const bool nested = parent && (parent->Owner().GetInParent<Engine::SortingGroup>(true) ||
                                   parent->Owner().GetInParent<IRequireOrderAndLayerUpdate>(true));
    Engine::SortingGroup& group = Owner().Add<Engine::SortingGroup>();
    if (front && nested) {
        group.SetSortingLayerId(front->sortingLayerID);
        group.SetSortingOrder(front->SortingOrder());
    }
    return Ref<Engine::SortingGroup>(&group);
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
