// The car wash's window, which the sponge washes: rubbed inside its outline it foams at the finger, thickly, and
// stays as it is; it never sparkles by itself.
#pragma once

#include "extensions/cleaning/washable_surface.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPolygonWindow : public Extensions::MWEPolygon {
public:
    static constexpr int FOAM_PER_RUB = 8;

    bool IsInArea(Vec2 point) const { return InOutline(point); }
    void StopWashParticle() override;
    bool MoveWashParticle(Vec2 point) override;
    void ShowCleanParticle() override;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override { EndCycles(); }

private:
    MW_REFLECTED(MWCPolygonWindow);
};

} // namespace Mirrowen::Locations
