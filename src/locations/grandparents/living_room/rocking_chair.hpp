// Grandma's rocking chair: it rocks, creaking, while someone sits in it, and the seat follows the chair's frames.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCGrandparentsRockingChair : public MWBehaviour {
public:
    Ref<MWSocket> socket; // the seat
    Ref<Engine::AudioClip> loopSound;
    std::vector<Vec2> socketPositions; // the seat's local place for the frames 0, 1 and 2

protected:
    void WhenStarted() override;
    void LateInFrame() override;

private:
    MW_REFLECTED(MWCGrandparentsRockingChair);
    void Seated();
    void Left();

    Ref<Extensions::MWEObjectAnimation> anim;
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
