#include "locations/school/bathroom/hand_dryer.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/school/school_sound.hpp"

namespace Mirrowen::Locations {

void MWCSchoolHandDryer::WhenStarted() {
    air = Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    ac = SchoolSound(*this, onLoop, true);
    // The state the dryer was left in is its state now, so that the next tap is heard as switching it off.
    if (isOn)
        Apply(true);
}

void MWCSchoolHandDryer::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Apply(!isOn);
    isOn = !isOn;
}

void MWCSchoolHandDryer::Apply(bool on) {
    if (on) {
        if (ac && !ac->IsPlaying())
            ac->Play();
        if (air)
            air->Play();
    } else {
        if (ac && ac->IsPlaying())
            ac->Stop();
        if (air)
            air->Stop();
    }
}

bool MWCSchoolHandDryer::Blowing() const {
    return ac && const_cast<MWAudioController&>(*ac).IsPlaying();
}

MW_COMPONENT(MWCSchoolHandDryer, MWInteractive, onLoop, isOn);

} // namespace Mirrowen::Locations
