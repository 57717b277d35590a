/*
 * Links a doll's arrival and departure at the chair's socket to an animation and to the place of
 * that socket. Bind waits for the reference, connects the events and records the starting
 * position; Seated plays the animation, and Left ends it and restores that position. The three
 * pose methods all move the socket through PutSeat.
 */
#include "locations/grandparents/living_room/armchair.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsMovingChair::WhenStarted() {
    Engine::StartRoutine(*this, Bind());
}

// The seat's reference may be bound only at the end of a load.
Routine MWCGrandparentsMovingChair::Bind() {
    while (!rChair.IsAssigned())
        co_await NextFrame();
    chairSocket = rChair.GetTarget<MWSocket>();
    if (!chairSocket)
        co_return;
    chairSocket->OnReceivedObject.Add<&MWCGrandparentsMovingChair::Seated>(this);
    chairSocket->OnRemovedObject.Add<&MWCGrandparentsMovingChair::Left>(this);
    // Read once, at binding, and taken as the rest position from then on; the socket must not yet
    // have been moved to another pose.
    defaultSocketPosition = chairSocket->GetTransform().LocalPosition();
}

void MWCGrandparentsMovingChair::Seated() {
    Play("Play");
}

void MWCGrandparentsMovingChair::Left() {
    Play("Default");
    // Comes after the change of animation because the doll can leave during any pose, with the
    // socket still at that pose's place.
    SetPositionForSocketState1();
}

void MWCGrandparentsMovingChair::Play(std::string_view state) {
    if (Ref<Engine::Animator> animator = Get<Engine::Animator>())
        animator->Play(state);
}

void MWCGrandparentsMovingChair::PutSeat(Vec3 at) {
    // A pose method may be called before Bind has found the socket, and then does nothing.
    if (chairSocket)
        chairSocket->GetTransform().SetLocalPosition(at);
}

void MWCGrandparentsMovingChair::SetPositionForSocketState1() {
    PutSeat(defaultSocketPosition);
}

void MWCGrandparentsMovingChair::SetPositionForSocketState2() {
    PutSeat(socketPositionState2);
}

void MWCGrandparentsMovingChair::SetPositionForSocketState3() {
    PutSeat(socketPositionState3);
}

MW_REGISTER(MWCGrandparentsMovingChair, MWBehaviour) {
    MW_FIELDS(MWCGrandparentsMovingChair, rChair, socketPositionState2, socketPositionState3);
    // Registered by name: the quoted text is separate from the C++ identifier, so renaming a
    // method means deciding whether callers that use the name still find it.
    type.Operation<&MWCGrandparentsMovingChair::SetPositionForSocketState1>("SetPositionForSocketState1");
    type.Operation<&MWCGrandparentsMovingChair::SetPositionForSocketState2>("SetPositionForSocketState2");
    type.Operation<&MWCGrandparentsMovingChair::SetPositionForSocketState3>("SetPositionForSocketState3");
}

} // namespace Mirrowen::Locations
