/*
 * Keeps a flag for each side and swings stringWithBall while either is set. The first arrival
 * turns it to one side, DoLoopTween takes over from there, and the removal that leaves both flags
 * clear stops the tween and straightens the string.
 */
#include "locations/school/yard/ball_on_a_string.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void MWCSchoolMovingBall::WhenStarted() {
    for (const Ref<MWSocket>& socket : {left, right})
        if (socket) {
            socket->OnReceivedObject.Add<&MWCSchoolMovingBall::Socket_OnReceivedObject>(this);
            socket->OnRemovedObject.Add<&MWCSchoolMovingBall::Socket_OnRemovedObject>(this);
        }
}

void MWCSchoolMovingBall::Socket_OnReceivedObject(Ref<MWBehaviour> sender) {
    (sender.Get() == left.Get() ? isLeft : isRight) = true;
    // The flag is already set, so a second arrival is remembered without starting another swing.
    if (isPlaying || !stringWithBall)
        return;
    isPlaying = true;
    Ref<MWCSchoolMovingBall> self(this);
    Tween::TurnBy(*stringWithBall, {0, 0, 0.11f}, 0.2f).Local().Ease(Engine::Ease::Linear).OnComplete([self] {
        // Both sides may have emptied during the first 0.2 seconds.
        if (self && self->isPlaying)
            self->DoLoopTween();
    });
}

void MWCSchoolMovingBall::DoLoopTween() {
    // From 0.11, a turn of -0.22 ends at -0.11, an even swing about the upright.
    Tween::TurnBy(*stringWithBall, {0, 0, -0.22f}, 0.4f).Local().Ease(Engine::Ease::Linear).PingPong();
}

// The string keeps swinging while someone still stands on the other side.
void MWCSchoolMovingBall::Socket_OnRemovedObject(Ref<MWBehaviour> sender) {
    (sender.Get() == left.Get() ? isLeft : isRight) = false;
    if (isLeft || isRight || !stringWithBall)
        return;
    Tween::Stop(*stringWithBall);
    isPlaying = false;
    Tween::Turn(*stringWithBall, {0, 0, 0}, 0.1f).Local().Ease(Engine::Ease::OutElastic);
}

MW_COMPONENT(MWCSchoolMovingBall, MWBehaviour, left, right, stringWithBall);

} // namespace Mirrowen::Locations
