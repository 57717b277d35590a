/*
 * Turns the amount a spawner has left into a number of pictures and switches scene objects on or
 * off to match. Both displays end in the same two steps: FillPicturesShown scales the amount to a
 * picture count, and ShowFillPictures takes that count minus one as its index, so a count of zero
 * becomes -1 and brings up the empty picture. In the full display Refresh also writes canSpawn
 * back to the spawner.
 */
#include "extensions/sockets/spawner_fill_pictures.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Extensions {

void ShowFillPictures(Engine::Transform* states, Engine::SceneObject* empty, bool incremental, int index) {
    if (states)
        for (int i = 0; i < states->ChildCount(); ++i)
            states->Child(i)->Owner().SetActive(incremental ? i <= index : i == index);
    if (empty)
        empty->SetActive(index < 0);
}

// The share is rounded up, so the last items still show a picture: 1 available of 10 kinds with 4
// pictures gives 0.1 * 4 = 0.4, hence 1. A share of one or more gives all pictures, and an amount
// of zero or below gives none. The early return for no kinds avoids a division by zero.
int FillPicturesShown(int available, int kinds, int count) {
    if (kinds == 0)
        return 0;
    const float p = static_cast<float>(available) / static_cast<float>(kinds);
    if (p <= 0)
        return 0;
    if (p >= 1)
        return count;
    return static_cast<int>(std::ceil(p * static_cast<float>(count)));
}

namespace {

std::string Where(const MWBehaviour& b) {
    const Engine::Transform* parent = b.GetTransform().Parent();
    return (parent ? parent->Owner().Name() : std::string()) + "/" + b.Owner().Name();
}

} // namespace

// ---- The display of a click spawner

Ref<Core::MWClickSpawner> MWESpawnerContentDisplay::Spawner() {
    if (!spawner)
        spawner = Get<Core::MWClickSpawner>();
    return spawner;
}

void MWESpawnerContentDisplay::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

bool MWESpawnerContentDisplay::SetUpIsSound() {
    if (!Spawner()) {
        Engine::LogError("{}MWESpawnerContentDisplay needs a Spawner extension to operate on {}{}", err1, Where(*this),
                         err2);
        return false;
    }
    if (!stateObjectsParent) {
        Engine::LogError("{}stateObjectsParent is null in MWESpawnerContentDisplay on {}{}", err1, Where(*this), err2);
        return false;
    }
    return true;
}

Engine::Routine MWESpawnerContentDisplay::StartUp() {
    // Set before the first wait: from here on, enabling the component again redraws, while an
    // enable before the start does nothing.
    started = true;
    Bind<true>();
    if (!SetUpIsSound()) {
        SetEnabled(false);
        co_return;
    }
    co_await Engine::NextFrame();
    if (Spawner())
        spawner->canSpawn = true;
    Refresh();
}

void MWESpawnerContentDisplay::WhenEnabled() {
    if (started)
        Refresh();
}

// Each handler is removed before it may be added, so binding again does not leave it subscribed
// twice. With Subscribe false only the removal remains.
template <bool Subscribe>
void MWESpawnerContentDisplay::Bind() {
    if (!Spawner())
        return;
    using Self = MWESpawnerContentDisplay;
    spawner->OnDraggableSpawned.Remove<&Self::Spawned>(this);
    spawner->OnDraggableAdded.Remove<&Self::Added>(this);
    spawner->OnDraggableAddedByUser.Remove<&Self::AddedByUser>(this);
    if constexpr (Subscribe) {
        spawner->OnDraggableSpawned.Add<&Self::Spawned>(this);
        spawner->OnDraggableAdded.Add<&Self::Added>(this);
        spawner->OnDraggableAddedByUser.Add<&Self::AddedByUser>(this);
    }
}

void MWESpawnerContentDisplay::Spawned(Ref<MWBehaviour>, Ref<Core::MWDraggableObject>) {
    Refresh();
}

void MWESpawnerContentDisplay::Added(Ref<MWBehaviour>, Ref<MWBehaviour>) {
    // Each return gets its own expiry time. The redraw comes 0.1 seconds after it, so Refresh
    // finds the entry expired and drops it: with delay 2 at time 10 the entry lasts until 12 and
    // the redraw comes at about 12.1.
    delays.push_back(Engine::Time() + delay);
    Engine::StartRoutine(*this, RefreshLater(delay + 0.1f));
}

Engine::Routine MWESpawnerContentDisplay::RefreshLater(float seconds) {
    co_await Engine::Seconds(seconds);
    Refresh();
}

