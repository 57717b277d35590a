// Flower pots along the fence that slide away from the finger that presses them.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsMovingPots : public MWInteractive {
public:
    static constexpr float Least = 0.1f, Most = 2;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}

private:
    MW_REFLECTED(MWCGrandparentsMovingPots);
};

} // namespace Mirrowen::Locations
