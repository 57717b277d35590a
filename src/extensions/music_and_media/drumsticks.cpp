#include "extensions/music_and_media/instrument.hpp"

#include "core/sockets/mw_socket.hpp"

namespace Mirrowen::Extensions {

namespace {
bool IsHand(const MWSocket& s) {
    return s.socketTag.name == "Default\\CharLeftHand" || s.socketTag.name == "Default\\CharRightHand";
}

// The character whose body holds the socket directly: the socket's parent's parent.
Ref<MWECharacterController> BodyOf(const MWSocket& socket) {
    Engine::Transform* p = socket.GetTransform().Parent();
    p = p ? p->Parent() : nullptr;
    return p ? p->Owner().Get<MWECharacterController>() : nullptr;
}
} // namespace

void MWEDrumSticks::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || !IsHand(*socket))
        return;
    const Ref<MWECharacterController> c = BodyOf(*socket);
    if (!c || !MWEDrum::WornBy(*c))
        return;
    if (const Ref<MWEDrum> drum = c->GetInChildren<MWEDrum>(true))
        drum->PlayMusic();
}

void MWEDrumSticks::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    const Ref<MWECharacterController> c = socket ? socket->GetInParent<MWECharacterController>(true) : nullptr;
    if (!c)
        return;
    const Ref<MWEDrum> drum = c->GetInChildren<MWEDrum>(true);
    // Counted while these sticks are still in the hand: the last pair stops the drum.
    if (drum && c->Owner().GetAllInChildren<MWEDrumSticks>(true).size() == 1)
        drum->StopMusic();
}

MW_COMPONENT(MWEDrumSticks, Core::MWInteractive);

} // namespace Mirrowen::Extensions
