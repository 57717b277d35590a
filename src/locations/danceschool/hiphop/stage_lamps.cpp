#include "locations/danceschool/hiphop/stage_lamps.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "locations/danceschool/dance_kit.hpp"

namespace Mirrowen::Locations {

MW_REGISTER(MWCDanceSchoolRotateLights, MWBehaviour) {
    using M = MWCDanceSchoolRotateLights;
    type.Operation<&M::ActivateBoxcol>("ActivateBoxcol");
    MW_FIELDS(M, lights);
}

void MWCDanceSchoolRotateLights::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCDanceSchoolRotateLights::Clickable_OnPointerDown>(this);
}

// Each lamp's swing ends on the toy's own object, so the first one to come to rest opens it to taps again.
void MWCDanceSchoolRotateLights::Clickable_OnPointerDown() {
    deaf = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    for (const Ref<Engine::SceneObject>& lamp : lights)
        if (lamp)
            DanceSchool::TurnLocalZ(*lamp, Engine::GameRandom().Range(-Swing, Swing), 1)
                .OnComplete(Owner(), "ActivateBoxcol");
}

void MWCDanceSchoolRotateLights::StopAnimation() {
    for (const Ref<Engine::SceneObject>& lamp : lights)
        if (lamp)
            Engine::Tween::Stop(*lamp, true);
}

} // namespace Mirrowen::Locations
