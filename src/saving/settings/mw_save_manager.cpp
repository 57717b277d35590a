/*
 * Reads and writes the settings that outlive a run, split between a file of this game and one
 * common to the share folder. Load waits for queued writes, notes which storage it reads, then
 * fills the two records, writing the files first when the local one is missing. Save asks
 * TakeWrite for a write built from copies of the records, and runs it at once inside a sandbox or
 * queues it behind the commits. HandleAwake subscribes to the game manager's focus and unfocus
 * events, which later drive reloading and saving.
 */
#include "saving/settings/mw_save_manager.hpp"

#include <algorithm>
#include <limits>

#include "core/json/json.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/runtime/save_folder_name_behaviour.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "saving/settings/build_info.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/file_interface_sandbox.hpp"

namespace Mirrowen::Core {

using FileInterface::AppFileInterface;
using FileInterface::IFileInterface;

MW_REGISTER(MWSaveManager::CommonData, Engine::NoBase) {
    type.FullName("Mirrowen.Core.MWSaveManager+CommonData");
    type.Fields<&MWSaveManager::CommonData::lastReset, &MWSaveManager::CommonData::showInFront>("lastReset",
                                                                                                "showInFront");
}

MW_REGISTER(MWSaveManager::UpdateInformations, Engine::NoBase) {
    using U = MWSaveManager::UpdateInformations;
    type.FullName("Mirrowen.Core.MWSaveManager+UpdateInformations");
    type.Fields<&U::recievedGameUpdates, &U::lastAppId, &U::gameName, &U::lastReset>("recievedGameUpdates", "lastAppId",
                                                                                     "gameName", "lastReset");
}

MW_COMPONENT(MWSaveManager, Engine::DataAsset, commonData, versioning, _lastRoom, _lastRoomPercent, buildInfo);

namespace {

// These names are written into the files and looked up again by GetCachedField, so changing one
// makes the records already stored under it go unread.
constexpr const char* CommonField = "commonData";
constexpr const char* VersioningField = "versioning";

JsonValue ToJson(const MWSaveManager::CommonData& d) {
    JsonMap m;
    m.emplace_back("lastReset", d.lastReset);
    m.emplace_back("showInFront", d.showInFront);
    return m;
}

JsonValue ToJson(const MWSaveManager::UpdateInformations& d) {
    JsonList updates;
    for (std::int64_t date : d.recievedGameUpdates)
        updates.emplace_back(date);
    JsonMap m;
    m.emplace_back("recievedGameUpdates", std::move(updates));
    m.emplace_back("lastAppId", d.lastAppId);
    m.emplace_back("gameName", d.gameName);
    m.emplace_back("lastReset", d.lastReset);
    return m;
}

// Members present with a fitting kind replace the record's values; the others keep theirs.
void ReadInt(const JsonValue& map, const char* name, int& out) {
    if (const JsonValue* v = map.Find(name); v && v->IsInteger())
        out = static_cast<int>(v->AsInteger());
}
void ReadString(const JsonValue& map, const char* name, std::string& out) {
    if (const JsonValue* v = map.Find(name); v && v->IsString())
        out = v->AsString();
}

void FromJson(const JsonValue& map, MWSaveManager::CommonData& d) {
    ReadInt(map, "lastReset", d.lastReset);
    ReadString(map, "showInFront", d.showInFront);
}

void FromJson(const JsonValue& map, MWSaveManager::UpdateInformations& d) {
    // The list is replaced whole, so reading the file again makes no duplicates. Entries that are
    // not integers are dropped: [5, "x", 7] gives 5 and 7.
    if (const JsonValue* v = map.Find("recievedGameUpdates"); v && v->IsList()) {
        std::vector<std::int64_t> dates;
        for (const JsonValue& date : v->AsList())
            if (date.IsInteger())
                dates.push_back(date.AsInteger());
        d.recievedGameUpdates = std::move(dates);
    }
    ReadString(map, "lastAppId", d.lastAppId);
    ReadString(map, "gameName", d.gameName);
    ReadInt(map, "lastReset", d.lastReset);
}

} // namespace

// Build dates.

void MWSaveManager::UpdateInformations::AddCurrentGameVersion() {
    if (Ref<BuildInfo> build = BuildInfo::Instance())
        recievedGameUpdates.push_back(build->BuildDate());
}

std::int64_t MWSaveManager::UpdateInformations::LatestGameBuild() const {
    return recievedGameUpdates.empty() ? 0 : recievedGameUpdates.back();
}

// The kind bits are masked off before comparing. Ticks 500 marked UTC are stored as 2^62 + 500 and
// still equal an unmarked 500, and a local date, negative as a raw number, does not sort below the
// others. An equal or older build is no update.
bool MWSaveManager::UpdateInformations::IsUpdateInstall() const {
    Ref<BuildInfo> build = BuildInfo::Instance();
    // Only a recorded build that differs makes an update: a lost or fresh settings file says nothing of the saves.
    return build && !recievedGameUpdates.empty() &&
           BinaryDate::Ticks(build->BuildDate()) > BinaryDate::Ticks(LatestGameBuild());
}

// Fields and paths.

const std::vector<MWSaveManager::SavedField>& MWSaveManager::GetGoodFields() const {
    // Built once and never changed, so the pointers GetCachedField returns into it stay valid. The
    // flag picks the file a field is written to; reading accepts either field from either file.
    static const std::vector<SavedField> fields{{CommonField, false}, {VersioningField, true}};
    return fields;
}

const MWSaveManager::SavedField* MWSaveManager::GetCachedField(const std::string& name) const {
    for (const SavedField& f : GetGoodFields())
        if (f.name == name)
            return &f;
    return nullptr;
}

std::string MWSaveManager::LocalPath() {
    if (shareFolder_.empty())
        Engine::LogError("MWSharing.Instance.ShareFolderDirectory");
    const std::string& name = SaveFolderNameBehaviour::SaveFolderName();
    if (name.empty())
        Engine::LogError(" SaveFolderNameBehaviour.SaveFolderName");
    const std::string folder = shareFolder_ + "/" + name;
    if (auto files = AppFileInterface::FileInterface())
        FileInterface::EnsureFolder(*files, folder);
    return folder + "/" + FILENAME;
}

std::string MWSaveManager::GeneralPath() {
    return shareFolder_ + "/" + FILENAME;
}

bool MWSaveManager::SaveExists() {
    // A write still queued would otherwise be missed, and the answer would be no just before the
    // file appears.
    WaitForWrites();
    auto files = AppFileInterface::FileInterface();
    return files && files->FileExists(LocalPath());
}

void MWSaveManager::CreateSave() {
    if (auto files = AppFileInterface::FileInterface())
        FileInterface::WriteAllText(*files, LocalPath(), "");
}

void MWSaveManager::DeleteSave() {
    // A write still queued would bring the file back after it was deleted.
    WaitForWrites();
    if (auto files = AppFileInterface::FileInterface())
        files->DeleteFile(LocalPath());
}

// Reading and writing.

bool MWSaveManager::ReadFile(IFileInterface& files, const std::string& path, const std::string& wanted) {
    std::vector<std::string> lines;
    try {
        lines = FileInterface::ReadAllLines(files, path);
    } catch (const FileInterface::StorageError& e) {
        Engine::LogError("Could not read {}: {}", path, e.what());
        return false;
    }
    bool found = false;
    // Lines go in pairs, name then record. The i + 1 bound drops a name whose record was cut off:
    // with three lines only the first pair is read, and an empty file gives no pass at all.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const SavedField* field = GetCachedField(lines[i]);
        if (!field)
            continue;
        const JsonValue record = Json::Deserialize(lines[i + 1]);
        // A bad record is skipped on its own: the values in memory stay, and the pairs after it
        // are still read.
        if (!record.IsMap()) {
            Engine::LogWarning("Unreadable {} in {}", lines[i], path);
            continue;
        }
        if (field->name == CommonField)
            FromJson(record, commonData);
        else
            FromJson(record, versioning);
        // Only the wanted field counts. A local file holding just commonData has that record
        // applied, yet the answer is false.
        found = found || field->name == wanted;
    }
    // The file is there but holds no record of its own (emptied, zeroed, or cut within its first line): damage,
    // which the next save writes over.
    if (!found)
        Engine::LogError("The settings {} hold no {} record: the file is damaged", path, wanted);
    return found;
}

