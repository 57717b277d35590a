// A picture on the wall that shows one of its pictures, drawn at random each time the room starts.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHotelImage : public MWBehaviour {
public:
    std::vector<Ref<Engine::SpriteRenderer>> images;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHotelImage);
};

} // namespace Mirrowen::Locations
