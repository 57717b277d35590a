/*
 * Checks, reads and writes the files of one slot's folder, and moves its data to and from a cloud
 * slot. Keys pass the plain-word test before they become a path, so no key can name a file outside
 * the folder. Writes marked dirty raise the change count and rewrite the description from the
 * slot's public members, so those members must be set before the description is saved. Copying
 * from the cloud goes through the same write and delete steps and ends by recording the
 * synchronisation, while copying to the cloud leaves the slot's own state alone.
 */
#include "features/slots/save_slot.hpp"

#include <set>

#include "engine/log/log.hpp"
#include "engine/reflect/json_depth.hpp"
#include "storage/file_interface.hpp"
#include "storage/file_interface_extensions.hpp"

namespace Mirrowen::Features {

namespace FI = FileInterface;

bool IsPlainSlotWord(std::string_view word) {
    // The search for a character other than '.' refuses "." and "..", which would name a folder;
    // "a.b" passes.
    if (word.empty() || word.size() > 128 || word.find_first_not_of('.') == std::string_view::npos)
        return false;
    // Taken as unsigned char because std::isalnum is undefined for negative values, which bytes
    // above 127 may have as plain char.
    for (const unsigned char c : word)
        if (!(std::isalnum(c) || c == '.' || c == '-' || c == '_'))
            return false;
    return true;
}

BadSlotKey::BadSlotKey(std::string_view key)
    : std::invalid_argument("a slot key is one plain word, not \"" + std::string(key.substr(0, 64)) + "\"") {}

std::string StoredSlotData::ToJson() const {
    nlohmann::ordered_json j;
    j["SlotName"] = SlotName;
    j["LastSynchronizedChangeTag"] = LastSynchronizedChangeTag;
    j["IsDirty"] = IsDirty;
    j["LastWriteBinary"] = LastWriteBinary;
    return j.dump(2);
}

// A member of the wrong type counts as missing: "IsDirty": 1 leaves false, since 1 is no boolean.
StoredSlotData StoredSlotData::FromJson(std::string_view text) {
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object())
        throw std::runtime_error("a slot description is one JSON object");
    StoredSlotData d;
    if (auto it = j.find("SlotName"); it != j.end() && it->is_string())
        d.SlotName = it->get<std::string>();
    if (auto it = j.find("LastSynchronizedChangeTag"); it != j.end() && it->is_string())
        d.LastSynchronizedChangeTag = it->get<std::string>();
    if (auto it = j.find("IsDirty"); it != j.end() && it->is_boolean())
        d.IsDirty = it->get<bool>();
    if (auto it = j.find("LastWriteBinary"); it != j.end() && it->is_number_integer())
        d.LastWriteBinary = it->get<std::int64_t>();
    return d;
}

