/*
 * Runs one synchronisation of a local slot with its cloud copy, and repeats it from a per-frame
 * watch. TrySync starts a run or joins the one in progress, which syncTask_ holds. The run raises
 * the savers' hook first, so that the comparison sees what they wrote, then finds or creates the
 * cloud slot and uploads, downloads or asks the player. The watch starts its runs on a timer,
 * keeps its share in ownTask_ and collects the result on a later frame.
 */
#include "features/slots/sync_save.hpp"

#include <algorithm>
#include <exception>

#include "engine/log/log.hpp"

#include "core/visibility/visibility_controller.hpp"
#include "engine/device/device.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "features/slots/change_slot.hpp"
#include "features/slots/slot_prompts.hpp"

namespace Mirrowen::Features {

using SyncStatus = SyncSaveBehaviour::SyncStatus;

namespace {

bool NetworkReachable() {
    return Engine::Device::Network() != Engine::NetworkKind::None;
}

Engine::Task<SyncStatus> Finished(SyncStatus status) {
    co_return status;
}

// Every caller gets a task of its own that ends with the shared run.
Engine::Task<SyncStatus> Share(Engine::Task<SyncStatus> run) {
    // Polls the shared run once a frame. Result() rethrows when the run failed, so every sharer
    // gets the same failure.
    while (!run.IsDone())
        co_await NextFrame();
    co_return run.Result();
}

} // namespace

void BeforeSyncHook::Raise(const Ref<SyncSaveBehaviour>&, const std::shared_ptr<SaveSlot>& slot) {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    // As they stand now: a subscriber may come or go while the others write.
    const std::vector<Entry> now = entries_;
    std::exception_ptr failure;
    for (const Entry& e : now) {
        // A subscriber called earlier in this loop may have destroyed this one after the copy was
        // made.
        Engine::Object* subscriber = e.owner.Live();
        if (!subscriber)
            continue;
        // If the first and third of three subscribers fail, the second still runs, the first
        // failure is kept for the end and the third is logged.
        try {
            e.handler(*subscriber, slot);
        } catch (const std::exception& error) {
            if (!failure)
                failure = std::current_exception();
            else
                Engine::LogError("A saver failed before the slot's synchronisation: {}", error.what());
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Entries of destroyed subscribers stay in the list until the next Raise, so they are left out
// here.
std::size_t BeforeSyncHook::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.owner); }));
}

const char* ToString(SyncStatus status) {
    switch (status) {
    case SyncStatus::NoInternet:
        return "NoInternet";
    case SyncStatus::NotAuthenticated:
        return "NotAuthenticated";
    case SyncStatus::Exception:
        return "Exception";
    case SyncStatus::AlreadySynced:
        return "AlreadySynced";
    case SyncStatus::Uploaded:
        return "Uploaded";
    case SyncStatus::Downloaded:
        return "Downloaded";
    }
    return "?";
}

std::shared_ptr<ICloudSlotController> SyncSaveBehaviour::CloudSlotController() const {
    return _slotControllerVariable ? _slotControllerVariable->Value() : nullptr;
}

Engine::Task<SyncStatus> SyncSaveBehaviour::TrySync(std::shared_ptr<SaveSlot> slot) {
    if (!NetworkReachable())
        return Finished(SyncStatus::NoInternet);
    if (!syncTask_ || syncTask_->IsDone()) {
        std::shared_ptr<ICloudSlotController> cloud = CloudSlotController();
        syncTask_ = Run(slot, cloud);
    }
    Engine::Task<SyncStatus> run = *syncTask_;
    return Share(run);
}

