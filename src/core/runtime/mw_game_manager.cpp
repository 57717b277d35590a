/*
 * Drives the managers of a scene and the save and load around pauses. Creation drops empty
 * entries, sorts the rest and wakes them; the start routine then resolves saved references, starts
 * the managers and waits for CanLoad before it runs the first resume. The frame and disable hooks
 * walk the same list through ManagerAt, which remembers each asset's manager part. Pause and
 * resume share gameStarted_, IsPaused and the loadingData slot, which decide whether a call is
 * carried out or ignored.
 */
#include "core/runtime/mw_game_manager.hpp"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "core/objects/mw_identifier.hpp"
#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/platform/fennick_utils.hpp"
#include "core/runtime/game_services.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Core {

MW_REGISTER(MWGameManager, MWBehaviour) {
    type.Fields<&MWGameManager::fullscreen, &MWGameManager::loadObject, &MWGameManager::managers,
                &MWGameManager::enableSharing, &MWGameManager::listenToFocusUnfocus>(
        "fullscreen", "loadObject", "managers", "enableSharing", "listenToFocusUnfocus");
    type.Field<&MWGameManager::IsPaused>("IsPaused").NotStored();
    type.Event<&MWGameManager::focused>("focused");
    type.Event<&MWGameManager::unfocused>("unfocused");
    type.Event<&MWGameManager::onBeforeReset>("onBeforeReset");
    type.Operation<&MWGameManager::ApplicationPause>("ApplicationPause");
    type.Operation<&MWGameManager::ResetGame>("ResetGame");
}

// The dispatcher.

void MWGameManager::TimedEventsDispatcher::Remove(const void* target, const void* method) {
    // Only the index is queued, so a callback may remove events while Poll walks the list. The
    // index stays right until the next poll, because new events go to the end and erasing happens
    // only at the top of Poll.
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i]->target == target && events[i]->method == method) {
            const int index = static_cast<int>(i);
            // An index queued twice would make the next poll erase a second, unrelated event.
            if (std::find(toRemove.begin(), toRemove.end(), index) == toRemove.end())
                toRemove.push_back(index);
            return;
        }
}

MWGameManager::TimedEventsDispatcher::TimedEvent*
MWGameManager::TimedEventsDispatcher::FindFirst(const void* target, const void* method) const {
    for (const auto& e : events)
        if (e->target == target && e->method == method)
            return e.get();
    return nullptr;
}

void MWGameManager::TimedEventsDispatcher::Poll(float now) {
    if (!toRemove.empty()) {
        // Highest index first: with 1 and 3 queued, erasing 3 leaves 1 in place, while erasing 1
        // first would move the other event to 2.
        std::sort(toRemove.begin(), toRemove.end(), std::greater<>());
        for (int index : toRemove)
            events.erase(events.begin() + index);
        toRemove.clear();
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::shared_ptr<TimedEvent> e = events[i]; // a callback may add events
        if (e->lastTime > now)
            continue;
        // Set before the call, so the callback can still change its own due time through the
        // argument. It counts from now, so lateness is not caught up: an event of 0.5 s due at
        // 10.0 but polled at 10.2 is next due at 10.7.
        e->lastTime = now + e->delayBetwenCalls;
        if (e->Called && (!e->hasOwner || e->owner.Live()))
            e->Called(*e);
    }
}

// The game manager.

namespace {
// The asset as a manager, or null: what dynamic_cast gives, remembered by the asset's class, since every object of one
// most-derived class holds its manager part at the same offset. A game holds a few classes of manager, and asks for
// each of them twice a frame.
IManager* AsManager(Engine::DataAsset* asset) {
    if (!asset)
        return nullptr;
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    // Marks a class that was looked up and is no manager. Zero can't serve, as it is a real
    // offset.
    constexpr std::ptrdiff_t none = PTRDIFF_MIN;
    // One list per thread, so the search and the push_back need no lock.
    thread_local std::vector<Known> known;
    const std::type_info& type = typeid(*asset);
    for (const Known& k : known)
        if (*k.type == type)
            return k.offset == none ? nullptr : reinterpret_cast<IManager*>(reinterpret_cast<char*>(asset) + k.offset);
    IManager* manager = dynamic_cast<IManager*>(asset);
    known.push_back({&type, manager ? reinterpret_cast<char*>(manager) - reinterpret_cast<char*>(asset) : none});
    return manager;
}
} // namespace

