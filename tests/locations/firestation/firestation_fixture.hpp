// A room for the fire station's behaviours: the room every location's tests stand in.
#pragma once

#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

using FireStationTest = LocationTest;

} // namespace Mirrowen::Locations::Testing
