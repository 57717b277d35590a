// The compact forms of the engine's small value types, by exact type. A single value is its components with no size
// or code of its own (the block header carries the code); floats are their raw IEEE 754 bits, so NaN payloads,
// infinities and negative zero come back bit for bit.
//
//   code 16 Vec2 x y · 17 Vec3 x y z · 18 Vec4 x y z w · 19 Quat x y z w · 20 Color r g b a (float32 each)
//   code 21 Color32 r g b a (a byte each) · 22 LayerMask (int32)
//
// Lists of the float kinds (std::vector, or std::optional of one for absent) have the array form of the byte
// layer, with the elements packed: size, varint count, element code (only when count > 0), the elements.
// Bounds (centre key 1, extents key 2, Vec3 each) and RectOffset (left 1, right 2, top 3, bottom 4, int32 each) are
// member blocks under the object code.
//
// The codes 16 to 23 are not base codes: RegisterValueDataTypes adds them. Without them these serializers decline
// and the types are not stored.
#pragma once

#include <vector>

#include "serialization/objects/custom_data_serializer.hpp"

namespace Mirrowen::TaggedSerialization {

// Registers the value codes after the base ones, in this order: vector2 16, vector3 17, vector4 18, quaternion 19,
// colour 20, colour32 21, layer mask 22, curve key 23.
void RegisterValueDataTypes(DataTypesDatabase& dataTypes);

// The value-type serializers, for the custom provider.
const std::vector<CustomSerializerRegistration>& ValueTypeSerializerRegistrations();

} // namespace Mirrowen::TaggedSerialization
