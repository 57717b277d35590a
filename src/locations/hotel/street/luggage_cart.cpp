/*
 * Registers the cart's component, which lists no fields.
 */
#include "locations/hotel/street/luggage_cart.hpp"

namespace Mirrowen::Locations {

MW_COMPONENT(MWCHotelCart, MWBehaviour);

} // namespace Mirrowen::Locations
