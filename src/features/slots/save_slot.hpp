// A save slot: one player's saved progress, a folder of the device that holds one file per saved key
// ("<key>.data", exactly the bytes stored) and its description ("SlotData.json": the cloud slot it was last
// synchronised with, that slot's change tag then, whether it holds changes not uploaded yet, and when it was last
// written). Every file is written beside its place and then put there whole, so a crash leaves the old or the new
// file and never a torn one. A key is one plain file-name word; any other is refused before anything is written.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "features/slots/cloud_slot.hpp"

namespace Mirrowen::FileInterface {
class IFileInterface;
}

namespace Mirrowen::Features {

// A key, slot id or slot name that may become a file name: letters, digits, '.', '-' and '_', not only dots, at
// most 128 characters.
bool IsPlainSlotWord(std::string_view word);

// A key or name that is not one plain word.
class BadSlotKey : public std::invalid_argument {
public:
    explicit BadSlotKey(std::string_view key);
};

// The description file's record.
struct StoredSlotData {
    std::string SlotName;
    std::string LastSynchronizedChangeTag;
    bool IsDirty = false;
    std::int64_t LastWriteBinary = 0;

    std::string ToJson() const;
    // Members missing keep their defaults; text that is no JSON object throws.
    static StoredSlotData FromJson(std::string_view text);
    // What can be told from a description that does not read (cut short, say): each member that stands whole in the
    // text, with nothing torn after it; the others keep their defaults.
    static StoredSlotData Salvage(std::string_view text);
};

class SaveSlot {
public:
    static constexpr const char* DataExtension = ".data";
    static constexpr const char* SlotDataFileName = "SlotData.json";

    SaveSlot(std::shared_ptr<FileInterface::IFileInterface> files, std::string directory, std::string slotId);

    std::string SlotId;
    std::string SyncedSlotName;
    std::string LastSynchronizedChangeTag;
    bool IsDirty = false;
    SlotDate LastWrite;

    const std::string& Directory() const { return directory_; }
    bool WasSynced() const { return !SyncedSlotName.empty(); }

    std::optional<std::string> TryGet(const std::string& key) const;
    // Stores the bytes; equal bytes already stored write nothing and change nothing. With dirty set, the slot is
    // marked as changed and its description written with the current time. A slot without a description gets one
    // before its first data file, so that no folder holds data that the listing would not find.
    void Set(const std::string& key, const std::string& bytes, bool dirty);
    // False when there was nothing to delete.
    bool Delete(const std::string& key, bool dirty);
    SlotData LoadAll() const;
    // A file of the slot's folder that is no key: what this device keeps of the player beside their progress (their
    // rooms while another plays), never sent to the cloud. The name is a plain word, neither a key's file nor the
    // description; the write is whole, and a slot without a description gets one first.
    std::optional<std::string> TryGetLocalFile(const std::string& name) const;
    void SetLocalFile(const std::string& name, const std::string& bytes);
    // Deletes every data file and marks the slot changed; a slot never written stays as it is.
    void Reset();
    void SaveStoredSlotData(SlotDate lastWrite);
    // Records a synchronisation with the cloud slot: its name and tag, clean, its date as the last write.
    void SetSynced(const ICloudSaveSlot& cloud);
    // Replaces the slot's data by the cloud slot's. Every cloud key is checked first: one that is not a plain word
    // fails the copy before anything is written.
    void CopyFrom(const ICloudSaveSlot& cloud);
    // Stages the slot's data on the cloud slot, and the removal of keys the slot lacks.
    void CopyTo(ICloudSaveSlot& cloud) const;

    FileInterface::IFileInterface& Files() const { return *files_; }
    // Keeps the key's damaged file, or a folder in its place, aside as "<key>.data.bad" and logs why; false (logged)
    // when it could not be moved.
    bool KeepAside(const std::string& key, std::string_view why);
    // A folder stands where the key's file should be.
    bool FolderAt(const std::string& key) const;

    // Counts the changes that marked the slot dirty, so that one written while an upload ran is seen.
    std::uint64_t Changes() const { return changes_; }

private:
    std::string PathOf(const std::string& key) const;
    std::string LocalPathOf(const std::string& name) const;
    void EnsureFolder() const;
    // The folder, with its description when it has none yet.
    void EnsureDescribedFolder();

    std::shared_ptr<FileInterface::IFileInterface> files_;
    std::string directory_;
    std::uint64_t changes_ = 0;
};

// The record as compact JSON under the key, marking the slot changed (unless the same bytes are there).
void SetJson(SaveSlot& slot, const std::string& key, const nlohmann::ordered_json& record);
// The record stored under the key; none when the key is missing, or when what is stored is not JSON (logged), so
// that a damaged record reads as a missing one.
std::optional<nlohmann::json> TryGetJson(const SaveSlot& slot, const std::string& key);
// The same, from a slot's data as a map.
std::optional<nlohmann::json> TryGetJson(const SlotData& data, const std::string& key);

bool ByteArrayCompare(std::string_view a, std::string_view b);

} // namespace Mirrowen::Features
