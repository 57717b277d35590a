/*
 * Polls a particle effect and puts out the candles below this object while it runs. Start waits
 * for the watched component, keeps its particle system in p and schedules the checks; CheckSocket
 * does nothing unless CheckParticle finds p present, active, emitting and playing.
 */
#include "locations/hotel/guest_room/candles.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/fire_and_water/candle.hpp"

namespace Mirrowen::Locations {

Routine MWCCandleUnlight::Start() {
    // The target may be assigned some frames late; after ten frames without one the routine ends
    // and no check is scheduled.
    for (int i = 0; i < 10 && !part.IsAssigned(); ++i)
        co_await Engine::EndOfFrame();
    if (!part.IsAssigned())
        co_return;
    if (const Ref<Extensions::MWEInstantiateParticleSystem> watched =
            part.GetTarget<Extensions::MWEInstantiateParticleSystem>())
        p = watched->ParticleSystem();
    CheckSocket();
    After(*this, 3, [this] {
        Every(*this, 2.5f, &MWCCandleUnlight::CheckSocket);
        CheckSocket();
    });
}

bool MWCCandleUnlight::CheckParticle() const {
    return p && p->Owner().ActiveInHierarchy() && p->IsEmitting() && p->IsPlaying();
}

void MWCCandleUnlight::CheckSocket() {
    if (!CheckParticle())
        return;
    for (const Ref<Extensions::MWECandle>& candle : Owner().GetAllInChildren<Extensions::MWECandle>(false)) {
        // Stopped first, so that no running routine of the candle goes on after its flag and
        // sprite are cleared.
        candle->StopAllRoutines();
        candle->isLit = false;
        if (candle->candleSprite)
            candle->candleSprite->Owner().SetActive(false);
    }
}

MW_REGISTER(MWCCandleUnlight, MWBehaviour) {
    MW_FIELDS(MWCCandleUnlight, part);
    type.Operation<&MWCCandleUnlight::CheckSocket>("CheckSocket");
}

} // namespace Mirrowen::Locations
