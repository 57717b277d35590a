/*
 * Moves seat and lever by the same relative amount, isUp choosing the sign. The lever's collider
 * is held for the length of the move and released by the lever tween's completion. Since MoveBy
 * counts from the present position, a move begun half way would shift the resting heights, which
 * the hold prevents.
 */
#include "locations/grandparents/kids_room/desk_chair.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsHydraulicChair::WhenStarted() {
    socket = GetInChildren<MWSocket>(true);
    clickable = GetInChildren<MWClickableObject>(true);
    if (clickable)
        clickable->OnPointerUp.Add<&MWCGrandparentsHydraulicChair::Tapped>(this);
}

void MWCGrandparentsHydraulicChair::Tapped() {
    if (lock.Holding())
        return;
    isUp = !isUp;
    lock = Hold(clickable->Get<Engine::Collider2D>());
    const float by = isUp ? moveAmount : -moveAmount;
    if (socket)
        seatMove =
            Engine::Tween::MoveBy(socket->GetTransform(), {0, by, 0}, MoveTime).Local().Ease(Engine::Ease::Linear);
    leverMove = Engine::Tween::MoveBy(clickable->GetTransform(), {0, by, 0}, MoveTime)
                    .Local()
                    .Ease(Engine::Ease::Linear)
                    .OnComplete([this] { lock.Release(); });
}

void MWCGrandparentsHydraulicChair::WhenSaving() {
    if (!lock.Holding())
        return;
    // isUp has named the goal since the tap, so finishing both moves makes the heights agree with
    // it.
    seatMove.Complete();
    leverMove.Complete();
}

MW_COMPONENT(MWCGrandparentsHydraulicChair, MWBehaviour, isUp, moveAmount);

} // namespace Mirrowen::Locations
