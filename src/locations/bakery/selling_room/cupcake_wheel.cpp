#include "locations/bakery/selling_room/cupcake_wheel.hpp"

#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCBakeryCupcakeWheel::WhenStarted() {
    // A wheel that starts turning, as a restart finds it, turns without its tune until it is tapped off and on.
    tune.Attach(this, sound, {.loop = true});
}

void MWCBakeryCupcakeWheel::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    if (isOn) {
        if (!tune.IsPlaying())
            tune.Play();
    } else {
        tune.Stop();
    }
}

void MWCBakeryCupcakeWheel::EachFrame() {
    if (!isOn || !wheel)
        return;
    Engine::Transform& t = wheel->GetTransform();
    Vec3 angles = t.LocalEulerAngles();
    angles.z -= 360.f / TurnTime * Engine::DeltaTime();
    t.SetLocalEulerAngles(angles);
    for (const Ref<Engine::SceneObject>& support : supports)
        if (support)
            support->GetTransform().SetLocalEulerAngles({0, 0, -angles.z});
}

MW_COMPONENT(MWCBakeryCupcakeWheel, MWInteractive, supports, sound, wheel, isOn);

} // namespace Mirrowen::Locations
