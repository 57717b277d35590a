#include "locations/grandparents/yard/flower_pots.hpp"

#include "engine/math/random.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

// Pressed left of its middle it slides right, else left: pressed exactly at its middle, it goes left.
void MWCGrandparentsMovingPots::OnPointerDown(Ref<MWBehaviour>, Vec2 at) {
    Ref<Engine::Rigidbody2D> body = Get<Engine::Rigidbody2D>();
    if (!body)
        return;
    const bool fromLeft = at.x < GetTransform().Position().x;
    const float push = fromLeft ? Engine::GameRandom().Range(Least, Most) : Engine::GameRandom().Range(-Most, -Least);
    body->AddForce({push, 0}, Engine::ForceMode2D::Impulse);
}

MW_COMPONENT(MWCGrandparentsMovingPots, MWInteractive);

} // namespace Mirrowen::Locations
