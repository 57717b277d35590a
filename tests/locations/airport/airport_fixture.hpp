// A room for the airport's behaviours: the room every location's tests stand in.
#pragma once

#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

using AirportTest = LocationTest;

} // namespace Mirrowen::Locations::Testing
