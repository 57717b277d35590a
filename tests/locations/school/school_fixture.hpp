// A room for the school's behaviours: the location's room.
#pragma once

#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

using SchoolTest = LocationTest;

} // namespace Mirrowen::Locations::Testing
