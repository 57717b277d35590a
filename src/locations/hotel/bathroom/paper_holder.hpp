// The holder on the bathroom wall: a full roll hung on it shows in the roll's own colour, each tap on it pulls a
// sheet that falls, and after the last sheet the empty roll drops. A roll with no sheet left drops at once, like an
// empty one; anything that is not a roll is thrown out again.
#pragma once

#include "extensions/cleaning/toilet_paper_holder.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHotelPaperHolder : public Extensions::MWEToiletPaperHolder {
public:
    MWCHotelPaperHolder() { tintsRoll = true; }

private:
    MW_REFLECTED(MWCHotelPaperHolder);
};

} // namespace Mirrowen::Locations
