/*
 * Keeps a bottom-first list of the clothing in a socket and places each piece so that its grab
 * area rests on the one beneath. At start it collects the pieces already below it, lays them out,
 * and only then listens for arrivals and removals. Each change to the list lays out the whole pile
 * again.
 */
#include "locations/hospital/ward/clothes_pile.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/wearables/outfit.hpp"

namespace Mirrowen::Locations {

namespace {
bool IsClothing(const MWDraggableObject& d) {
    return static_cast<bool>(d.Get<Extensions::MWEClothing>());
}

Ref<Engine::Collider2D> GrabArea(MWDraggableObject& d) {
    const Ref<Core::MWPhysics> physics = d.Physics();
    return physics ? physics->DraggableCollider() : Ref<Engine::Collider2D>();
}
} // namespace

void MWCStackClothes::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    socket->draggableIgnoreInterogations.Add<&MWCStackClothes::HandleIgnore>(this);
    for (const Ref<Extensions::MWEClothing>& piece : Owner().GetAllInChildren<Extensions::MWEClothing>(true)) {
        if (static_cast<int>(list.size()) >= maxNum)
            break;
        // A piece without a draggable is passed over and does not count towards the limit.
        if (const Ref<MWDraggableObject> d = piece->Get<MWDraggableObject>()) {
            Refit(*d);
            list.push_back(d);
        }
    }
    Rearrange();
    socket->OnReceivedObject.Add<&MWCStackClothes::HandleRecieve>(this);
    socket->OnRemovedObject.Add<&MWCStackClothes::HandleRemove>(this);
}

// Must run before Rearrange, which places pieces by the bounds of the drag collider updated here.
void MWCStackClothes::Refit(MWDraggableObject& piece) {
    if (const Ref<Core::MWPhysics> physics = piece.Physics()) {
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
}

bool MWCStackClothes::HandleIgnore(Ref<MWDraggableObject> draggable, Vec2) {
    // True refuses the piece. With maxNum 5 a fourth piece is let in (3 + 1 < 5) and a fifth is
    // refused (4 + 1 >= 5). Things that are not clothing are not refused here.
    return IsClothing(*draggable) && static_cast<int>(list.size()) + 1 >= maxNum;
}

void MWCStackClothes::HandleRecieve(Ref<MWDraggableObject> draggable) {
    if (!IsClothing(*draggable) || std::find(list.begin(), list.end(), draggable) != list.end() ||
        static_cast<int>(list.size()) + 1 >= maxNum)
        return;
    Refit(*draggable);
    list.push_back(draggable);
    Rearrange();
}

void MWCStackClothes::HandleRemove(Ref<MWDraggableObject> draggable) {
    const auto at = std::find(list.begin(), list.end(), draggable);
    if (at == list.end())
        return;
    list.erase(at);
    Rearrange();
}

void MWCStackClothes::Rearrange() {
    const int n = static_cast<int>(list.size());
    if (n >= maxNum)
        return;
    for (int i = 0; i < n; ++i) {
        MWDraggableObject* piece = list[i].Get();
        // Stopping here, and not skipping ahead, means that list[i - 1] below is a piece this pass
        // has already checked and placed.
        if (!piece || piece->IsDestroyed())
            break;
        const Ref<Engine::Collider2D> area = GrabArea(*piece);
        piece->SetLocalPositionX(0);
        if (i == 0) {
            float y = 0.035f;
            // The distance from the piece's origin down to its lower edge: origin at 2.0 and edge
            // at 1.7 give 0.3 + 0.035 = 0.335.
            if (socket && socket->CalcFromBase && area)
                y = piece->WorldPositionY() - area->GetBounds().Min().y + 0.035f;
            piece->SetLocalPositionY(y);
        } else if (const Ref<Engine::Collider2D> below = GrabArea(*list[i - 1]); below && area) {
            // Shifts the piece by the distance between the two edges plus the gap. If the lower
            // one's top is at 1.5 and this bottom at 1.2, it rises by 0.3 + 0.1388 = 0.4388. The
            // loop must go upwards, since the lower piece has to be in place first.
            piece->SetLocalPositionY(piece->LocalPositionY() +
                                     (below->GetBounds().Max().y - area->GetBounds().Min().y) + offsetY);
        }
        // Higher pieces draw later, yet all stay negative: with maxNum 6 the bottom gets -8 and a
        // fifth piece -4.
        piece->SetSortingOrder(i - maxNum - 2);
    }
}

MW_COMPONENT(MWCStackClothes, MWBehaviour, offsetY, maxNum);

} // namespace Mirrowen::Locations
