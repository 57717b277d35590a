/*
 * Translates between layer numbers and names through one fixed table in which the position is the
 * layer number. LayerToName indexes it, NameToLayer searches it, and LayerMaskOf turns each name
 * it finds into one bit of a mask.
 */
#include "engine/physics/layers.hpp"

#include <array>

namespace Mirrowen::Engine {
namespace {
// The order must agree with the constants in Layers: L_FLOOR stands at index 9, as Layers::Floor
// does. Inserting or removing an entry would shift the number of every later name.
constexpr std::array<std::string_view, 32> names = {"Default",
                                                    "Overlay",
                                                    "Unhittable",
                                                    "",
                                                    "Water",
                                                    "Interface",
                                                    "",
                                                    "",
                                                    "L_INTERACTIVE",
                                                    "L_FLOOR",
                                                    "L_FLOOR_CHARACTER",
                                                    "L_NON_FLOOR",
                                                    "L_SOCKET",
                                                    "L_SHELF",
                                                    "L_SHUT_FLOOR",
                                                    "L_DRIVABLE_ZONE",
                                                    "L_IGNOREBOUNDS",
                                                    "",
                                                    "L_NET",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "L_CAR_TEST",
                                                    "",
                                                    "L_CAR_BODY",
                                                    "",
                                                    ""};
} // namespace

// The view points at a string literal, so callers may keep it.
std::string_view LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? names[static_cast<std::size_t>(layer)] : std::string_view{};
}

int NameToLayer(std::string_view name) {
    // An empty name would otherwise equal the entry of an unnamed layer and come back as a real
    // layer.
    if (name.empty())
        return -1;
    // The match is exact, case included.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

// For L_FLOOR and L_SHELF this sets bits 9 and 13. A repeated name sets the same bit again, and an
// unknown one gives -1, which must never reach the shift.
LayerMask LayerMaskOf(std::initializer_list<std::string_view> list) {
    LayerMask mask;
    for (std::string_view n : list)
        if (int l = NameToLayer(n); l >= 0)
            mask.value |= 1u << l;
    return mask;
}

} // namespace Mirrowen::Engine
