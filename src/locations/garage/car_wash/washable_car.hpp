// A car's body as the sponge washes it. Rubbed inside its outline it throws up foam at the finger; rubbed for a
// second and a half it sparkles and its mud fades away, and the foam rests for a moment before it comes back. A
// rubbing left unfinished is forgotten now and then, so that it starts again from the beginning.
#pragma once

#include "extensions/cleaning/washable_surface.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {
class MWCGarageCarTire;
} // namespace Mirrowen::Locations

namespace Mirrowen::Extensions {

class MWEPolygonCar : public MWEPolygon {
public:
    static constexpr int FOAM_PER_RUB = 3;

    Ref<Locations::MWCGarageCarTire> car;

    bool IsInArea(Vec2 point) const { return InOutline(point); }
    void StopWashParticle() override;
    bool MoveWashParticle(Vec2 point) override;
    void ShowCleanParticle() override;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override { EndCycles(); }

private:
    MW_REFLECTED(MWEPolygonCar);
    Routine YCheckParticle();

    Engine::RoutineHandle refresh;
};

} // namespace Mirrowen::Extensions
