// An animal's face that makes another face at each tap, with a small bounce, round and round its faces.
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseAnimalFace : public MWInteractive {
public:
    static constexpr float Half = 0.15f;

    std::vector<Ref<Engine::Sprite>> faces;
    int curr = 0;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Routine FaceAnimation();

    Ref<Engine::SpriteRenderer> face;
    RoutineSlot bounce;
    Held deaf;
};

} // namespace Mirrowen::Locations
