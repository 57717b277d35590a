// A bird that flaps for 3 s when touched.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEBird : public Core::MWInteractive {
public:
    std::string loopAnim, defaultAnim; // states of its animator

    void StopAnimation();

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEBird);
};

} // namespace Mirrowen::Extensions