Engine::Task<SyncStatus> SyncSaveBehaviour::Run(std::shared_ptr<SaveSlot> slot,
                                                std::shared_ptr<ICloudSlotController> cloud) {
    Engine::LogInfo("Syncing save..");
    // A saver that fails ends the run here, failed: the slot is not sent without what it keeps.
    BeforeSync.Raise(Ref<SyncSaveBehaviour>(this), slot);
    if (!cloud) {
        Engine::LogWarning("No cloud slot controller is set: the slot stays on this device");
        co_return SyncStatus::Exception;
    }
    // A throw from the hook lies outside this block and fails the task; from here on a
    // std::exception ends as a status.
    try {
        // A slot that was never synchronised has no cloud name yet, so it gets a new GUID and
        // there is nothing to compare.
        if (!slot->WasSynced()) {
            Engine::Task<std::shared_ptr<ICloudSaveSlot>> creating = cloud->CreateSlotAsync(GenerateGUID(), {});
            std::shared_ptr<ICloudSaveSlot> created = co_await creating;
            Engine::Task<bool> move = SyncUtilities::MoveDataAsync(slot, created);
            co_return co_await move ? SyncStatus::Uploaded : SyncStatus::Exception;
        }
        Engine::Task<std::shared_ptr<ICloudSaveSlot>> finding = cloud->GetSlotAsync(slot->SyncedSlotName, {});
        std::shared_ptr<ICloudSaveSlot> found = co_await finding;
        if (found) {
            Engine::LogInfo("Syncing wit cloud save..");
            Engine::Task<SyncStatus> comparing = Compare(slot, found);
            co_return co_await comparing;
        }
        // The recorded cloud slot is gone. It is made again under the same name, so the name kept
        // in the local slot stays right.
        Engine::Task<std::shared_ptr<ICloudSaveSlot>> creating = cloud->CreateSlotAsync(slot->SyncedSlotName, {});
        std::shared_ptr<ICloudSaveSlot> again = co_await creating;
        Engine::Task<bool> move = SyncUtilities::MoveDataAsync(slot, again);
        co_return co_await move ? SyncStatus::Uploaded : SyncStatus::Exception;
    } catch (const NetworkException& e) {
        Engine::LogWarning("The slot was not synchronised: {}", e.what());
        co_return SyncStatus::NoInternet;
    } catch (const AuthenticationException& e) {
        Engine::LogWarning("The slot was not synchronised: {}", e.what());
        co_return SyncStatus::NotAuthenticated;
    } catch (const Engine::TaskCancelled& e) {
        Engine::LogWarning("The slot was not synchronised: {}", e.what());
        co_return SyncStatus::Exception;
    } catch (const std::exception& e) {
        Engine::LogError("The slot was not synchronised: {}", e.what());
        co_return SyncStatus::Exception;
    }
}

// Say the recorded tag is A. With the cloud still at A, a dirty slot is uploaded and a clean one
// left alone. With the cloud at B, a clean slot is overwritten and a dirty one goes to the player.
Engine::Task<SyncStatus> SyncSaveBehaviour::Compare(std::shared_ptr<SaveSlot> slot,
                                                    std::shared_ptr<ICloudSaveSlot> cloud) {
    const bool tagsEqual = slot->LastSynchronizedChangeTag == cloud->ChangeTag();
    if (tagsEqual && slot->IsDirty) {
        Engine::Task<bool> move = SyncUtilities::MoveDataAsync(slot, cloud);
        co_return co_await move ? SyncStatus::Uploaded : SyncStatus::Exception;
    }
    if (tagsEqual) {
        Engine::LogInfo("Already in sync.");
        co_return SyncStatus::AlreadySynced;
    }
    if (slot->IsDirty) {
        Engine::Task<bool> asking = AskPlayer(slot, cloud);
        const bool keepLocal = co_await asking;
        if (keepLocal) {
            Engine::Task<bool> move = SyncUtilities::MoveDataAsync(slot, cloud);
            co_return co_await move ? SyncStatus::Uploaded : SyncStatus::Exception;
        }
    }
    slot->CopyFrom(*cloud);
    co_return SyncStatus::Downloaded;
}

// A throw from here, for a missing panel or a cancelled question, comes before either copy is
// written, and Run turns it into the Exception status.
Engine::Task<bool> SyncSaveBehaviour::AskPlayer(std::shared_ptr<SaveSlot> slot, std::shared_ptr<ICloudSaveSlot> cloud) {
    if (!_reconciliationPanel)
        throw std::runtime_error("the slot changed here and on the cloud, and there is no panel to ask with");
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(*_reconciliationPanel);
    made->SetName(_reconciliationPanel->Name());
    Ref<Engine::SceneObject> instance(made);
    Ref<ReconciliationPanel> panel = made->GetInChildren<ReconciliationPanel>(true);
    bool keepLocal = false;
    try {
        if (!panel)
            throw std::runtime_error("the reconciliation template has no panel");
        Engine::Task<bool> showing = panel->ShowAsync(slot, cloud);
        keepLocal = co_await showing;
    } catch (...) {
        // The instance may have been destroyed elsewhere while the question was open.
        if (instance)
            Engine::Destroy(*instance);
        throw;
    }
    if (instance)
        Engine::Destroy(*instance);
    co_return keepLocal;
}

