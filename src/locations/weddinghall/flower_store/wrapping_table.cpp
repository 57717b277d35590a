/*
 * Turns a thing laid on the table into a filled gift box. The socket first asks whether to ignore
 * the thing; one it receives is then either dropped or remembered while the spawner is asked for a
 * box. The spawn event brings the box back here, where a routine packs the remembered thing into
 * it and plays the sparkle. Thing and box stay on record until the end of that frame, so that a
 * save in between can complete the packing.
 */
#include "locations/weddinghall/flower_store/wrapping_table.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "extensions/bags/bag.hpp"
#include "extensions/bags/gift_box.hpp"
#include "extensions/bags/suitcase.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/cup.hpp"
#include "locations/weddinghall/flower_store/gift_box.hpp"

namespace Mirrowen::Locations {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool Contains(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

} // namespace

void MWCWeddingGiftWrapper::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCWeddingGiftWrapper::Socket_OnReceivedObject>(this);
    socket->draggableIgnoreInterogations.Add<&MWCWeddingGiftWrapper::HandleIgnoreInterogations>(this);
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCWeddingGiftWrapper::HandleDraggableSpawned>(this);
}

// Returns true for things to ignore. Gift boxes, flowers and cups are let through before the
// socket test, which would otherwise ignore those with a socket inside; Refuses then drops them. A
// name such as "GiftBox_Red" is compared as "giftbox_red".
bool MWCWeddingGiftWrapper::HandleIgnoreInterogations(Ref<MWDraggableObject> draggable, Vec2) {
    const std::string name = Lower(draggable->Owner().Name());
    if (Contains(name, "giftbox") || Contains(name, "flower") || draggable->Get<Extensions::MWECup>())
        return false;
    if (draggable->Owner().GetInChildren<Core::MWClickSpawner>(true) ||
        draggable->Owner().GetInChildren<Core::MWConstantSpawner>(true))
        return true;
    return static_cast<bool>(draggable->Owner().GetInChildren<MWSocket>(true));
}

bool MWCWeddingGiftWrapper::Refuses(MWDraggableObject& draggable) const {
    const std::string name = Lower(draggable.Owner().Name());
    // The first test concerns the table, not the thing: while a box still stands on the spawn
    // target, everything is refused.
    return (spawner && spawner->spawnTarget && spawner->spawnTarget->ChildCount() > 0) || Contains(name, "giftbox") ||
           Contains(name, "flower") || draggable.Get<Extensions::MWECup>() ||
           Contains(Lower(draggable.Owner().Tag()), "bigcake") || draggable.Get<Extensions::MWEBag>() ||
           draggable.Get<Extensions::MWEScannedSuitcase>() || draggable.Get<Extensions::MWEMallGiftBox>();
}

void MWCWeddingGiftWrapper::Socket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    if (Refuses(*draggable)) {
        socket->Discard(*draggable);
        return;
    }
    // Recorded before the box is requested, because SpawnTheBox reads it to know what to pack. If
    // the pile has no box left, the thing simply stays on the table.
    wrapItemDrag = draggable;
    if (!spawner || spawner->AvailItemsCount() <= 0)
        return;
    PlayOnce(*this, sound, {.at = this});
    // The thing leaves the table's socket before the new box takes it into its own.
    socket->Discard(*draggable);
    spawner->GenerateNewItem();
}

void MWCWeddingGiftWrapper::HandleDraggableSpawned(Ref<MWDraggableObject> box) {
    wrappedItem = box;
    StartRoutine(*this, SpawnTheBox(box));
}

Routine MWCWeddingGiftWrapper::SpawnTheBox(Ref<MWDraggableObject> box) {
    if (wrapItemDrag)
        MWCWeddingWrappedGift::Pack(*box, *wrapItemDrag);
    const Ref<MWSprites> sprites = box->Sprites();
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& sparkle :
         box->Owner().GetAllInChildren<Extensions::MWEInstantiateParticleSystem>(true))
        if (sprites && sparkle->GetTransform().Parent() == &sprites->GetTransform())
            sparkle->Play();
    co_await Engine::EndOfFrame();
    wrappedItem = nullptr;
    wrapItemDrag = nullptr;
}

// A save in the frame of a wrap finishes the packing at once. Both references go then: a later save must not pack
// a thing that has since been unwrapped again.
void MWCWeddingGiftWrapper::HandleBeforeSave() {
    // The routine is stopped first so that it cannot resume after the save. If it has already
    // packed the thing, the second Pack leaves it in its socket.
    StopAllRoutines();
    if (wrappedItem && wrapItemDrag)
        MWCWeddingWrappedGift::Pack(*wrappedItem, *wrapItemDrag);
    wrappedItem = nullptr;
    wrapItemDrag = nullptr;
}

MW_REGISTER(MWCWeddingGiftWrapper, MWBehaviour) {
    MW_FIELDS(MWCWeddingGiftWrapper, spawner, sound);
}

} // namespace Mirrowen::Locations
