/*
 * Sitting down and getting up arrive as socket events that start and stop the frame animation and
 * the creaking loop together. While the animation plays, a late step in each frame moves the
 * socket to the stored place of the frame then showing. WhenStarted comes first, as it finds the
 * animation, hooks both handlers and borrows the sound.
 */
#include "locations/grandparents/living_room/rocking_chair.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsRockingChair::WhenStarted() {
    anim = Get<Extensions::MWEObjectAnimation>();
    if (socket) {
        socket->OnReceivedObject.Add<&MWCGrandparentsRockingChair::Seated>(this);
        socket->OnRemovedObject.Add<&MWCGrandparentsRockingChair::Left>(this);
    }
    ac = BorrowSound(*this, loopSound, {.keep = true, .at = this});
    if (ac) {
        ac->SetLoop(true);
        ac->SetVolume(0.1f);
    }
}

void MWCGrandparentsRockingChair::Seated() {
    if (anim)
        anim->PlayTheAnimation();
    if (ac)
        ac->Play();
}

void MWCGrandparentsRockingChair::Left() {
    if (anim) {
        anim->ResetAnimation(true);
        anim->StopAnimation(true);
    }
    if (ac)
        ac->Stop();
}

void MWCGrandparentsRockingChair::LateInFrame() {
    if (!anim || !anim->isPlaying || !socket)
        return;
    // The first active frame object decides: with object 1 showing, the socket takes x and y from
    // socketPositions[1] and keeps its own z. A shorter list on either side ends the search early
    // and leaves the socket in place.
    for (std::size_t i = 0; i < 3 && i < anim->objects.size() && i < socketPositions.size(); ++i)
        if (anim->objects[i] && anim->objects[i]->ActiveSelf()) {
            const Vec3 now = socket->GetTransform().LocalPosition();
            socket->GetTransform().SetLocalPosition({socketPositions[i].x, socketPositions[i].y, now.z});
            return;
        }
}

MW_COMPONENT(MWCGrandparentsRockingChair, MWBehaviour, socket, loopSound, socketPositions);

} // namespace Mirrowen::Locations
