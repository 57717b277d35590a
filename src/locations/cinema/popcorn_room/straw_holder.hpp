// The straw holder on the counter: one straw picture for each straw left in it. Each straw taken hides the last
// picture shown, and each straw put back shows the next one again.
#pragma once

#include <cstdint>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaStrawHolder : public MWInteractive {
public:
    std::vector<Ref<Engine::SpriteRenderer>> strawSprites;
    std::int16_t strawToDisable = 5; // the last picture shown, hidden at the next straw taken; -1 when none shows

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCinemaStrawHolder);
    void Taken(Ref<MWBehaviour>, Ref<MWDraggableObject>);
    void PutBack(Ref<MWBehaviour>, Ref<MWBehaviour>);
    void Show(int index, bool shown);
    Ref<Core::MWClickSpawner> spawner;
};

} // namespace Mirrowen::Locations
