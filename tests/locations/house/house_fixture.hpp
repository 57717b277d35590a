// A room for the house's behaviours: the room every location's tests stand in.
#pragma once

#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

using HouseTest = LocationTest;

} // namespace Mirrowen::Locations::Testing
