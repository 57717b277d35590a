/*
 * Toggles the sign between swinging and still at each tap, with tweens on two nested objects: the
 * first child is the board, which bobs, and the board's own first child tilts. Without a board a
 * tap does nothing; without the inner child the board bobs alone.
 */
#include "locations/stores/entrance/store_sign.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCStoresBabystoreSign::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStoresBabystoreSign::Tapped>(this);
}

void MWCStoresBabystoreSign::Tapped() {
    Engine::Transform& sign = GetTransform();
    if (sign.ChildCount() == 0)
        return;
    Engine::SceneObject& board = sign.Child(0)->Owner();
    Engine::SceneObject* tilting =
        board.GetTransform().ChildCount() > 0 ? &board.GetTransform().Child(0)->Owner() : nullptr;
    const Vec3 at = board.GetTransform().LocalPosition();
    // Running tweens are stopped first, or the back-and-forth swing would go on pulling against
    // the move to rest.
    Engine::Tween::Stop(board);
    if (tilting)
        Engine::Tween::Stop(*tilting);
    if (!isOn) {
        Engine::Tween::Move(board, {at.x, Lift, at.z}, SwingTime).Local().Ease(Engine::Ease::Linear).PingPong();
        if (tilting)
            Engine::Tween::Turn(*tilting, {0, 0, Tilt}, SwingTime).Local().Ease(Engine::Ease::Linear).PingPong();
        isOn = true;
        return;
    }
    // Rest is local height 0, wherever in the swing the tap came; x and z are kept.
    Engine::Tween::Move(board, {at.x, 0, at.z}, StillTime).Local().Ease(Engine::Ease::Linear);
    if (tilting)
        Engine::Tween::Turn(*tilting, {0, 0, 0}, StillTime).Local().Ease(Engine::Ease::Linear);
    isOn = false;
}

MW_COMPONENT(MWCStoresBabystoreSign, MWBehaviour);

} // namespace Mirrowen::Locations
