// A room of the mall: the location's room with a pool manager, for the spawners of photos, banknotes and coins.
#pragma once

#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class MallTest : public PooledLocationTest {};

} // namespace Mirrowen::Locations::Testing
