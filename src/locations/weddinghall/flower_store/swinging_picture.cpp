/*
 * Gives the picture's rigidbody a sideways push at each tap, with the direction drawn at random.
 */
#include "locations/weddinghall/flower_store/swinging_picture.hpp"

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace Mirrowen::Locations {

void MWCWeddingMovingPicture::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCWeddingMovingPicture::Tapped>(this);
}

void MWCWeddingMovingPicture::Tapped() {
    // A draw of 1 pushes left with -100, any other right with 100; without a rigidbody the tap
    // moves nothing.
    const bool left = Engine::GameRandom().Range(0, 2) == 1;
    if (const Ref<Engine::Rigidbody2D> body = Get<Engine::Rigidbody2D>())
        body->AddForce({left ? -Push : Push, 0});
}

MW_COMPONENT(MWCWeddingMovingPicture, MWBehaviour);

} // namespace Mirrowen::Locations
