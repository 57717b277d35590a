// The fishing rod, as the beach's fishing places see it: a carried thing whose name holds "fishing_rod", with a line
// and a hook below its pictures; and what the places do with the doll who holds it.
#pragma once

#include <string_view>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations::FishingRod {

inline constexpr std::string_view NAME_PART = "fishing_rod";

// The first thing in the hand when it is a fishing rod; none for an empty hand or anything else.
Ref<MWDraggableObject> In(const MWSocket& hand);

// Fits the doll's place marker to what it shows now (the doll, its rod, the line and the catch), at depth z, so
// that the doll stays on the screen, not on the shelf, while its line hangs in view.
void FitPlaceMarker(Extensions::MWECharacterController& doll, float z);

} // namespace Mirrowen::Locations::FishingRod
