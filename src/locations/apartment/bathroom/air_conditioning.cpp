/*
 * Switches a looping sound and a particle effect together with each tap. One flag, isPlaying, is
 * flipped first and then decides for both, and either may be missing without stopping the other.
 */
#include "locations/apartment/bathroom/air_conditioning.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr int flowChild = 2;
} // namespace

void MWCApartmentAirConditioning::WhenStarted() {
    // With fewer than three children inst stays null, Flow returns null and a tap switches only
    // the sound. The pointer does not own the child, which must stay alive as long as this
    // behaviour uses it.
    if (flowChild < GetTransform().ChildCount())
        inst = &GetTransform().Child(flowChild)->Owner();
    clickableObj->OnPointerDown.Add<&MWCApartmentAirConditioning::ClickableObj_OnPointerDown>(this);
    if (sound) {
        aud = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (aud)
            aud->SetLoop(true);
    }
}

Ref<Extensions::MWEInstantiateParticleSystem> MWCApartmentAirConditioning::Flow() const {
    return inst ? inst->GetInChildren<Extensions::MWEInstantiateParticleSystem>(true) : nullptr;
}

bool MWCApartmentAirConditioning::Blowing() const {
    const Ref<Extensions::MWEInstantiateParticleSystem> flow = Flow();
    // Asks the effect itself, not this object's isPlaying, which can be stored as true before
    // anything has been started.
    return flow && flow->isPlaying;
}

void MWCApartmentAirConditioning::ClickableObj_OnPointerDown() {
    isPlaying = !isPlaying;
    if (isPlaying) {
        if (aud && !aud->IsPlaying())
            aud->Play();
        part = Flow();
        if (part)
            part->Play();
    } else {
        if (aud && aud->IsPlaying())
            aud->Stop();
        // Looked up again instead of using part, which is still null if no tap has switched the
        // air on yet.
        if (const Ref<Extensions::MWEInstantiateParticleSystem> flow = Flow())
            flow->Stop();
    }
}

MW_COMPONENT(MWCApartmentAirConditioning, MWBehaviour, sound, isPlaying);

} // namespace Mirrowen::Locations
