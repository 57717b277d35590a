// Changing the slot being played, and reloading it after newer data came from the cloud, by loading the game scene
// anew: its savers then start again from the slot.
#pragma once

#include "engine/scene/data_asset.hpp"
#include "features/behaviour.hpp"
#include "features/slots/slot_controller.hpp"

namespace Mirrowen::Features {

class ChangeSlotLogic : public Engine::DataAsset {
public:
    virtual Engine::Task<> ChangeSlotAsync(std::shared_ptr<SaveSlot> slot) = 0;

private:
    MW_REFLECTED(ChangeSlotLogic);
};

class ReloadSceneChangeSlot : public ChangeSlotLogic {
public:
    Ref<SaveSlotVar> _saveSlotVar;
    std::string _sceneName; // empty: the scene being played

    // Another slot: the rooms are saved and kept whole in the slot left (with its room and where the characters
    // stand), the slot is recorded as the one to continue with, and the rooms it kept are put in place, or, for a
    // slot that kept none, the room saves are deleted so that its rooms start fresh; the same commit records it as
    // the family's player, whom the family's other apps follow. Its revealed gifts come next, in a commit of their
    // own, and a change cut short between the two is finished or undone by the next start. The same slot saves its
    // rooms.
    // Then the scene loads and the slot becomes the current one. When the rooms cannot be kept, the change fails
    // before anything else happens. The save is made while playing and awaited across frames, and the reads and writes
    // of the slots' files and of the rooms run on the commit's thread, so no frame of the change touches the storage.
    Engine::Task<> ChangeSlotAsync(std::shared_ptr<SaveSlot> slot) override;

private:
    MW_REFLECTED(ReloadSceneChangeSlot);
    // A save while playing, awaited across frames; a failure of it is thrown.
    static Engine::Task<> SaveRooms();
    static void KeepRooms(SaveSlot& leaving);
    static void BringRooms(const SaveSlot& entering);
};

} // namespace Mirrowen::Features
