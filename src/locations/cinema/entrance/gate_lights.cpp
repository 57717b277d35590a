/*
 * Keeps the light rows and the animation in step with one flag, which a tap flips. The start goes
 * through Show as well, so a saved isOn is applied before the first tap.
 */
#include "locations/cinema/entrance/gate_lights.hpp"

#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCinemaGateLights::WhenStarted() {
    animator = Get<Engine::Animator>();
    Show();
}

void MWCCinemaGateLights::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    Show();
}

// The first two children are the two rows of lights.
void MWCCinemaGateLights::Show() {
    const auto& children = Owner().GetTransform().Children();
    // Further children are left alone, and a gate with fewer than two is fine.
    for (std::size_t i = 0; i < children.size() && i < 2; ++i)
        children[i]->Owner().SetActive(isOn);
    if (animator)
        animator->Play(isOn ? "Gate" : "Default");
}

MW_COMPONENT(MWCCinemaGateLights, Core::MWInteractive, isOn);

} // namespace Mirrowen::Locations