void MWSaveManager::Load() {
    // What was handed to be written is what is read.
    WaitForWrites();
    const std::shared_ptr<IFileInterface> files = AppFileInterface::FileInterface();
    if (!files) {
        Engine::LogError("No storage to read the settings from");
        return;
    }
    // Set before the Save further down, which after a change of storage would be refused against
    // the old one. The reference is weak, so it does not keep a storage alive, and the flag tells
    // a storage that has gone from none ever read.
    readFrom_ = files;
    hasReadFrom_ = true;
    const std::string local = LocalPath(), general = GeneralPath();
    try {
        FileInterface::ClearWayForFile(*files, local);
        FileInterface::ClearWayForFile(*files, general);
    } catch (const FileInterface::StorageError& e) {
        Engine::LogError("The settings' place could not be cleared: {}", e.what());
    }
    // If the record is unreadable, the history already in memory still stands, and a build newer
    // than its last entry is added so that IsUpdateInstall turns false. After a good read a filled
    // history is left alone, so an update stays visible to whoever asks.
    if (files->FileExists(local)) {
        // A local file without its record (emptied or torn) is no sign of an update: saves stay.
        if (!ReadFile(*files, local, VersioningField) && versioning.IsUpdateInstall())
            versioning.AddCurrentGameVersion();
        if (versioning.recievedGameUpdates.empty())
            versioning.AddCurrentGameVersion();
    } else {
        // A missing local file is no new build: this build is recorded, and no reset follows.
        if (files->FileExists(general))
            ReadFile(*files, general, CommonField);
        if (versioning.recievedGameUpdates.empty())
            versioning.AddCurrentGameVersion();
        // The general file was read first because the write merges only lastReset from it: a
        // showInFront not yet in memory would be lost.
        Save();
        // The general file must be in place before the check below looks for it.
        WaitForWrites();
    }
    if (files->FileExists(general))
        ReadFile(*files, general, CommonField);
}

