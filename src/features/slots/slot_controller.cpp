#include "features/slots/slot_controller.hpp"
#include "engine/log/log.hpp"

#include <algorithm>
#include <cctype>

#include "engine/device/files.hpp"
#include "engine/device/uuid.hpp"
#include "engine/reflect/register.hpp"
#include "storage/file_interface.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::Features {

namespace FI = FileInterface;

SaveSlotController::SaveSlotController(std::shared_ptr<FI::IFileInterface> files, std::string saveDirectory)
    : files_(std::move(files)), saveDirectory_(std::move(saveDirectory)) {}

void SaveSlotController::Fill() {
    if (filled_)
        return;
    filled_ = true;
    slots_.clear();
    for (const std::string& folder :
         files_->GetDirectories(saveDirectory_, std::nullopt, FI::SearchOption::TopDirectoryOnly)) {
        const std::string id = folder.substr(folder.find_last_of('/') + 1);
        const std::string description = folder + "/" + SaveSlot::SlotDataFileName;
        try {
            if (!IsPlainSlotWord(id) || !files_->FileExists(description))
                continue;
            const StoredSlotData stored = StoredSlotData::FromJson(FI::ReadAllText(*files_, description));
            auto slot = std::make_shared<SaveSlot>(files_, saveDirectory_ + "/" + id, id);
            slot->SyncedSlotName = stored.SlotName;
            slot->LastSynchronizedChangeTag = stored.LastSynchronizedChangeTag;
            slot->IsDirty = stored.IsDirty;
            slot->LastWrite = SlotDate::FromBinary(stored.LastWriteBinary);
            slots_.push_back(std::move(slot));
        } catch (const std::exception& e) {
            Engine::LogError("The save slot {} is left out: its description cannot be read ({})", id, e.what());
        }
    }
    // Oldest first, whatever order the folders came in, so that the players are always listed alike.
    std::stable_sort(slots_.begin(), slots_.end(), [](const auto& a, const auto& b) {
        return a->LastWrite != b->LastWrite ? a->LastWrite < b->LastWrite : a->SlotId < b->SlotId;
    });
}

const std::vector<std::shared_ptr<SaveSlot>>& SaveSlotController::GetSlots() {
    Fill();
    return slots_;
}

std::shared_ptr<SaveSlot> SaveSlotController::TryGetSlot(std::string_view slotId) {
    Fill();
    for (const auto& slot : slots_)
        if (slot->SlotId == slotId)
            return slot;
    return nullptr;
}

std::shared_ptr<SaveSlot> SaveSlotController::CreateNew() {
    Fill();
    const std::string id = GenerateGUID();
    auto slot = std::make_shared<SaveSlot>(files_, saveDirectory_ + "/" + id, id);
    slots_.push_back(slot);
    return slot;
}

bool SaveSlotController::Delete(const std::shared_ptr<SaveSlot>& slot) {
    Fill();
    const auto it = std::find(slots_.begin(), slots_.end(), slot);
    if (it == slots_.end())
        return false;
    slots_.erase(it);
    if (!files_->DirectoryExists(slot->Directory()))
        return false;
    files_->DeleteDirectory(slot->Directory());
    return true;
}

std::string GenerateGUID() {
    std::string id = Engine::Uuid::New().ToString(false);
    for (char& c : id)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

void AssignSlotControllersBehaviour::WhenCreated() {
    try {
        const std::string root = Engine::Folders::Persistent().string();
        auto files = std::make_shared<FI::SimpleFileInterface>(root);
        const std::string folder = root + "/" + SaveSlotController::SaveDirectoryName;
        if (!files->DirectoryExists(folder))
            files->CreateDirectory(folder);
        if (_saveSlotControllerVar)
            _saveSlotControllerVar->SetValue(std::make_shared<SaveSlotController>(files, folder));
    } catch (const std::exception& e) {
        Engine::LogError("The save slots cannot be kept on this device: {}", e.what());
    }
}

MW_COMPONENT(SaveSlotVar, Engine::DataAsset);
MW_COMPONENT(SaveSlotControllerVar, Engine::DataAsset);
MW_COMPONENT(CloudSlotControllerVar, Engine::DataAsset);
MW_COMPONENT(AssignSlotControllersBehaviour, Engine::Behaviour, _saveSlotControllerVar);

} // namespace Mirrowen::Features