void MWESpawnerContentDisplay::AddedByUser(Ref<Core::MWDraggableObject> object) {
    // A spawner that takes back what is put into it has pooled the object already; it is not pooled twice.
    if (!object || !object->Owner().ActiveInHierarchy())
        return;
    if (spawner && spawner->poolTransform && object->GetTransform().Parent() == spawner->poolTransform.Get())
        return;
    // Added reads delay when it is raised, so a return raised while DestroyMe runs gets an entry
    // that has expired by the next Refresh. The authored value is put back right after.
    const float kept = delay;
    delay = 0;
    object->DestroyMe();
    delay = kept;
}

// Each list entry claims at most one child. With kinds 7, 7, 9 and pool IDs 7, 7, 7 the result is
// 2, as the third child finds no entry left. Children without an identifier are not counted. The
// caller must have a spawner.
int MWESpawnerContentDisplay::CountInPool() {
    if (!spawner->poolTransform)
        return 0;
    // Each child counts once, for the first kind in the list that it is.
    Engine::Transform& pool = *spawner->poolTransform;
    std::vector<bool> used(static_cast<std::size_t>(pool.ChildCount()), false);
    int n = 0;
    for (const int id : spawner->prefabsToSpawn)
        for (int i = 0; i < pool.ChildCount(); ++i) {
            if (used[static_cast<std::size_t>(i)])
                continue;
            const Ref<Core::MWIdentifier> ident = pool.Child(i)->Owner().Get<Core::MWIdentifier>();
            if (ident && ident->ID == id) {
                used[static_cast<std::size_t>(i)] = true;
                ++n;
                break;
            }
        }
    return n;
}

void MWESpawnerContentDisplay::Refresh() {
    if (!stateObjectsParent || !Spawner())
        return;
    const int kinds = static_cast<int>(spawner->prefabsToSpawn.size());
    int n = onlyFromPool ? CountInPool() : spawner->AvailItemsCount();
    const float now = Engine::Time();
    // Expired returns are dropped before the rest are subtracted. This may push n below zero,
    // which counts as nothing available.
    std::erase_if(delays, [now](float until) { return until <= now; });
    n -= static_cast<int>(delays.size());
    spawner->canSpawn = n > 0;
    // An itemsLeft of -1 means no limit. The cap comes after canSpawn is set, so here it affects
    // the picture alone.
    if (spawner->itemsLeft != -1)
        n = std::min(n, static_cast<int>(spawner->itemsLeft));
    const int shown = FillPicturesShown(n, kinds, stateObjectsParent->ChildCount());
    ShowFillPictures(stateObjectsParent.Get(), emptyState ? &emptyState->Owner() : nullptr, useIncremental, shown - 1);
}

// ---- The light display of any spawner

void MWESpawnerContentDisplayOptimized::WhenStarted() {
    spawner = Get<Core::MWSpawnerBase>();
    if (!spawner) {
        Engine::LogError(
            "<color=brown><b>MWESpawnerContentDisplay needs a Spawner extension to operate on {}</b></color>",
            Where(*this));
        SetEnabled(false);
        return;
    }
    if (!stateObjectsGO.Target()) {
        Engine::LogError("<color=brown><b>stateObjectsParent is null in MWESpawnerContentDisplay on {}</b></color>",
                         Where(*this));
        SetEnabled(false);
        return;
    }
    using Self = MWESpawnerContentDisplayOptimized;
    // Handlers are added only once both checks have passed, and listening tells WhenLoaded the
    // same: after a failed start neither events nor a load reach Refresh.
    spawner->OnDraggableSpawned.Add<&Self::Spawned>(this);
    spawner->OnDraggableAdded.Add<&Self::Added>(this);
    listening = true;
}

void MWESpawnerContentDisplayOptimized::Refresh() {
    const Ref<Engine::SceneObject>& states = stateObjectsGO.Target();
    if (!states || !spawner)
        return;
    const int shown = FillPicturesShown(spawner->AvailItemsCount(), static_cast<int>(spawner->prefabsToSpawn.size()),
                                        states->GetTransform().ChildCount());
    ShowFillPictures(&states->GetTransform(), emptyStateGO.Target().Get(), useIncremental, shown - 1);
}

MW_REGISTER(MWESpawnerContentDisplay, Core::MWBehaviour) {
    MW_FIELDS(MWESpawnerContentDisplay, spawner, stateObjectsParent, emptyState, useIncremental, delay, onlyFromPool,
              err1, err2);
    type.Operation<&MWESpawnerContentDisplay::Refresh>("Refresh");
}

MW_REGISTER(MWESpawnerContentDisplayOptimized, Core::MWBehaviour) {
    MW_FIELDS(MWESpawnerContentDisplayOptimized, stateObjectsGO, emptyStateGO, useIncremental, err1, err2);
    type.Operation<&MWESpawnerContentDisplayOptimized::Refresh>("Refresh");
}

} // namespace Mirrowen::Extensions