namespace {
// The count of assets destroyed when the game manager's kept parts were last forgotten: a part kept since, of an asset
// alive when it was found, stands for that asset while the count does, with no look at the object table.
struct {
    const void* owner = nullptr;
    std::uint64_t assets = 0;
} keptFor;
} // namespace

IManager* MWGameManager::ManagerAt(std::size_t i) const {
    // The record is shared by all game managers, so the count alone is not enough: parts that A
    // kept at count 5 would pass as current once B had recorded count 6. Comparing the owner makes
    // A clear its list first.
    if (const std::uint64_t assets = Engine::World::AssetsDestroyed();
        keptFor.owner != this || keptFor.assets != assets) {
        keptManagers_.clear();
        keptFor = {this, assets};
    }
    if (i < keptManagers_.size() && keptManagers_[i].manager && keptManagers_[i].asset == managers[i])
        return keptManagers_[i].manager;
    Engine::DataAsset* asset = managers[i].Get();
    IManager* manager = nullptr;
    // A matching entry gets this far only with a null manager: the asset is alive and already
    // known to be no manager, so the look-up by class is not repeated.
    if (asset && i < keptManagers_.size() && keptManagers_[i].asset == managers[i]) {
        manager = keptManagers_[i].manager;
    } else {
        manager = AsManager(asset);
        if (asset) {
            // Sized to the whole list so that both lists share an index; the slots not yet filled
            // hold a null manager and fail the quick test above.
            if (keptManagers_.size() < managers.size())
                keptManagers_.resize(managers.size());
            keptManagers_[i] = {managers[i], manager};
        }
    }
    // An asset that is gone ends here as well as one of the wrong class. Callers skip the entry
    // when they get null.
    if (!manager)
        Engine::LogError("{} is not a manager", Engine::Describe(managers[i].Get()));
    return manager;
}

