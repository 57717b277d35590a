// The lists of held objects, the restore folders and the reset.
#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "core/objects/shared_character.hpp"
#include "core/runtime/save_folder_name_behaviour.hpp"
#include "core/sharing/share_information.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "saving/settings/mw_save_manager.hpp"
#include "saving/sharing/mw_sharing.hpp"
#include "saving/sharing/sharing_detail.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/file_interface_sandbox.hpp"

namespace Mirrowen::Core {

using FileInterface::IFileInterface;
using FileInterface::SearchOption;
using namespace TaggedSerialization;
using namespace SharingDetail;

// Only damage counts as an empty list here. Every other failure of the read is passed on, so that
// a storage that fails for a moment is never taken for a list without items. The result of TryLoad
// is not looked at: a list it does not fill comes back as it was constructed, empty.
ListOfSharedItems MWSharing::ReadListOrEmpty(const std::string& path, bool setAside) {
    ListOfSharedItems list;
    try {
        ListOfSharedItems::TryLoad(*Files(), Serialization().Serializer(), path, list);
    } catch (const DamagedDataError& e) {
        Engine::LogError("The list {} is damaged and read as empty: {}", path, e.what());
        if (setAside)
            SetAside(path);
        // A fresh list is returned instead of the local one, so that nothing a broken read may
        // have put there gets out.
        return {};
    }
    return list;
}

std::vector<std::string> MWSharing::GetOtherGamesPath(bool includeOwn) {
    return OtherGamesIn(*Files(), ShareFolderDirectory(), GameName(), includeOwn);
}

// Answers the folders directly below the share folder, which takes in SharedObjects as well as the
// games' own, so a caller must cope with a folder that holds no list. The own game is left out by
// its whole folder name: for a game "a1", the folder "a1" goes and "a10" stays. It works on the
// files given, without touching the service's state.
std::vector<std::string> MWSharing::OtherGamesIn(IFileInterface& files, const std::string& share,
                                                 const std::string& game, bool includeOwn) {
    std::vector<std::string> folders = files.GetDirectories(share, std::nullopt, SearchOption::TopDirectoryOnly);
    if (!includeOwn)
        std::erase_if(folders, [&](const std::string& p) { return LastComponent(p) == game; });
    return folders;
}

// Reads, extends and writes back one list, so the caller must hold the lock between games, or a
// change made by another game in between would be lost. A game whose list does not load gets none
// made for it, and a damaged one is not replaced, since a list of this single identity would drop
// whatever else it held.
void MWSharing::AddObjectsToSharableList(const std::string& gameFolder, const MWShareItem::ShareInformation& identity) {
    const std::string path = gameFolder + "/" + SharedListName;
    const std::shared_ptr<IFileInterface> files = Files();
    ListOfSharedItems list;
    try {
        if (!ListOfSharedItems::TryLoad(*files, Serialization().Serializer(), path, list))
            return;
    } catch (const DamagedDataError& e) {
        Engine::LogError("The list {} is damaged and left as it is: {}", path, e.what());
        return;
    }
    list.Add(identity);
    ListOfSharedItems::Save(*files, Serialization().Serializer(), path, list);
}

void MWSharing::DeleteItemFromLists(const std::function<bool(const MWShareItem::ShareInformation&)>& accept,
                                    bool includeOwn) {
    DeleteFromListsIn(*Files(), ShareFolderDirectory(), GameName(), accept, includeOwn);
}

// Goes through the scene list of each folder found and takes out the identities that `accept`
// picks; the lists of imported objects are not touched. A folder without a list and a damaged list
// are both passed over, so one bad file does not stop the others from being cleared.
void MWSharing::DeleteFromListsIn(IFileInterface& files, const std::string& share, const std::string& game,
                                  const std::function<bool(const MWShareItem::ShareInformation&)>& accept,
                                  bool includeOwn) {
    for (const std::string& folder : OtherGamesIn(files, share, game, includeOwn)) {
        const std::string path = folder + "/" + SharedListName;
        ListOfSharedItems list;
        try {
            if (!ListOfSharedItems::TryLoad(files, Serialization().Serializer(), path, list))
                continue;
        } catch (const DamagedDataError& e) {
            // Another game's file: it is that game's to mend.
            Engine::LogError("The list {} is damaged and left as it is: {}", path, e.what());
            continue;
        }
        // A list that loses nothing is not written again, which spares a write per folder in the
        // usual case where an identity stands in few lists.
        if (list.RemoveIf([&](const MWShareItem::ShareInformation& i) { return accept(i); }) > 0)
            ListOfSharedItems::Save(files, Serialization().Serializer(), path, list);
    }
}

// Restore folders.

bool MWSharing::SaveToRestoreFolder(MWShareItem& item) {
    // The checks up to the file name come before the lock and before any write, so a refusal
    // changes nothing on disk.
    if (!setUp_) {
        Engine::LogError("Sharing is not set up; {} is not handed back", item.shareInformations.ToString());
        return false;
    }
    const MWShareItem::ShareInformation identity = item.shareInformations;
    // The origin becomes part of a path further down, so an origin that yields no file name must
    // end the call here, before a folder is made from it.
    const std::optional<std::string> fileName = identity.RestoreFileName();
    if (!fileName) {
        Engine::LogError("The origin \"{}\" cannot be a folder name; the object is not handed back",
                         identity.originGame);
        return false;
    }
    // When a save or load that already holds the lock calls this, `took` is false and both ways
    // out leave the lock to that caller. Releasing it here would let another game in halfway
    // through its work.
    const bool took = TakeLock();
    try {
        const std::shared_ptr<IFileInterface> files = Files();
        const std::string folder = ShareFolderDirectory() + "/" + identity.originGame;
        const std::string restore = folder + "/" + RestoreFolder;
        FileInterface::EnsureFolder(*files, restore);
        // The tree is serialised into memory first. If that throws, the restore folder may have
        // been made, but no half-written prefab lies in it for the other game to load.
        FileInterface::MemoryStream memory;
        SerializerOutput output(65536, &memory);
        SerializationCache cache(2048, SerializerContainers::Allocator::Temp);
        try {
            SharingSerializationHelper& helper = Serialization();
            Engine::SceneObject* roots[] = {&item.Owner()};
            helper.SerializationTree().WriteObjects(
                cache, database_.get(), *helper.Serializer().TryGetProvider<ObjectRefProvider>(), output, roots);
            // The output gathers bytes in its own buffer, so the flush must come before
            // memory.Bytes() is read below, or the end of the tree could be missing from the file.
            output.Flush();
        } catch (...) {
            // The cache is disposed of by hand, on this way out as on the normal one, before the
            // failure travels on.
            cache.Dispose();
            throw;
        }
        cache.Dispose();
        // The file first: a failure afterwards leaves the object in the restore folder and in the lists, never in
        // neither.
        FileInterface::WriteAllBytes(*files, restore + "/" + *fileName, memory.Bytes());
        // The identity leaves the lists of all folders but this game's, the origin's among them,
        // and only then is added to the origin's. In the other order this step would take the new
        // entry out again.
        DeleteItemFromLists([&](const MWShareItem::ShareInformation& i) { return i == identity; }, false);
        AddObjectsToSharableList(folder, identity);
    } catch (...) {
        if (took)
            ReleaseLock();
        throw;
    }
    if (took)
        ReleaseLock();
    return true;
}

std::vector<std::string> MWSharing::GetPrefabsToRestore() {
    const std::shared_ptr<IFileInterface> files = Files();
    // The path is empty until it has been set, and the folder is first made when another game
    // hands something back, so both cases mean that nothing waits.
    if (restorePath_.empty() || !files->DirectoryExists(restorePath_))
        return {};
    return files->GetFiles(restorePath_, std::string(".prefab"), SearchOption::TopDirectoryOnly);
}

// The reset.

namespace {

// A file below S that the reset deletes: everything but the settings, the locks, the asset store, the files of the
// family's other kinds, the family's player and the temporaries of writes in flight (another app writing its settings).
bool IsSave(const std::string& below) {
    // The path may come with a leading slash, as from DeleteSavesBelow, or without one, as from
    // PlayerSavesIn; the player's record is compared after taking it off. That record is spared
    // only directly below the share folder, while the endings count at any depth:
    // "/game/Save.json" is kept, "/game/hall.roominfo" and "/game/hall.roominfo.bad" are saves.
    const std::string_view name = std::string_view(below).substr(below.starts_with('/') ? 1 : 0);
    return name != MWSharing::FamilyPlayerName &&
           !(below.ends_with("Save.json") || below.ends_with(".lock") || below.ends_with(".assets") ||
             below.ends_with(".mgi") || below.find("fkg_") != std::string::npos || FileInterface::IsTemporary(below));
}

// Deletes every save below the share folder; false when a delete failed (logged), the others going ahead.
bool DeleteSavesBelow(IFileInterface& files, const std::string& share) {
    // The paths are gathered before the first delete, so deleting does not disturb the walk. A
    // StorageError is caught per file and remembered in the result, which DeleteAllSavesOfGames
    // needs to decide whether the asset store may be emptied.
    bool everyDeleteWorked = true;
    for (const std::string& path : files.GetFiles(share, std::nullopt, SearchOption::AllDirectories)) {
        const std::string below = path.size() > share.size() ? path.substr(share.size()) : path;
        if (!IsSave(below))
            continue;
        try {
            files.DeleteFile(path);
        } catch (const FileInterface::StorageError& e) {
            Engine::LogError("Error while deleting all datas{}", e.what());
            everyDeleteWorked = false;
        }
    }
    return everyDeleteWorked;
}

// A path below S that a player's saves may name: relative, never climbing, one of the reset's files.
bool IsSavePath(const std::string& below) {
    // These paths come out of stored bytes and are joined to the share folder, so whatever could
    // lead elsewhere is refused first. IsSave then keeps them from overwriting settings, locks or
    // the asset store.
    if (below.empty() || below.front() == '/' || below.find('\\') != std::string::npos ||
        below.find('\0') != std::string::npos || !IsSave(below))
        return false;
    std::size_t start = 0;
    // The loop runs while start <= size so that an ending slash is seen too: for "a/", the first
    // part is "a", start becomes 2, and the empty part found there refuses the path. For "a/b",
    // start goes 0, 2, 4 and the loop ends with the path accepted.
    while (start <= below.size()) {
        const std::size_t end = std::min(below.find('/', start), below.size());
        const std::string_view part = std::string_view(below).substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// Serialize writes this first and Parse refuses bytes that start otherwise, so a change to it
// makes the rooms already kept for players unreadable.
constexpr std::string_view PlayerSavesMagic = "mirrowen player saves 1\n";

// Writes eight bytes, the lowest first, whatever the byte order of the device: 258 becomes 02 01
// and six zero bytes.
void PutNumber(std::string& out, std::uint64_t n) {
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>((n >> (8 * i)) & 0xFF);
}

// Expects `at` to be no greater than the size, since the subtraction is unsigned and would wrap.
// The callers keep to this, as `at` moves on only after a check that the bytes are there.
std::uint64_t TakeNumber(std::string_view bytes, std::size_t& at) {
    if (bytes.size() - at < 8)
        throw std::runtime_error("the player's saves end early");
    std::uint64_t n = 0;
    // The cast to unsigned char matters where char is signed: a byte of 0x80 or more would
    // otherwise widen to a negative number and set all the higher bits of the result.
    for (int i = 0; i < 8; ++i)
        n |= std::uint64_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    at += 8;
    return n;
}

std::string TakeBytes(std::string_view bytes, std::size_t& at) {
    const std::uint64_t n = TakeNumber(bytes, at);
    // The length is compared with what is left instead of adding it to `at`, because a damaged
    // length near the top of the range would overflow the sum and pass.
    if (n > bytes.size() - at)
        throw std::runtime_error("the player's saves end early");
    std::string out(bytes.substr(at, n));
    at += n;
    return out;
}

} // namespace

std::string MWSharing::PlayerSaves::Serialize() const {
    std::string out(PlayerSavesMagic);
    PutNumber(out, assets.size());
    // Going through uint32 keeps a negative hash from filling the upper half: -1 is written as
    // 0x00000000FFFFFFFF, and Parse narrows it the same way back to -1.
    for (const std::int32_t hash : assets)
        PutNumber(out, static_cast<std::uint32_t>(hash));
    PutNumber(out, files.size());
    for (const auto& [path, bytes] : files) {
        PutNumber(out, path.size());
        out += path;
        PutNumber(out, bytes.size());
        out += bytes;
    }
    return out;
}

MWSharing::PlayerSaves MWSharing::PlayerSaves::Parse(std::string_view bytes) {
    if (!bytes.starts_with(PlayerSavesMagic))
        throw std::runtime_error("these are not a player's saves");
    std::size_t at = PlayerSavesMagic.size();
    PlayerSaves saves;
    const std::uint64_t assets = TakeNumber(bytes, at);
    // The count is held against the bytes left before the loop: with 20 bytes left, at most 2
    // hashes can follow.
    if (assets > (bytes.size() - at) / 8)
        throw std::runtime_error("the player's saves end early");
    for (std::uint64_t i = 0; i < assets; ++i)
        saves.assets.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(TakeNumber(bytes, at))));
    const std::uint64_t files = TakeNumber(bytes, at);
    // The count of files needs no such check, since each round takes at least the 16 bytes of its
    // two lengths or throws. An absurd count therefore ends at the end of the bytes.
    for (std::uint64_t i = 0; i < files; ++i) {
        std::string path = TakeBytes(bytes, at);
        std::string content = TakeBytes(bytes, at);
        saves.files.emplace_back(std::move(path), std::move(content));
    }
    // Bytes left over mean that the counts and the content do not agree, so the whole is refused
    // instead of being taken in part.
    if (at != bytes.size())
        throw std::runtime_error("the player's saves run on past their end");
    return saves;
}

// Takes the hashes of the whole store, without working out which ones the files name. The paths
// lose the share folder and its slash, which gives the relative form that IsSavePath demands when
// they are put back. All contents are held in memory at once.
MWSharing::PlayerSaves MWSharing::PlayerSavesIn(IFileInterface& files, const std::string& share,
                                                const std::string& store) {
    PlayerSaves saves;
    saves.assets = RuntimeAssetDatabase::ReadHashes(files, store);
    for (const std::string& path : files.GetFiles(share, std::nullopt, SearchOption::AllDirectories))
        if (path.size() > share.size() + 1 && IsSave(path.substr(share.size() + 1)))
            saves.files.emplace_back(path.substr(share.size() + 1), FileInterface::ReadAllText(files, path));
    return saves;
}

// During a change of player only what TakePlayerChange captured is used, because this may then run
// beside the main thread, where the service's own members and lock must be left alone. Otherwise
// the present storage and the usual lock serve.
MWSharing::PlayerSaves MWSharing::ReadPlayerSaves() {
    PlayerSaves saves;
    if (playerChange_) {
        const PlayerChange& change = *playerChange_;
        UnderLockFile(*change.files, change.share,
                      [&] { saves = PlayerSavesIn(*change.files, change.share, change.store); });
        return saves;
    }
    if (!database_)
        return saves;
    UnderLock([&] { saves = PlayerSavesIn(*Files(), ShareFolderDirectory(), database_->DatabaseFile()); });
    return saves;
}

// The old values are noted before they are cleared, for EndPlayerChange to put back. Clearing
// loadedFirstTime_ is what holds the scene's saves off: without it, the next save would write the
// leaving player's rooms over the incoming player's.
MWSharing::PlayerChange MWSharing::TakePlayerChange() {
    PlayerChange change;
    change.wasLoaded = loadedFirstTime_;
    change.restored = restoredFilesRead_;
    loadedFirstTime_ = false;
    restoredFilesRead_.clear();
    const std::shared_ptr<IFileInterface> files = Files();
    change.files = files;
    // If a sandbox is installed, the storage beneath it is taken, since the swap wraps a sandbox
    // of its own around it and commits that by itself.
    if (const auto* sandbox = dynamic_cast<const FileInterface::FileInterfaceSandbox*>(files.get()))
        change.files = sandbox->Wrapped();
    change.share = ShareFolderDirectory();
    change.store = database_ ? database_->DatabaseFile() : change.share + "/assetsData.assets";
    change.staging = (Engine::Folders::Persistent() / "save-staging").string();
    // The other games are told to reload by the raised counter, which the swap's commit writes.
    if (MWSaveManager* settings = MWSaveManager::Instance.Get())
        change.settings = settings->TakeWrite(true);
    return change;
}

bool MWSharing::SwapPlayerSavesIn(const PlayerChange& change, const PlayerSaves* saves, const FamilyPlayer* player) {
    // The saved hashes must match the start of the store, entry by entry. With 10, 20, 30 in the
    // store, saves that list 10, 20 fit, as later additions do no harm; saves that list 10, 30 do
    // not, because the second entry is 20. Without saves, `fits` is false from the start and
    // nothing is logged.
    const std::vector<std::int32_t> entries = RuntimeAssetDatabase::ReadHashes(*change.files, change.store);
    bool fits = saves && saves->assets.size() <= entries.size();
    for (std::size_t i = 0; fits && i < saves->assets.size(); ++i)
        fits = entries[i] == saves->assets[i];
    if (saves && !fits)
        Engine::LogError("The player's rooms name assets that the asset store no longer holds: they start afresh");
    // Every path is checked before anything is written, and a single bad one refuses all the
    // files, so a player never gets only part of the rooms.
    for (std::size_t i = 0; fits && i < saves->files.size(); ++i)
        if (!IsSavePath(saves->files[i].first)) {
            Engine::LogError("The player's saves name \"{}\", which is no save: the rooms start afresh",
                             saves->files[i].first.substr(0, 80));
            fits = false;
        }
    // The leaving player's saves go and the incoming player's come as one commit, as a save's do: a swap cut short
    // leaves one player's rooms whole, never some of each.
    auto swap = std::make_shared<FileInterface::FileInterfaceSandbox>(change.files, change.staging);
    swap->CreateDirectories();
    if (change.settings)
        change.settings(*swap);
    // The deletes come before the writes: the incoming files often have the same paths as the
    // leaving ones and would be deleted again in the other order.
    DeleteSavesBelow(*swap, change.share);
    if (fits)
        for (const auto& [below, bytes] : saves->files) {
            const std::string path = change.share + "/" + below;
            FileInterface::EnsureFolder(*swap, path.substr(0, path.find_last_of('/')));
            FileInterface::WriteAllText(*swap, path, bytes);
        }
    // The deletes above spare this record, so without a player the one on disk stays as it is.
    if (player)
        FileInterface::WriteAllText(*swap, change.share + "/" + FamilyPlayerName, FamilyPlayerText(*player));
    swap->Finish();
    return fits;
}

bool MWSharing::SwapPlayerSaves(const PlayerSaves* saves, const FamilyPlayer* player) {
    bool putBack = false;
    if (playerChange_) {
        const PlayerChange& change = *playerChange_;
        UnderLockFile(*change.files, change.share, [&] { putBack = SwapPlayerSavesIn(change, saves, player); });
        return putBack;
    }
    if (!database_)
        return false;
    // Outside a change of player, the state is taken and used at once. Nothing puts
    // loadedFirstTime_ back afterwards, so this scene does not save again until a load has set it.
    UnderLock([&] { putBack = SwapPlayerSavesIn(TakePlayerChange(), saves, player); });
    return putBack;
}

// When the service is not set up, no change is begun, and EndPlayerChange then does nothing.
void MWSharing::BeginPlayerChange() {
    if (database_ && setUp_)
        playerChange_ = TakePlayerChange();
}

void MWSharing::EndPlayerChange(bool roomsReplaced) {
    if (!playerChange_)
        return;
    // Left as they were, the rooms are this scene's again, and it saves them as before.
    if (!roomsReplaced && playerChange_->wasLoaded) {
        loadedFirstTime_ = true;
        restoredFilesRead_ = playerChange_->restored;
    }
    playerChange_.reset();
}

namespace {
constexpr std::string_view FamilyPlayerMagic = "mirrowen family player 1\n";
}

std::string MWSharing::FamilyPlayerText(const FamilyPlayer& player) {
    // The id has a line to itself and the profile is all that follows, so a profile may hold line
    // breaks or be empty. The id is not checked here, but one that is not 32 upper-case
    // hexadecimal digits will not be read back.
    return std::string(FamilyPlayerMagic) + player.id + "\n" + player.profile;
}

std::optional<FamilyPlayer> MWSharing::ParseFamilyPlayer(std::string_view text) {
    if (!text.starts_with(FamilyPlayerMagic))
        return std::nullopt;
    text.remove_prefix(FamilyPlayerMagic.size());
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos)
        return std::nullopt;
    // A slot id: 32 upper-case hexadecimal digits, as every app of the family makes them.
    const std::string_view id = text.substr(0, end);
    if (id.size() != 32 ||
        !std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }))
        return std::nullopt;
    return FamilyPlayer{std::string(id), std::string(text.substr(end + 1))};
}

