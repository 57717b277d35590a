/*
 * Registers the hotel's paper holder, adding no fields of its own.
 */
#include "locations/hotel/bathroom/paper_holder.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

MW_REGISTER(MWCHotelPaperHolder, Extensions::MWEToiletPaperHolder) {}

} // namespace Mirrowen::Locations
