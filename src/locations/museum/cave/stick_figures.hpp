// The cave's second wall: every tap shows one more stick figure, picked at random and never the one picked last,
// until all are there. The wall is wiped before every save.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumDrawStickmans : public MWInteractive {
public:
    std::vector<Ref<Engine::SpriteRenderer>> drawings;
    Ref<Engine::AudioClip> clickSound;
    int lastRandNum = 0;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void WhenSaving() override;
};

} // namespace Mirrowen::Locations