namespace SyncUtilities {

Engine::Task<bool> MoveDataAsync(std::shared_ptr<SaveSlot> local, std::shared_ptr<ICloudSaveSlot> cloud) {
    local->CopyTo(*cloud);
    // Date and tag are taken before the upload, to see afterwards whether they changed. The change
    // count is read with no suspension since CopyTo, so it belongs to the data being sent: 7 here
    // and 8 after the upload means that something was written too late to go along.
    const SlotDate date = cloud->ModificationDate();
    const std::string tag = cloud->ChangeTag();
    const std::uint64_t changes = local->Changes();
    Engine::Task<bool> upload = cloud->SaveDataAsync();
    const bool done = co_await upload;
    if (!done) {
        Engine::LogError("The upload of the slot was not done; it stays marked as changed");
        co_return false;
    }
    if (cloud->ModificationDate() == date || cloud->ChangeTag() == tag)
        Engine::LogError("Something is wrong!");
    local->SetSynced(*cloud);
    if (local->Changes() != changes) {
        // Written while the upload ran: the cloud lacks it, so it goes next time.
        local->IsDirty = true;
        local->SaveStoredSlotData(SlotDate::NowLocal());
    }
    co_return true;
}

std::vector<std::shared_ptr<SaveSlot>> GetDeletedSlots(const std::vector<std::shared_ptr<SaveSlot>>& local,
                                                       const CloudSlots& cloud) {
    std::vector<std::shared_ptr<SaveSlot>> gone;
    // A slot that was never synchronised is missing from the cloud by nature, so it does not count
    // as deleted.
    for (const auto& slot : local)
        if (slot->WasSynced() && !GetCloudSync(cloud, slot->SyncedSlotName))
            gone.push_back(slot);
    return gone;
}

std::shared_ptr<ICloudSaveSlot> GetCloudSync(const CloudSlots& cloud, std::string_view name) {
    for (const auto& slot : cloud)
        if (slot->SlotName() == name)
            return slot;
    return nullptr;
}

} // namespace SyncUtilities

void SyncLocalChangesBehaviour::SyncNow() {
    // A negative timer gets past the delay test in EachFrame. The slot must still be dirty, the
    // network reachable and no other run under way.
    timer_ = -1;
    EachFrame();
}

void SyncLocalChangesBehaviour::EachFrame() {
    if (ownTask_ && ownTask_->IsDone()) {
        // The task fails only when the run threw, as it does for a failed saver. A status such as
        // NoInternet counts as finished and waits the normal delay. Result() is called here for
        // its exception, to log the text.
        if (ownTask_->IsFailed()) {
            try {
                ownTask_->Result();
            } catch (const std::exception& e) {
                Engine::LogError("The slot's synchronisation failed: {}", e.what());
            }
            timer_ = _errorDelay;
        } else {
            if (ownTask_->Result() == SyncStatus::Downloaded && _changeSlotLogic && _slotVariable &&
                _slotVariable->Value()) {
                if (_syncIndicator)
                    progress_ = _syncIndicator->GetShowHandle();
                _changeSlotLogic->ChangeSlotAsync(_slotVariable->Value());
            }
            timer_ = _syncDelay;
        }
        ownTask_.reset();
    }
    if (!_slotVariable || !_slotVariable->Value() || !_syncBehaviour)
        return;
    // With a delay of 5 and frames of 0.1 seconds, the checks below come up after about 50 frames.
    // Unscaled time keeps this going while the game's time is slowed or stopped.
    if (timer_ > 0) {
        timer_ -= Engine::Now().unscaledDeltaTime;
        return;
    }
    // Rearmed before the tests, so a clean slot or a lost network is looked at again after a full
    // delay, not on every frame.
    timer_ = _syncDelay;
    if (!NetworkReachable() || !_slotVariable->Value()->IsDirty)
        return;
    // A run started elsewhere is left to its caller. Joining it would bring its result here as
    // well, and a download would be acted on by the watch too.
    if (_syncBehaviour->IsSyncing())
        return;
    ownTask_ = _syncBehaviour->TrySync(_slotVariable->Value());
}

// Cuts short the long wait after a failure when the player comes back: with the default delays, 22
// seconds left become 5, while 3 stay 3.
void SyncLocalChangesBehaviour::WhenFocused(bool focused) {
    if (focused && timer_ > _syncDelay)
        timer_ = _syncDelay;
}

MW_COMPONENT(SyncSaveBehaviour, Engine::DataAsset, _slotControllerVariable, _reconciliationPanel);
MW_COMPONENT(SyncLocalChangesBehaviour, MWBehaviour, _slotVariable, _syncBehaviour, _syncDelay, _errorDelay,
             _changeSlotLogic, _syncIndicator);

} // namespace Mirrowen::Features