// Answers yes before a first Load, for the same storage, and for a sandbox directly over it. Only
// one layer is unwrapped, so a sandbox over another sandbox of the source is refused.
bool MWSaveManager::MayWriteTo(const std::shared_ptr<IFileInterface>& files) const {
    if (!hasReadFrom_)
        return true;
    const std::shared_ptr<IFileInterface> source = readFrom_.lock();
    if (!source)
        return false;
    if (files == source)
        return true;
    const auto* sandbox = dynamic_cast<const FileInterface::FileInterfaceSandbox*>(files.get());
    return sandbox && sandbox->Wrapped() == source;
}

void MWSaveManager::Save() {
    const std::shared_ptr<IFileInterface> files = AppFileInterface::FileInterface();
    SettingsWrite write = TakeWrite();
    if (!write)
        return;
    if (dynamic_cast<const FileInterface::FileInterfaceSandbox*>(files.get())) {
        // Part of the save that stages it: written into its sandbox now.
        write(*files);
        return;
    }
    // The text as it stands now is written on the commit's thread, after a save's commit in flight and every write
    // handed over before it: the frame waits for no disk, and the last text is the one that stays.
    FileInterface::FileInterfaceSandbox::RunInTurn([files, write = std::move(write)] { write(*files); });
}

void MWSaveManager::WaitForWrites() {
    FileInterface::FileInterfaceSandbox::WaitForCommit();
}

