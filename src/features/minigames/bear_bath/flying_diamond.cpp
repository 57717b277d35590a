/*
 * Reads the camera once at the start to fix a target, then leaves the movement to a tween, which
 * ends the object by calling RemoveDiamondObject.
 */
#include "features/minigames/bear_bath/flying_diamond.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "features/minigames/minigame_controller.hpp"

namespace Mirrowen::Features {

// The tween finds the operation by this name, so it must match the string given to OnComplete.
MW_REGISTER(DiamondBehaviour, Engine::Behaviour) {
    type.Operation<&DiamondBehaviour::RemoveDiamondObject>("RemoveDiamondObject");
}
MW_COMPONENT(Mud, Engine::Behaviour);

// Without a camera there is no corner to fly to: the diamond goes at once.
void DiamondBehaviour::WhenStarted() {
    Engine::Camera* camera = GameCamera();
    if (!camera) {
        RemoveDiamondObject();
        return;
    }
    const Vec3 at = GetTransform().Position();
    // Only x and y of the corner are used; keeping the diamond's own z makes it fly at an
    // unchanged depth.
    const Vec3 corner = camera->ScreenToWorldPoint({0, static_cast<float>(camera->PixelHeight()), at.z});
    Engine::Tween::Move(Owner(), {corner.x, corner.y, at.z}, flightTime)
        .Ease(Engine::Ease::Linear)
        .OnComplete(Owner(), "RemoveDiamondObject");
}

void DiamondBehaviour::RemoveDiamondObject() {
    Engine::Destroy(Owner());
}

} // namespace Mirrowen::Features
