/*
 * Listens to the shovel's draggable: entering a hover area loads the blade, and holding over a
 * mould's fill socket unloads it. The sand object's active state is itself the record of the load,
 * so there is no separate flag to keep in step.
 */
#include "extensions/garden/sand_shovel.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/crafts/mould.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* FillArea = "Miscs\\FillBucketArea";
constexpr int LastLevelTaken = 1; // a mould at this level or below takes another load
} // namespace

void MWESandShovel::WhenStarted() {
    if (!draggable)
        draggable = Get<MWDraggableObject>();
    if (draggable) {
        draggable->OnOverHoverEnter.Add<&MWESandShovel::OnHoverEnter>(this);
        draggable->OnOverSocketHold.Add<&MWESandShovel::OnSocketHold>(this);
    }
}

void MWESandShovel::OnHoverEnter() {
    // A loaded blade takes no second load and plays no sound.
    if (!sand || sand->ActiveSelf())
        return;
    sand->SetActive(true);
    PlaySand();
}

void MWESandShovel::OnSocketHold(Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != FillArea)
        return;
    Ref<MWEFillAndSpawn> mould = socket->GetInParent<MWEFillAndSpawn>(true);
    // A mould at state 1 still takes a load; at 2 it is refused and the sand stays on the blade.
    if (!mould || mould->state > LastLevelTaken || !Loaded())
        return;
    // Emptying the blade makes Loaded() false, so further hold calls can't pour the same load
    // twice.
    sand->SetActive(false);
    PlaySand();
    mould->AdvanceState();
}

void MWESandShovel::PlaySand() {
    PlayOnce(*this, sandSound, {.at = this});
}

MW_COMPONENT(MWESandShovel, MWBehaviour, sand, sandSound, draggable);

} // namespace Mirrowen::Extensions
