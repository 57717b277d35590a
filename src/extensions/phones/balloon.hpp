// A balloon that flies back to its place whenever it is let go anywhere else.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEBalloon : public Core::MWInteractive {
public:
    Ref<MWSocket> whichSocket; // where the balloon belongs

protected:
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEBalloon);
};

} // namespace Mirrowen::Extensions
