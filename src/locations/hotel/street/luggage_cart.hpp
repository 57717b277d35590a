// The hotel's luggage cart. It has no behaviour of its own: it marks the cart, which a finger carries about like
// any other thing, its platform holding two bags.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHotelCart : public MWBehaviour {};

} // namespace Mirrowen::Locations