void MWGameManager::WhenCreated() {
    BehaviourSingleton::WhenCreated();
    applicationEvents_ = &ApplicationEvents::Instance();
    applicationEvents_->Pause.Add<&MWGameManager::OnPause>(100, this);
    applicationEvents_->Unpause.Add<&MWGameManager::OnUnpause>(100, this);
    if (Engine::SceneObject* overlay = loadObject.Get())
        overlay->SetActive(false);
    // Decided before the flag is copied to the hooks and before SetupSharing, so both see the
    // final value. With 99 MB free sharing goes off; with 100 it stays as set, unless the device
    // is low-end.
    if (FennickUtils::IsLowEndDevice() || Engine::Device::FreeSpaceMB() <= 99) {
        Engine::LogInfo("Low disk space, disabling sharing!");
        enableSharing = false;
    }
    MWSharingHooks::sharingEnabled = enableSharing;
    // Walks backwards, since an erase shifts only the entries already checked. The test comes
    // before the decrement takes effect, so the unsigned index ends at 0 without wrapping into the
    // loop.
    for (std::size_t i = managers.size(); i-- > 0;)
        if (!managers[i]) {
            Engine::LogError("Please reselect the manager in inspector to update references!");
            managers.erase(managers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    // An entry that is no manager counts as order 0, and equal orders keep their listed places:
    // 10, no manager, 0, -5 becomes -5, no manager, 0, 10.
    std::stable_sort(managers.begin(), managers.end(), [](const auto& a, const auto& b) {
        auto* x = dynamic_cast<IManager*>(a.Get());
        auto* y = dynamic_cast<IManager*>(b.Get());
        return (x ? x->Order() : 0) < (y ? y->Order() : 0);
    });
    for (std::size_t i = 0; i < managers.size(); ++i)
        if (IManager* m = ManagerAt(i))
            m->HandleAwake();
    if (enableSharing && GameServices::sharing)
        GameServices::sharing->SetupSharing();
}

void MWGameManager::WhenStarted() {
    Engine::StartRoutine(*this, StartSequence(), "StartSequence");
}

Engine::Routine MWGameManager::StartSequence() {
    // Saved references to objects and components find their targets among the scene's identifiers.
    const auto identifiers = MWIdentifier::GetIdentifierDictionary();
    RGameObject::AssignAllGameObjects(identifiers);
    RComponent::AssignAllComponents(identifiers);
    for (std::size_t i = 0; i < managers.size(); ++i)
        if (IManager* m = ManagerAt(i))
            m->HandleStart();
    // Checked again each frame until every check holds; the game counts as not started meanwhile,
    // so pauses and resumes are ignored.
    while (!FuncExtensions::AllTrue(CanLoad))
        co_await Engine::NextFrame();
    // ApplicationUnpause returns at once unless the game has started and is paused. Both flags are
    // set first so that the first start runs as a resume, with its focus event and load.
    gameStarted_ = true;
    IsPaused = true;
    ApplicationUnpause();
}

void MWGameManager::EachFrame() {
    for (std::size_t i = 0; i < managers.size(); ++i)
        if (IManager* m = ManagerAt(i))
            m->HandleUpdate();
    eventsDispatcher.Poll(Engine::Time());
}

void MWGameManager::LateInFrame() {
    for (std::size_t i = 0; i < managers.size(); ++i)
        if (IManager* m = ManagerAt(i))
            m->HandleLateUpdate();
}

void MWGameManager::WhenDisabled() {
    for (std::size_t i = 0; i < managers.size(); ++i)
        if (IManager* m = ManagerAt(i))
            m->HandleDisable();
}

void MWGameManager::OnPause(bool&) {
    ApplicationPause();
}

void MWGameManager::OnUnpause(bool&) {
    ApplicationUnpause();
}

void MWGameManager::ApplicationPause() {
    // The app may be killed once paused: a save's commit still in flight ends first.
    if (GameServices::sharing)
        GameServices::sharing->WaitForCommit();
    // These tests follow the wait above, so a commit in flight is waited for even when the pause
    // itself is ignored. A running load refuses the pause, which keeps a half-loaded state from
    // being saved.
    if (!listenToFocusUnfocus || loadingData.IsRunning() || !gameStarted_ || IsPaused)
        return;
    // Raised before the save, so that what the handlers change can still go into it.
    unfocused.Raise(Ref<MWBehaviour>(this));
    if (Engine::SceneObject* overlay = loadObject.Get(); overlay && enableSharing)
        overlay->SetActive(true);
    if (ICameraRooms* camera = Peer<ICameraRooms>())
        camera->ShowFirstRoomNow();
    if (enableSharing && GameServices::sharing) {
        // A failed save keeps the previous one; the pause still completes, so the overlay goes at the resume.
        try {
            GameServices::sharing->Save();
        } catch (const std::exception& e) {
            Engine::LogError("The game could not be saved: {}", e.what());
        }
    }
    // Set last: the unfocused handlers and the save still read IsPaused as false.
    IsPaused = true;
}

void MWGameManager::ApplicationUnpause() {
    if (!listenToFocusUnfocus || loadingData.IsRunning() || !gameStarted_ || !IsPaused)
        return;
    focused.Raise(Ref<MWBehaviour>(this));
    // While this routine runs, the slot makes both pause and resume return early.
    loadingData.Restart(this, LoadSequence());
    IsPaused = false;
}

Engine::Routine MWGameManager::LoadSequence() {
    if (enableSharing) {
        if (Engine::SceneObject* overlay = loadObject.Get())
            overlay->SetActive(true);
        // The waits give the overlay time to be drawn before Load, which is not awaited and holds
        // up the frame it runs in.
        co_await Engine::EndOfFrame();
        co_await Engine::NextFrame();
        co_await Engine::NextFrame();
        if (GameServices::sharing)
            GameServices::sharing->Load();
        // Looked up again because the overlay may have been destroyed during the waits.
        if (Engine::SceneObject* overlay = loadObject.Get())
            overlay->SetActive(false);
    }
    // Sent after the load so that listeners see the loaded state, and sent with sharing off too.
    if (ICameraRooms* camera = Peer<ICameraRooms>())
        camera->SendRoomChangedEvent();
}

void MWGameManager::ResetGame() {
    // Handlers run while the saves and the remembered room still exist.
    onBeforeReset.Raise(Ref<MWBehaviour>(this));
    Engine::Tween::StopAll();
    if (IGiftSounds* sounds = Peer<IGiftSounds>())
        sounds->PlayGiftSound("Reset");
    // With sharing off the saves are left alone, though the last room is still forgotten.
    if (enableSharing && GameServices::sharing)
        GameServices::sharing->DeleteAllSavesOfGames();
    if (ILastRoom* save = Peer<ILastRoom>())
        save->ForgetLastRoom();
    // The reload comes last, so the scene starts again after the saves and the last room have been
    // dealt with.
    if (GameServices::reloadScene)
        if (Engine::Scene* scene = Engine::World::Current().ActiveScene())
            GameServices::reloadScene(scene->Name());
}

void MWGameManager::Reset() {
    // Does nothing when no game manager exists.
    if (Ref<MWGameManager> manager = Instance())
        manager->ResetGame();
}

} // namespace Mirrowen::Core