MWSaveManager::SettingsWrite MWSaveManager::TakeWrite(bool raiseReset) {
    const std::shared_ptr<IFileInterface> files = AppFileInterface::FileInterface();
    if (!files)
        return {};
    if (!MayWriteTo(files)) {
        Engine::LogInfo("Settings not saved: the storage changed since they were read");
        return {};
    }
    const std::string& name = SaveFolderNameBehaviour::SaveFolderName();
    if (shareFolder_.empty() || name.empty())
        Engine::LogError("The settings have no folder to be written in (share folder \"{}\", game \"{}\")",
                         shareFolder_, name);
    // The records as they stand now; only the reset counter, which another game may have raised, is merged with the
    // general file when the text is written.
    std::vector<std::pair<SavedField, std::string>> records;
    // The common record's text stays empty here because it is made at write time, after the merge.
    for (const SavedField& field : GetGoodFields())
        records.emplace_back(field, field.name == CommonField ? std::string() : Json::Serialize(ToJson(versioning)));
    // The write holds copies and nothing that refers back to the manager, so it can run later on
    // another thread while the records change. The folder is put together by hand because
    // LocalPath would touch the storage now.
    return [folder = shareFolder_ + "/" + name, general = GeneralPath(), common = commonData, version = versioning,
            records = std::move(records), raiseReset](IFileInterface& files) {
        try {
            FileInterface::EnsureFolder(files, folder);
            const std::string local = folder + "/" + FILENAME;
            CommonData merged = common;
            // Another app may have raised the counter since the settings were read. With 3 in
            // memory and 5 in the file, 5 is written, while showInFront is taken from memory.
            // Without a file or a readable record, stored stays 0.
            if (files.FileExists(general)) {
                CommonData stored;
                const std::vector<std::string> lines = FileInterface::ReadAllLines(files, general);
                for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
                    if (lines[i] == CommonField)
                        if (const JsonValue record = Json::Deserialize(lines[i + 1]); record.IsMap())
                            FromJson(record, stored);
                merged.lastReset = std::max(merged.lastReset, stored.lastReset);
            }
            // If the merge gave 5, a raise writes 6 into both files, so the folder's counter and
            // this game's own agree.
            UpdateInformations seen = version;
            if (raiseReset) {
                // One above whatever the family reached, and this game takes it into account.
                ++merged.lastReset;
                seen.lastReset = merged.lastReset;
            }
            std::vector<std::string> localLines, generalLines;
            // Name and record go into the same list one after the other, which is the pair layout
            // ReadFile expects.
            for (const auto& [field, text] : records) {
                auto& lines = field.isLocal ? localLines : generalLines;
                lines.push_back(field.name);
                if (field.name == CommonField)
                    lines.push_back(Json::Serialize(ToJson(merged)));
                else
                    lines.push_back(raiseReset ? Json::Serialize(ToJson(seen)) : text);
            }
            FileInterface::WriteAllLines(files, local, localLines);
            FileInterface::WriteAllLines(files, general, generalLines);
        } catch (const FileInterface::OutOfSpaceError& e) {
            // Storage failures end as log lines, so the caller is not told that a write was lost.
            Engine::LogError("DISK IS FULL ON SAVE :{}", e.what());
        } catch (const FileInterface::StorageError& e) {
            Engine::LogError("The settings could not be saved: {}", e.what());
        }
    };
}

void MWSaveManager::RaiseResetCounter() {
    // The new counter builds on the file's value, so a queued write must land before it is read.
    WaitForWrites();
    if (auto files = AppFileInterface::FileInterface(); files && files->FileExists(GeneralPath()))
        ReadFile(*files, GeneralPath(), CommonField);
    // With 4 in the general file, both records become 5. Only memory changes here.
    ++commonData.lastReset;
    versioning.lastReset = commonData.lastReset;
}

// Manager hooks.

void MWSaveManager::HandleAwake() {
    ManagerSingleton::HandleAwake();
    if (Ref<MWGameManager> game = MWGameManager::Instance()) {
        game->focused.Add<&MWSaveManager::HandleFocus>(this);
        game->unfocused.Add<&MWSaveManager::HandleUnfocus>(this);
    }
    Load();
    const std::string& name = SaveFolderNameBehaviour::SaveFolderName();
    // Compared after Load, so the test sees what was read. If the folder's counter is 3 and this
    // game last took 2 into account, its own becomes 3 and is saved; when name and counter already
    // agree, nothing more is written.
    if (versioning.gameName != name || versioning.lastReset != commonData.lastReset) {
        versioning.gameName = name;
        versioning.lastReset = commonData.lastReset;
        Save();
    }
}

void MWSaveManager::HandleDisable() {
    ManagerSingleton::HandleDisable();
    // The scene is going (a quit, a change of scene): its last write ends with it, before its folders may go.
    Save();
    WaitForWrites();
}

void MWSaveManager::HandleUnfocus(Ref<MWBehaviour>) {
    // The app may be killed once paused: the pause waits for the write, as it does for a save's commit.
    Save();
    WaitForWrites();
}

void MWSaveManager::HandleFocus(Ref<MWBehaviour>) {
    // Another app may have changed the files while this one was in the background.
    Load();
    // The request is used once: it is cleared and saved, so the next resume keeps the last room.
    // One meant for another app is left in place.
    if (!commonData.showInFront.empty() && commonData.showInFront == Engine::App::Identifier()) {
        ForgetLastRoom();
        commonData.showInFront.clear();
        Save();
    }
}

void MWSaveManager::ForgetLastRoom() {
    if (_lastRoom)
        _lastRoom->SetValue("");
    if (_lastRoomPercent)
        _lastRoomPercent->SetValue(0.f);
}

std::string MWSaveManager::LastRoomName() const {
    return _lastRoom ? _lastRoom->Value() : std::string();
}

float MWSaveManager::LastRoomPercent() const {
    return _lastRoomPercent ? _lastRoomPercent->Value() : 0.f;
}

} // namespace Mirrowen::Core
