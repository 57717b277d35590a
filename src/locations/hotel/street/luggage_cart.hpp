// The hotel's luggage cart. It carries no behaviour of its own: it marks the cart, which rolls and carries like any
// other vehicle of the street.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHotelCart : public MWBehaviour {};

} // namespace Mirrowen::Locations
