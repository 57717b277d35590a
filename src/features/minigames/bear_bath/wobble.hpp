// A tool that has never been used wobbles now and then, to say "try me".
#pragma once

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class Bounce : public Engine::Behaviour {
public:
    bool pressed = false; // set at the tool's first use: no more wobbles

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(Bounce);
    Routine Wobbling();
    Routine Wobble();
};

} // namespace Mirrowen::Features
