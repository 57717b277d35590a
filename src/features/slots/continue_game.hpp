// At start-up, chooses the slot to play: the one the player chose last, else the most recently written one on the
// device, else every slot of the cloud account downloaded (the newest played), else a new empty slot. A child who
// never opens the slot panel plays one slot for ever without seeing any of this.
#pragma once

#include "features/behaviour.hpp"
#include "features/slots/sync_save.hpp"

namespace Mirrowen::Features {

class ContinueGameBehaviour : public Engine::Behaviour {
public:
    static constexpr const char* SlotPrefsKey = "TargetSaveSlotID";

    Ref<SaveSlotVar> _slotVariable;
    Ref<CloudSlotControllerVar> _cloudControllerVariable;
    Ref<SaveSlotControllerVar> _localControllerVariable;
    Ref<SyncSaveBehaviour> _syncBehaviour;

    Engine::Task<> ContinueGameAsync();
    std::shared_ptr<SaveSlot> TryGetPlaying() const;
    // The slot written last, compared as instants; ties keep the earlier one.
    std::shared_ptr<SaveSlot> TryGetLatestLocalSave() const;
    // Records the slot as the one to continue with.
    static void SetPlaying(const SaveSlot& slot);
    // Copies every cloud slot into a new local slot; false when none came or the cloud could not be asked (logged).
    Engine::Task<bool> DownloadCloudSavesAsync(std::shared_ptr<ICloudSlotController> cloud);

private:
    MW_REFLECTED(ContinueGameBehaviour);
    SaveSlotController* Local() const;
};

} // namespace Mirrowen::Features
