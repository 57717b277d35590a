#include "engine/render/sorting_group.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/draw_order.hpp"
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

// Renderers keep the groups above them until one of these says the groups may have changed.
void SortingGroup::WhenEnabled() {
    NoteDrawStructureChange();
}

void SortingGroup::WhenDisabled() {
    NoteDrawStructureChange();
}

SortingGroup::~SortingGroup() {
    NoteDrawStructureChange();
}

MW_COMPONENT(SortingGroup, Behaviour, sortingLayerID, sortingOrder);

} // namespace Mirrowen::Engine
