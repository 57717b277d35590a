// The thirty-two physics layers and their names. All layers collide with each other.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {

namespace Layers {
inline constexpr int Default = 0, Overlay = 1, Unhittable = 2, Water = 4, Interface = 5, Interactive = 8, Floor = 9,
                     FloorCharacter = 10, NonFloor = 11, Socket = 12, Shelf = 13, ShutFloor = 14, DrivableZone = 15,
                     IgnoreBounds = 16, Net = 18, CarTest = 27, CarBody = 29;
}

// The name of a layer ("L_FLOOR"), or "" for an unnamed or out-of-range one.
std::string_view LayerToName(int layer);
// The layer of a name, or -1.
int NameToLayer(std::string_view name);
// The mask of the named layers; unknown names add nothing.
LayerMask LayerMaskOf(std::initializer_list<std::string_view> names);
// What queries take when given no mask: every layer but Unhittable.
inline constexpr LayerMask DefaultQueryLayers{~(1u << Layers::Unhittable)};

} // namespace Mirrowen::Engine
