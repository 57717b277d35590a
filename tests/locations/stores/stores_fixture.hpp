// A room of the stores: the location's room with a pool manager, for the spawners of cones, sticks, foods and fruit.
#pragma once

#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class StoresTest : public PooledLocationTest {};

} // namespace Mirrowen::Locations::Testing
