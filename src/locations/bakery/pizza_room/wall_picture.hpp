// The picture on the pizza room's wall: a different one of its pictures each time the room is built.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCDisplayRandomImage : public MWBehaviour {
public:
    std::vector<Ref<Engine::Sprite>> imageList;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCDisplayRandomImage);
    Required<Engine::SpriteRenderer> _sr{this};
};

} // namespace Mirrowen::Locations
