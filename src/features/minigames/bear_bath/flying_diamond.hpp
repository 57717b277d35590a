// A diamond the bath gives flies to the screen's top-left corner, where the game's count is, and goes. The mud marks
// the teddy's mud pictures; it does nothing of its own.
#pragma once

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class DiamondBehaviour : public Engine::Behaviour {
public:
    static constexpr float flightTime = 0.5f;

    void RemoveDiamondObject();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(DiamondBehaviour);
};

class Mud : public Engine::Behaviour {
    MW_REFLECTED(Mud);
};

} // namespace Mirrowen::Features
