// Keeps a local slot and its cloud copy equal. Two facts decide: whether the slot changed since its last
// synchronisation (its dirty mark) and whether the cloud copy did (its change tag differs from the one recorded).
// One side changed: it is copied over the other; both changed: the player chooses on the reconciliation panel.
// Server failures never escape: they become a status. At most one synchronisation runs at a time, and a call made
// during one shares it.
#pragma once

#include <iterator>
#include <optional>
#include <vector>

#include "core/handles/ref_counter.hpp"
#include "engine/scene/data_asset.hpp"
#include "features/behaviour.hpp"
#include "features/slots/slot_controller.hpp"

namespace Mirrowen::Core {
class RefCountedVisibilityControl;
}

namespace Mirrowen::Features {

class ChangeSlotLogic;
class SyncSaveBehaviour;

// The hook raised at the start of every run, where the savers write what they keep outside the slot into it. Unlike
// an engine event, whose handlers' failures are only logged, a subscriber that fails here fails the run: what it
// keeps was not written, and the slot must not go to the cloud without it. Every subscriber still runs; the first
// failure is thrown once all have run, later ones are logged. A subscriber that is destroyed is dropped by itself,
// and subscribers are never copied with the asset.
class BeforeSyncHook {
public:
    BeforeSyncHook() = default;
    BeforeSyncHook(const BeforeSyncHook&) {}
    BeforeSyncHook& operator=(const BeforeSyncHook&) { return *this; }

    template <auto Method, class C>
    void Add(C* self) {
        entries_.push_back({Engine::RefBase(self), &Thunk<Method, C>});
    }
    template <auto Method, class C>
    void Remove(C* self) {
        const Engine::RefBase owner(self);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->owner == owner && it->handler == &Thunk<Method, C>) {
                entries_.erase(std::next(it).base());
                return;
            }
    }
    void Raise(const Ref<SyncSaveBehaviour>& sender, const std::shared_ptr<SaveSlot>& slot);
    std::size_t Count() const;

private:
    using Handler = void (*)(Engine::Object&, const std::shared_ptr<SaveSlot>&);
    template <auto Method, class C>
    static void Thunk(Engine::Object& subscriber, const std::shared_ptr<SaveSlot>& slot) {
        (static_cast<C&>(subscriber).*Method)(slot);
    }
    struct Entry {
        Engine::RefBase owner;
        Handler handler;
    };
    std::vector<Entry> entries_;
};

class SyncSaveBehaviour : public Engine::DataAsset {
public:
    enum class SyncStatus : std::uint8_t {
        NoInternet = 0,
        NotAuthenticated = 1,
        Exception = 2,
        AlreadySynced = 3,
        Uploaded = 4,
        Downloaded = 5
    };

    Ref<CloudSlotControllerVar> _slotControllerVariable;
    Ref<Engine::SceneObject> _reconciliationPanel; // the template, with a ReconciliationPanel on its root

    // Raised at the start of every run: savers write what they keep outside the slot into it. A subscriber's
    // failure fails the run's task, and the watch then waits its error delay.
    BeforeSyncHook BeforeSync;

    std::shared_ptr<ICloudSlotController> CloudSlotController() const;
    bool IsSyncing() const { return syncTask_ && !syncTask_->IsDone(); }
    Engine::Task<SyncStatus> TrySync(std::shared_ptr<SaveSlot> slot);

private:
    MW_REFLECTED(SyncSaveBehaviour);
    Engine::Task<SyncStatus> Run(std::shared_ptr<SaveSlot> slot, std::shared_ptr<ICloudSlotController> cloud);
    Engine::Task<SyncStatus> Compare(std::shared_ptr<SaveSlot> slot, std::shared_ptr<ICloudSaveSlot> cloud);
    Engine::Task<bool> AskPlayer(std::shared_ptr<SaveSlot> slot, std::shared_ptr<ICloudSaveSlot> cloud);
    std::optional<Engine::Task<SyncStatus>> syncTask_;
};

const char* ToString(SyncSaveBehaviour::SyncStatus status);

namespace SyncUtilities {
// Uploads the local data into the cloud slot and records the synchronisation; true when the upload was done.
// Changes written to the slot while the upload ran keep it dirty, so they go next time.
Engine::Task<bool> MoveDataAsync(std::shared_ptr<SaveSlot> local, std::shared_ptr<ICloudSaveSlot> cloud);
// The local slots, in order, that were synchronised once and whose cloud slot is gone.
std::vector<std::shared_ptr<SaveSlot>> GetDeletedSlots(const std::vector<std::shared_ptr<SaveSlot>>& local,
                                                       const CloudSlots& cloud);
std::shared_ptr<ICloudSaveSlot> GetCloudSync(const CloudSlots& cloud, std::string_view name);
} // namespace SyncUtilities

// The per-scene watch: while the slot being played is dirty, synchronises it every few seconds, and reloads the
// game after a download.
class SyncLocalChangesBehaviour : public MWBehaviour {
public:
    Ref<SaveSlotVar> _slotVariable;
    Ref<SyncSaveBehaviour> _syncBehaviour;
    float _syncDelay = 5;
    float _errorDelay = 30;
    Ref<ChangeSlotLogic> _changeSlotLogic;
    Ref<Core::RefCountedVisibilityControl> _syncIndicator;

    void SyncNow();
    float Timer() const { return timer_; }

protected:
    void EachFrame() override;
    void WhenFocused(bool focused) override;

private:
    MW_REFLECTED(SyncLocalChangesBehaviour);
    float timer_ = 0;
    std::optional<Engine::Task<SyncSaveBehaviour::SyncStatus>> ownTask_;
    Core::RefCounter::Handle progress_;
};

} // namespace Mirrowen::Features
