/*
 * Asks a distance question through the draggable object beside it, so a board ignores a piece that
 * is too far from its place, and on release sends a piece that sits in no socket to its box.
 */
#include "extensions/household/puzzle_piece.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/sockets/places_in_a_socket.hpp"

namespace Mirrowen::Extensions {

void MWEPuzzle::WhenCreated() {
    if (const Ref<MWDraggableObject> d = Get<MWDraggableObject>())
        d->socketIgnoreInterogations.Add<&MWEPuzzle::DistanceIsBiggerThanOne>(this);
}

bool MWEPuzzle::DistanceIsBiggerThanOne(Ref<MWSocket> socket) {
    const Ref<MWDraggableObject> d = Get<MWDraggableObject>();
    const Ref<MWEPositionInSocket> places = socket ? socket->Get<MWEPositionInSocket>() : nullptr;
    Engine::Transform* place = places && d ? places->GetTransformFromRGameObject(*d) : nullptr;
    // A socket that lists no place for this piece is never ignored for distance.
    if (!place)
        return false;
    // Each axis is measured alone: 0.9 off in both x and y still fits, though that is 1.27 units
    // away.
    const Vec3 p = place->Position();
    return std::abs(p.x - WorldPositionX()) > 1 || std::abs(p.y - WorldPositionY()) > 1;
}

void MWEPuzzle::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (GetInParent<MWSocket>(true) || !puzzleBoxSocket)
        return;
    if (const Ref<MWDraggableObject> d = Get<MWDraggableObject>())
        puzzleBoxSocket->Receive(*d, puzzleBoxSocketTag);
}

MW_COMPONENT(MWEPuzzle, MWInteractive, puzzleBoxSocket, puzzleBoxSocketTag);

} // namespace Mirrowen::Extensions
