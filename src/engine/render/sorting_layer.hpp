// Sorting layers: the coarsest key of the drawing order. Ids are stable (files store them); the position in the list
// decides the order, back to front.
#pragma once

#include <cstdint>
#include <string_view>

namespace Mirrowen::Engine {

namespace SortingLayers {
inline constexpr std::int32_t Default = 0;
inline constexpr std::int32_t Interactive = 1001;  // "S_INTERACTIVE"
inline constexpr std::int32_t Draggable = 1002;    // "S_DRAGGABLE"
inline constexpr std::int32_t DraggableTop = 1003; // "L_DRAGGABLE"
} // namespace SortingLayers

class SortingLayer {
public:
    // The id of a layer by name, or 0 ("Default") when there is none of that name.
    static std::int32_t NameToId(std::string_view name);
    // The name of a layer, or "" for an unknown id.
    static std::string_view IdToName(std::int32_t id);
    // Position from the back: Default is 0. An unknown id sorts as Default.
    static int Value(std::int32_t id);
    static bool IsValid(std::int32_t id);
    static int Count();
};

// Orders are stored in 16 bits; setting one outside clamps it, never wraps.
constexpr int ClampOrder(int order) {
    return order < -32768 ? -32768 : order > 32767 ? 32767 : order;
}

} // namespace Mirrowen::Engine