namespace {

// The text of "member": "..." when it stands whole, closed and followed by ',' or '}'.
std::optional<std::string> SalvageText(std::string_view text, std::string_view member) {
    // The quotes are part of the search, so a longer member name that merely contains this one
    // does not match.
    const std::string key = "\"" + std::string(member) + "\"";
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::size_t i = text.find_first_not_of(" \t\r\n", at + key.size());
    if (i == std::string_view::npos || text[i] != ':')
        return std::nullopt;
    i = text.find_first_not_of(" \t\r\n", i + 1);
    if (i == std::string_view::npos || text[i] != '"')
        return std::nullopt;
    // Escapes are not decoded: the value ends at the first quote, and one holding a backslash
    // fails the plain-word test below.
    const std::size_t end = text.find('"', i + 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view value = text.substr(i + 1, end - i - 1);
    // Text cut right after the closing quote gives none. From {"SlotName": "A1", "LastSy the name
    // A1 is taken, because a comma follows it, and the tag is not found.
    const std::size_t after = text.find_first_not_of(" \t\r\n", end + 1);
    if (after == std::string_view::npos || (text[after] != ',' && text[after] != '}'))
        return std::nullopt;
    // Names and tags are plain words; anything else in them is damage.
    if (!value.empty() && !IsPlainSlotWord(value))
        return std::nullopt;
    return std::string(value);
}

} // namespace

// The changed mark and the date are not salvaged; Rebuild in the slot controller marks the slot
// changed and takes the date from the newest record.
StoredSlotData StoredSlotData::Salvage(std::string_view text) {
    StoredSlotData d;
    if (auto name = SalvageText(text, "SlotName"))
        d.SlotName = *name;
    if (auto tag = SalvageText(text, "LastSynchronizedChangeTag"))
        d.LastSynchronizedChangeTag = *tag;
    return d;
}

// Touches no file: the folder appears with the first write. The current time stands as the last
// write until a description is read or saved.
SaveSlot::SaveSlot(std::shared_ptr<FI::IFileInterface> files, std::string directory, std::string slotId)
    : SlotId(std::move(slotId)),
      LastWrite(SlotDate::NowLocal()),
      files_(std::move(files)),
      directory_(std::move(directory)) {}

std::string SaveSlot::PathOf(const std::string& key) const {
    if (!IsPlainSlotWord(key))
        throw BadSlotKey(key);
    return directory_ + "/" + key + DataExtension;
}

void SaveSlot::EnsureFolder() const {
    if (!files_->DirectoryExists(directory_))
        files_->CreateDirectory(directory_);
}

std::optional<std::string> SaveSlot::TryGet(const std::string& key) const {
    const std::string path = PathOf(key);
    if (!files_->FileExists(path))
        return std::nullopt;
    return FI::ReadAllText(*files_, path);
}

void SaveSlot::EnsureDescribedFolder() {
    // Passing the present LastWrite keeps the slot's date, so making the description does not
    // count as a new change.
    EnsureFolder();
    // Never data without its description first: a folder without one is not listed, and what it holds is lost.
    if (!files_->FileExists(directory_ + "/" + SlotDataFileName))
        SaveStoredSlotData(LastWrite);
}

std::string SaveSlot::LocalPathOf(const std::string& name) const {
    // A name ending in ".data" would be picked up by LoadAll as a key, and so be uploaded by
    // CopyTo and deleted by Reset.
    if (!IsPlainSlotWord(name) || name.ends_with(DataExtension) || name == SlotDataFileName)
        throw BadSlotKey(name);
    return directory_ + "/" + name;
}

std::optional<std::string> SaveSlot::TryGetLocalFile(const std::string& name) const {
    const std::string path = LocalPathOf(name);
    if (!files_->FileExists(path))
        return std::nullopt;
    return FI::ReadAllText(*files_, path);
}

void SaveSlot::SetLocalFile(const std::string& name, const std::string& bytes) {
    const std::string path = LocalPathOf(name);
    EnsureDescribedFolder();
    FI::WriteAllText(*files_, path, bytes);
}

void SaveSlot::Set(const std::string& key, const std::string& bytes, bool dirty) {
    // The path is made first, so that a bad key throws before a folder is created.
    const std::string path = PathOf(key);
    EnsureFolder();
    if (files_->FileExists(path) && ByteArrayCompare(FI::ReadAllText(*files_, path), bytes))
        return;
    EnsureDescribedFolder();
    FI::WriteAllText(*files_, path, bytes);
    if (dirty) {
        ++changes_;
        IsDirty = true;
        SaveStoredSlotData(SlotDate::NowLocal());
    }
}

bool SaveSlot::Delete(const std::string& key, bool dirty) {
    const std::string path = PathOf(key);
    if (!files_->DirectoryExists(directory_) || !files_->FileExists(path))
        return false;
    files_->DeleteFile(path);
    if (dirty) {
        ++changes_;
        IsDirty = true;
        SaveStoredSlotData(SlotDate::NowLocal());
    }
    return true;
}

SlotData SaveSlot::LoadAll() const {
    SlotData all;
    if (!files_->DirectoryExists(directory_))
        return all;
    const std::string extension = DataExtension;
    for (const std::string& path : files_->GetFiles(directory_, extension, FI::SearchOption::TopDirectoryOnly)) {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        // Checked on the name itself, so a record kept aside as "RoomState.data.bad" is never
        // taken for a key. "RoomState.data" loses its 5 last characters and gives "RoomState".
        if (!name.ends_with(extension))
            continue;
        const std::string key = name.substr(0, name.size() - extension.size());
        if (IsPlainSlotWord(key))
            all.emplace(key, FI::ReadAllText(*files_, path));
    }
    return all;
}

void SaveSlot::Reset() {
    if (!files_->DirectoryExists(directory_))
        return;
    // Only what LoadAll returns is deleted, so local files and records kept aside stay in the
    // folder.
    for (const auto& [key, bytes] : LoadAll())
        files_->DeleteFile(PathOf(key));
    ++changes_;
    IsDirty = true;
    SaveStoredSlotData(SlotDate::NowLocal());
}

void SaveSlot::SaveStoredSlotData(SlotDate lastWrite) {
    EnsureFolder();
    // The values are matched by position and must follow the order of the members in
    // StoredSlotData.
    const StoredSlotData record{SyncedSlotName, LastSynchronizedChangeTag, IsDirty, lastWrite.ToBinary()};
    FI::WriteAllText(*files_, directory_ + "/" + SlotDataFileName, record.ToJson());
    // Set only after the write, so a write that throws leaves the old date in memory.
    LastWrite = lastWrite;
}

void SaveSlot::SetSynced(const ICloudSaveSlot& cloud) {
    EnsureFolder();
    SyncedSlotName = cloud.SlotName();
    LastSynchronizedChangeTag = cloud.ChangeTag();
    IsDirty = false;
    SaveStoredSlotData(cloud.ModificationDate());
}

void SaveSlot::CopyFrom(const ICloudSaveSlot& cloud) {
    Engine::LogInfo("Moving from cloud to local.");
    for (const auto& [key, bytes] : cloud.Data())
        if (!IsPlainSlotWord(key))
            throw BadSlotKey(key);
    // An empty name is refused too: WasSynced would read it as a slot never synchronised.
    if (!IsPlainSlotWord(cloud.SlotName()))
        throw BadSlotKey(cloud.SlotName());
    // Taken before the cloud's data is written, to tell which keys must go: with A and B here and
    // B and C in the cloud, B and C are written and A is deleted.
    const SlotData before = LoadAll();
    for (const auto& [key, bytes] : cloud.Data())
        Set(key, bytes, false);
    for (const auto& [key, bytes] : before)
        if (!cloud.Data().contains(key))
            Delete(key, true);
    SetSynced(cloud);
}

void SaveSlot::CopyTo(ICloudSaveSlot& cloud) const {
    Engine::LogInfo("Moving from local to cloud.");
    const SlotData local = LoadAll();
    for (const auto& [key, bytes] : local)
        cloud.Set(key, bytes);
    // The keys are gathered first because deleting from the cloud slot while walking its data
    // could invalidate the loop.
    std::vector<std::string> cloudKeys;
    for (const auto& [key, bytes] : cloud.Data())
        cloudKeys.push_back(key);
    for (const std::string& key : cloudKeys)
        if (!local.contains(key))
            cloud.Delete(key);
}

bool SaveSlot::KeepAside(const std::string& key, std::string_view why) {
    // Outside the try, so a bad key throws instead of returning false.
    const std::string path = PathOf(key);
    try {
        FI::KeepAside(*files_, path, why);
        return true;
    } catch (const std::exception& e) {
        Engine::LogError("The slot record \"{}\" {} and cannot be kept aside: {}", key, why, e.what());
        return false;
    }
}

bool SaveSlot::FolderAt(const std::string& key) const {
    return files_->DirectoryExists(PathOf(key));
}

void SetJson(SaveSlot& slot, const std::string& key, const nlohmann::ordered_json& record) {
    // An ordered record dumps its members in the order they were added, so the same record built
    // the same way gives equal bytes and Set writes nothing.
    slot.Set(key, record.dump(), true);
}

std::optional<nlohmann::json> TryGetJson(const SlotData& data, const std::string& key) {
    const auto it = data.find(key);
    if (it == data.end())
        return std::nullopt;
    // Measured on the raw text, before any parsing; a record exactly at the limit is still parsed.
    if (Engine::JsonNesting(it->second) > Engine::MaxJsonDepth) {
        Engine::LogError("The slot record \"{}\" counts as missing: {}", key, Engine::JsonTooDeepText());
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(it->second);
    } catch (const std::exception& e) {
        Engine::LogError("The slot record \"{}\" is no JSON and counts as missing: {}", key, e.what());
        return std::nullopt;
    }
}

std::optional<nlohmann::json> TryGetJson(const SaveSlot& slot, const std::string& key) {
    const std::optional<std::string> bytes = slot.TryGet(key);
    if (!bytes)
        return std::nullopt;
    // Wrapped as a map of one entry so that both forms share the same checks. An empty file is
    // present but no JSON, so it is logged, unlike a missing one.
    return TryGetJson(SlotData{{key, *bytes}}, key);
}

bool ByteArrayCompare(std::string_view a, std::string_view b) {
    return a == b;
}

} // namespace Mirrowen::Features
