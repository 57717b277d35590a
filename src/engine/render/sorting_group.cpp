#include "engine/render/sorting_group.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sorting_layer.hpp"

namespace Mirrowen::Engine {

void SortingGroup::SetSortingLayerName(std::string_view name) {
    sortingLayerID = SortingLayer::NameToId(name);
}

int SortingGroup::SortingOrder() const {
    return ClampOrder(sortingOrder);
}

void SortingGroup::SetSortingOrder(int order) {
    sortingOrder = ClampOrder(order);
}

MW_COMPONENT(SortingGroup, Behaviour, sortingLayerID, sortingOrder);

} // namespace Mirrowen::Engine
