#include "core/objects/require_order_and_layer_update.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sorting_layer.hpp"

namespace Mirrowen::Core {

Ref<Engine::SortingGroup> IRequireOrderAndLayerUpdate::SortingGroup() {
    if (!sortingGroup_) {
        sortingGroup_ = Get<Engine::SortingGroup>();
        if (!sortingGroup_)
            sortingGroup_ = &Owner().Add<Engine::SortingGroup>();
    }
    return sortingGroup_;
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
