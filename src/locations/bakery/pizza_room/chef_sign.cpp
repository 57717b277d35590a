#include "locations/bakery/pizza_room/chef_sign.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCClickScaleMultiplier::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCClickScaleMultiplier::Pressed>(this);
}

void MWCClickScaleMultiplier::Pressed() {
    if (isScaling || !scaleTransform)
        return;
    const Vec3 s = scaleTransform->LocalScale();
    scaleTransform->SetLocalScale({s.x * multiplyBy.x, s.y * multiplyBy.y, s.z * multiplyBy.z});
    After(*this, delay, &MWCClickScaleMultiplier::ResetDelay);
    isScaling = true;
}

MW_REGISTER(MWCClickScaleMultiplier, Engine::Behaviour) {
    MW_FIELDS(MWCClickScaleMultiplier, scaleTransform, multiplyBy, delay);
    // The call that clears it does not outlive a restart, so a restart starts with it clear.
    type.Field<&MWCClickScaleMultiplier::isScaling>("isScaling").NotStored();
}

} // namespace Mirrowen::Locations