std::optional<FamilyPlayer> MWSharing::ReadFamilyPlayer() {
    std::optional<FamilyPlayer> player;
    // Without a storage there is no family to play with.
    if (!FileInterface::AppFileInterface::FileInterface())
        return player;
    // A missing record is the normal state before any player was chosen and gives none without a
    // word; only a record that is there and does not parse is logged.
    UnderAnyLock([&] {
        const std::shared_ptr<IFileInterface> files = Files();
        const std::string path = ShareFolderDirectory() + "/" + FamilyPlayerName;
        if (!files->FileExists(path))
            return;
        player = ParseFamilyPlayer(FileInterface::ReadAllText(*files, path));
        if (!player)
            Engine::LogError("The family's player ({}) does not read: this app keeps its own", path);
    });
    return player;
}

void MWSharing::RecordFamilyPlayer(const FamilyPlayer& player) {
    if (!FileInterface::AppFileInterface::FileInterface())
        return;
    UnderAnyLock([&] {
        FileInterface::WriteAllText(*Files(), ShareFolderDirectory() + "/" + FamilyPlayerName,
                                    FamilyPlayerText(player));
    });
}

// Kept rooms that are absent and kept rooms that do not parse end alike, with a null pointer
// passed on. The swap then deletes the leaving player's saves and writes none, but still gets the
// player to record.
void MWSharing::BringPlayer(const FamilyPlayer& player, const std::optional<std::string>& keptRooms) {
    std::optional<PlayerSaves> rooms;
    try {
        if (keptRooms)
            rooms = PlayerSaves::Parse(*keptRooms);
    } catch (const std::exception& e) {
        Engine::LogError("The rooms player {} kept cannot be read, so they start afresh: {}", player.id, e.what());
    }
    SwapPlayerSaves(rooms ? &*rooms : nullptr, &player);
}

