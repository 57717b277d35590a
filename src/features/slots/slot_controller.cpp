#include "features/slots/slot_controller.hpp"
#include "engine/log/log.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>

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

namespace {

// The records the game writes without marking the slot changed: a folder that holds only these was never played
// as a slot of its own (earlier builds left such folders without a description at every start).
bool WrittenUnmarked(const std::filesystem::path& record) {
    const std::string name = record.stem().string();
    return name == "ObjectsState" || name == "RoomState";
}

// The newest write among the slot's records, on this device's clock; none when it holds no record (with marked, no
// record that was written marking the slot changed).
std::optional<SlotDate> NewestRecord(const std::string& folder, bool marked = false) {
    std::optional<SlotDate> newest;
    bool anyMarked = false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != SaveSlot::DataExtension)
            continue;
        anyMarked = anyMarked || !WrittenUnmarked(entry.path());
        const auto written = std::filesystem::last_write_time(entry.path(), ec);
        if (ec)
            continue;
        const auto since = std::chrono::file_clock::to_sys(written).time_since_epoch();
        SlotDate date = SlotDate::NowLocal();
        // Ticks of 100 ns since 0001-01-01 UTC: the Unix epoch lies 621355968000000000 ticks after it.
        date.utcTicks =
            621355968000000000LL + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
        if (!newest || date > *newest)
            newest = date;
    }
    if (marked && !anyMarked)
        return std::nullopt;
    return newest;
}

} // namespace

std::shared_ptr<SaveSlot> SaveSlotController::Rebuild(const std::string& id, const std::string& why,
                                                      const std::string& damaged) {
    const std::string folder = saveDirectory_ + "/" + id;
    const std::string description = folder + "/" + SaveSlot::SlotDataFileName;
    const std::optional<SlotDate> newest = NewestRecord(folder);
    if (!newest) {
        Engine::LogError("The save slot {} is left out: its description {}, and it holds no record", id, why);
        return nullptr;
    }
    // The cloud slot and its tag when the damaged text still names them whole; marked changed, so that no listing
    // takes it for a clean copy and deletes it, and the next synchronisation compares it with the cloud.
    const StoredSlotData salvaged = StoredSlotData::Salvage(damaged);
    auto slot = std::make_shared<SaveSlot>(files_, folder, id);
    slot->SyncedSlotName = salvaged.SlotName;
    slot->LastSynchronizedChangeTag = salvaged.LastSynchronizedChangeTag;
    slot->IsDirty = true;
    try {
        if (files_->FileExists(description) || files_->DirectoryExists(description))
            FI::KeepAside(*files_, description, why);
        else
            Engine::LogError("The description of the save slot {} {}", id, why);
        Engine::LogInfo("The save slot {} is listed, its description made again from its records", id);
        slot->SaveStoredSlotData(*newest);
    } catch (const std::exception& e) {
        // The slot is still played and listed; its description is written again with its next change.
        slot->LastWrite = *newest;
        Engine::LogError("The description of the save slot {} could not be written again: {}", id, e.what());
    }
    return slot;
}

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
            if (!IsPlainSlotWord(id))
                continue;
            std::shared_ptr<SaveSlot> slot;
            if (files_->DirectoryExists(description)) {
                slot = Rebuild(id, "is a folder", {});
            } else if (!files_->FileExists(description)) {
                // A slot made but never changed holds nothing of a player; one that holds their records lost its
                // description.
                if (NewestRecord(saveDirectory_ + "/" + id, true))
                    slot = Rebuild(id, "is missing", {});
            } else {
                const std::string text = FI::ReadAllText(*files_, description);
                try {
                    const StoredSlotData stored = StoredSlotData::FromJson(text);
                    slot = std::make_shared<SaveSlot>(files_, saveDirectory_ + "/" + id, id);
                    slot->SyncedSlotName = stored.SlotName;
                    slot->LastSynchronizedChangeTag = stored.LastSynchronizedChangeTag;
                    slot->IsDirty = stored.IsDirty;
                    slot->LastWrite = SlotDate::FromBinary(stored.LastWriteBinary);
                } catch (const std::exception& e) {
                    slot = Rebuild(id, std::string("does not read (") + e.what() + ")", text);
                }
            }
            if (slot)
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
    return TakeOrCreate(GenerateGUID());
}

std::shared_ptr<SaveSlot> SaveSlotController::TakeOrCreate(const std::string& id) {
    if (std::shared_ptr<SaveSlot> slot = TryGetSlot(id))
        return slot;
    if (!IsPlainSlotWord(id))
        throw BadSlotKey(id);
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
