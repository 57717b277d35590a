// A room for the street's behaviours: the room every location's tests stand in.
#pragma once

#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

using StreetTest = LocationTest;

} // namespace Mirrowen::Locations::Testing
