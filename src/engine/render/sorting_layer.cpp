/*
 * Answers each lookup by searching one small table from its front, where a row's index is its
 * place in the drawing order.
 */
#include "engine/render/sorting_layer.hpp"

#include <array>

namespace Mirrowen::Engine {

namespace {
struct LayerEntry {
    std::int32_t id;
    std::string_view name;
};
// Moving a row changes the drawing order but not the ids: Draggable has id 1002 and Value 2
// because it stands third.
constexpr std::array<LayerEntry, 4> LayerTable{{{SortingLayers::Default, "Default"},
                                                {SortingLayers::Interactive, "S_INTERACTIVE"},
                                                {SortingLayers::Draggable, "S_DRAGGABLE"},
                                                {SortingLayers::DraggableTop, "L_DRAGGABLE"}}};
} // namespace

std::int32_t SortingLayer::NameToId(std::string_view name) {
    for (const auto& l : LayerTable)
        if (l.name == name)
            return l.id;
    return SortingLayers::Default;
}

std::string_view SortingLayer::IdToName(std::int32_t id) {
    for (const auto& l : LayerTable)
        if (l.id == id)
            return l.name;
    return {};
}

int SortingLayer::Value(std::int32_t id) {
    for (std::size_t i = 0; i < LayerTable.size(); ++i)
        if (LayerTable[i].id == id)
            return static_cast<int>(i);
    return 0;
}

bool SortingLayer::IsValid(std::int32_t id) {
    // IdToName gives an empty name for an unknown id, so this holds only while every row has a
    // name.
    return !IdToName(id).empty();
}

int SortingLayer::Count() {
    return static_cast<int>(LayerTable.size());
}

} // namespace Mirrowen::Engine