// Calls may be nested: only the one that took the lock lets it go, so work inside a longer locked
// stretch does not end that stretch early.
void MWSharing::UnderLock(const std::function<void()>& work) {
    const bool took = TakeLock();
    try {
        work();
    } catch (...) {
        if (took)
            ReleaseLock();
        throw;
    }
    if (took)
        ReleaseLock();
}

bool MWSharing::DeleteSaves() {
    // From here on this scene may not save until it has loaded again, or it would bring the
    // deleted rooms back.
    loadedFirstTime_ = false;
    restoredFilesRead_.clear();
    if (MWSaveManager* settings = MWSaveManager::Instance.Get()) {
        settings->RaiseResetCounter();
        // The raised counter is on disk before anything is deleted.
        settings->Save();
        // The write of the settings may still be under way when Save returns, so it is waited for
        // before the deletes begin.
        MWSaveManager::WaitForWrites();
    }
    return DeleteSavesBelow(*Files(), ShareFolderDirectory());
}

void MWSharing::DeleteAllSavesOfGames() {
    if (!database_)
        return;
    UnderLock([&] {
        // The store goes last: rooms that still exist must never name assets of an emptied store.
        if (DeleteSaves())
            database_->DeleteExistingDataAndReset();
    });
}

} // namespace Mirrowen::Core
