// The local slots of the device: one controller lists, creates and deletes the slot folders below "LocalSaves".
// Three shared variables, data assets that the scenes name, hold the slot being played, the local controller and
// the cloud controller (none when no cloud login was made).
#pragma once

#include <memory>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/scene/data_asset.hpp"
#include "features/behaviour.hpp"
#include "features/slots/save_slot.hpp"

namespace Mirrowen::Features {

class SaveSlotController {
public:
    static constexpr const char* SaveDirectoryName = "LocalSaves";

    SaveSlotController(std::shared_ptr<FileInterface::IFileInterface> files, std::string saveDirectory);

    // The slots, read from disk on first use, oldest first. A slot whose description is missing, does not read or is
    // a folder, but that holds records, is listed all the same: the damaged description is kept aside as
    // "SlotData.json.bad", logged, and written again from what the slot holds (its last write is its newest record,
    // and it counts as changed). A folder that holds no record is left out.
    const std::vector<std::shared_ptr<SaveSlot>>& GetSlots();
    std::shared_ptr<SaveSlot> TryGetSlot(std::string_view slotId);
    // A new slot; its folder is made by its first write.
    std::shared_ptr<SaveSlot> CreateNew();
    // The same under an id given (the family's player's, who plays in another app); the listed slot of that id
    // when there is one.
    std::shared_ptr<SaveSlot> TakeOrCreate(const std::string& slotId);
    // True when the slot was listed and its folder deleted.
    bool Delete(const std::shared_ptr<SaveSlot>& slot);

    const std::string& SaveDirectory() const { return saveDirectory_; }

private:
    void Fill();
    // The slot of a folder whose description is damaged, made again from its records; none when it holds none.
    std::shared_ptr<SaveSlot> Rebuild(const std::string& id, const std::string& why, const std::string& damaged);

    std::shared_ptr<FileInterface::IFileInterface> files_;
    std::string saveDirectory_;
    std::vector<std::shared_ptr<SaveSlot>> slots_;
    bool filled_ = false;
};

// A new slot identifier: a random UUID as 32 upper-case hexadecimal digits.
std::string GenerateGUID();

// A variable shared through a data asset: the value lasts for the run and is never stored.
template <class T, class Self>
class ScriptableVar : public Engine::DataAsset {
public:
    Engine::Event<Ref<Self>> ValueChanged;
    const std::shared_ptr<T>& Value() const { return value_; }
    void SetValue(std::shared_ptr<T> value) {
        if (value == value_)
            return;
        value_ = std::move(value);
        ValueChanged.Raise(Ref<Self>(static_cast<Self*>(this)));
    }

private:
    std::shared_ptr<T> value_;
};

class SaveSlotVar : public ScriptableVar<SaveSlot, SaveSlotVar> {};
class SaveSlotControllerVar : public ScriptableVar<SaveSlotController, SaveSlotControllerVar> {};
class CloudSlotControllerVar : public ScriptableVar<ICloudSlotController, CloudSlotControllerVar> {};

// Made in the boot scene: the local controller over "LocalSaves" of the persistent folder, made when missing.
class AssignSlotControllersBehaviour : public Engine::Behaviour {
public:
    Ref<SaveSlotControllerVar> _saveSlotControllerVar;

protected:
    void WhenCreated() override;
};

} // namespace Mirrowen::Features
