// The end of the reward icons' flight: a point that takes the place of a currency's counter once the interface is
// laid out, so that icons won on a reward screen fly to where the counter really stands.
#pragma once

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class UISetPath : public MWBehaviour {
public:
    Ref<Engine::Transform> _endPoz;    // the point the icons fly to
    Ref<Engine::Transform> diamondBar; // the counter it joins

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(UISetPath);
    Routine Align();
};

} // namespace Mirrowen::Features
