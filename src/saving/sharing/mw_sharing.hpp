// The sharing service: writes the play world of the running location at every pause and puts it back at every
// resume, and passes characters and objects between this game and the family's other games through one shared
// folder. Each location is a game with a save folder of its own, so locations are each other's other games.
//
// Layout, below the share folder S = storage root / prefix + version ("v5"), G = S / this game's save folder:
//   S/assetsData.assets, S/assetsData.lock   the asset store every game shares, and the one lock between games
//   S/Save.json, G/Save.json                 the settings (see MWSaveManager)
//   G/<room>.roominfo (S for shared rooms)    one object tree per room: its save hierarchy
//   S/SharedObjects/<game>.objects(.meta)     the characters each game holds
//   G/SharedGameObjectsList.json              every shareable object of this game's scene
//   G/ImportedSharedGameObjectsList.json      those of them that came from other games
//   G/Restore/<origin>_<id>.prefab            objects handed back to this game by the others
//   G/Other.data                              the state of the fixed scene objects
//
// A save runs under the lock inside a sandbox that commits every file at once, so a kill, a full disk or a lost
// service leaves the old save or the new one. A load under the same lock applies the saved state; a damaged file
// is put aside as "<name>.bad" and the scene reloaded without it, a failing storage deletes nothing. Everything
// runs on the main thread but the commit of a save while playing, whose frame only writes the scene into memory: the
// lock, the reads its files merge, and the commit follow on the commit's thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/objects/mw_share_item.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/runtime/game_services.hpp"
#include "saving/sharing/authored_controllers.hpp"
#include "saving/sharing/list_of_shared_items.hpp"
#include "saving/sharing/shared_characters_file.hpp"
#include "saving/sharing/sharing_serialization_helper.hpp"
#include "serialization/assets/resources_container.hpp"
#include "serialization/assets/runtime_asset_database.hpp"
#include "storage/file_interface.hpp"

namespace Mirrowen::Core {

class MWSaveManager;
struct AuthoredThing;

class MWSharing final : public ISharingService {
public:
    static constexpr const char* SharedListName = "SharedGameObjectsList.json";
    static constexpr const char* ImportedListName = "ImportedSharedGameObjectsList.json";
    static constexpr const char* RoomExtension = ".roominfo";
    static constexpr const char* StaticsName = "Other.data";
    static constexpr const char* SharedObjectsFolder = "SharedObjects";
    static constexpr const char* RestoreFolder = "Restore";
    static constexpr const char* DamagedExtension = ".bad";
    // S/FamilyPlayer.txt: the family's player, written by a change of player in any of its apps.
    static constexpr const char* FamilyPlayerName = "FamilyPlayer.txt";
    // S/assetsData.lock: the one lock between the family's games.
    static constexpr const char* LockName = "assetsData.lock";

    // The one service; installed as GameServices::sharing when the program starts.
    static MWSharing& Instance();

    // S is the storage root joined with prefix + version, "v5" by default. A build configured with a prefix of its
    // own replaces "v" only, as every app of the family does, so that the same prefix names the same folder.
    static inline std::string SharingVersionPrefix = "v";
    static inline std::string SharingVersion = "5";

    // S for the storage interface in use, created when missing; recomputed whenever another one is installed.
    std::string ShareFolderDirectory();
    const std::string& MyGameDirectory() const { return myGameDirectory_; }
    const std::string& RestorePath() const { return restorePath_; }
    const std::string& SharedContentPath() const { return sharedContentPath_; }

    // ISharingService
    void SetupSharing() override;
    // Does nothing while sharing is off or before the first load has applied the saves. A failure commits
    // nothing and is passed on; "Saved in {0} milliseconds." is logged only for a save that committed.
    void Save() override;
    // The same save, its serialisation now, within the frame, and its commit (the journal's writes, syncs and
    // renames) on a thread of its own while the game goes on; the lock stays held until the commit ends. A load, a
    // reset, a save that waits and WaitForCommit wait for it. A save while playing that comes while the last one is
    // still being written is made in the frame after that commit has ended (one asked for twice is made once), so
    // that no frame waits for the disk and no commit is torn. One that names a picture made in play that the asset
    // store does not hold yet is put off the same way, until the commit's thread has stored and counted it. A failure
    // of the commit is logged when it ends.
    void SaveWhilePlaying() override;
    // Returns once the last save's commit has ended, and a save while playing that waited for it has been made and
    // committed too; failures are logged. For the pause and the quit, which must leave everything on disk.
    void WaitForCommit() override;
    void Load() override;
    // The reset: every save of every game below S goes; settings, lock and asset files stay, and the asset store
    // is emptied once every delete has worked. Raises the common reset counter, so the other games reload.
    void DeleteAllSavesOfGames() override;

    // One player's saves while another plays: the files the reset would delete (every game's, by their paths
    // below S) and the asset store's entries they may name, as their hashes in entry order.
    struct PlayerSaves {
        std::vector<std::int32_t> assets;
        std::vector<std::pair<std::string, std::string>> files;
        std::string Serialize() const;
        // Throws std::runtime_error on bytes that are not whole saves.
        static PlayerSaves Parse(std::string_view bytes);
    };
    // The saves as they stand on disk, read under the lock; empty without set-up. Within a change of player, on the
    // commit's thread.
    PlayerSaves ReadPlayerSaves();
    // Another player's turn, under the lock: the files the reset would delete go, and the player's saves are put
    // in their place (none: the rooms start as authored). The asset store is kept, so that saves set aside still
    // name its entries, and the other games are told to reload. False when `saves` were not put back: the store no
    // longer holds the entries they name, or a path of theirs is not a save's; that player starts afresh.
    // With a player, the same commit records them as the family's. Within a change of player, on the commit's thread.
    bool SwapPlayerSaves(const PlayerSaves* saves, const FamilyPlayer* player = nullptr);
    // The change of player: in its frame, this scene's saves are held off (the rooms are the leaving player's), the
    // reset counter is raised for the other games, and the storage, the share folder and the settings' write are
    // taken for ReadPlayerSaves and SwapPlayerSaves, which then take the lock between games themselves.
    // Ended with whether the rooms were replaced: when not, the scene is saved again as before.
    void BeginPlayerChange();
    void EndPlayerChange(bool roomsReplaced);
    // Whether a save is still to reach the disk (its commit runs, or it waits for one), for whoever waits across
    // frames; and how many saves have failed since the start, so that such a waiter learns how its save ended.
    bool SaveInFlight() const { return commit_ != nullptr || savePending_; }
    std::uint64_t SavesFailed() const { return savesFailed_; }

    // Read and written under the lock between games, taken for the call when sharing is not set up yet (a start
    // chooses its player before its scene is there). A record that does not read is logged and counts as none.
    std::optional<FamilyPlayer> ReadFamilyPlayer() override;
    void RecordFamilyPlayer(const FamilyPlayer& player) override;
    // Kept rooms that do not read are logged, and the player's rooms start as authored.
    void BringPlayer(const FamilyPlayer& player, const std::optional<std::string>& keptRooms) override;
    static std::string FamilyPlayerText(const FamilyPlayer& player);
    static std::optional<FamilyPlayer> ParseFamilyPlayer(std::string_view text);

    // Hands an object of another game back to it: writes its tree into that game's restore folder and gives the
    // identity back to that game's list. False (logged, nothing written) for an unsafe or empty origin, or without
    // set-up. The caller destroys the object afterwards. Takes the lock unless this process holds it already.
    bool SaveToRestoreFolder(MWShareItem& item) override;

    bool LoadedFirstTime() const { return loadedFirstTime_; }
    // Whether the scene's first load read a saved room of this game: its rooms stand as this device left them.
    bool RestoredRooms() const { return restoredRooms_; }
    // How many saves and loads have begun since the program started: a driver tells by them what a frame did.
    std::uint64_t SavesBegun() const { return savesBegun_; }
    // Of those, the saves that made their commit within the call (the pause's, before the app may be killed).
    std::uint64_t WaitingSavesBegun() const { return waitingSavesBegun_; }
    // Whether a save while playing waits for the commit in flight.
    bool SavePending() const { return savePending_; }
    std::uint64_t LoadsBegun() const { return loadsBegun_; }
    TaggedSerialization::RuntimeAssetDatabase* AssetDatabase() const { return database_.get(); }
    // The serializer of every file here, built on a thread of its own from the first call on.
    static SharingSerializationHelper& Serialization();

    // The app's shipped assets, bound to the asset store at the first load; none leaves asset references unbound.
    std::function<const TaggedSerialization::ResourcesContainer*()> resourceContainer;
    // Raised around each room's file in a save.
    Engine::Event<Ref<MWRoom>> beforeRoomSave;
    Engine::Event<Ref<MWRoom>, std::string> afterRoomSave;

    // ---- the parts of a save and a load, public for the tests of each rule
    std::vector<std::string> GetOtherGamesPath(bool includeOwn);
    // Index files directly in the folder; without own, exactly this game's "<N>.objects.meta" is left out.
    std::vector<std::string> GetObjectMetas(const std::string& folder, bool includeOwn);
    std::vector<std::pair<std::string, std::vector<SharedCharacterRecord>>> GetSharablesMetaData(bool includeOwn);
    void DeleteItemsFromSharable(const std::function<bool(const MWShareItem::ShareInformation&)>& accept,
                                 bool includeOwn);
    void DeleteItemFromLists(const std::function<bool(const MWShareItem::ShareInformation&)>& accept, bool includeOwn);
    std::vector<std::string> GetPrefabsToRestore();

private:
    MWSharing() = default;
    static void NoteStoreReplaced();

    // The lock: retries every 15 ms while another game holds it; any other failure is a StorageError. Answers
    // whether this call took it (false when this process held it already). After taking it a journal of a save
    // that was cut off is finished or undone.
    bool TakeLock();
    void ReleaseLock();
    // Runs the work with the lock held, and lets it go however the work ends.
    void UnderLock(const std::function<void()>& work);
    // The same before the set-up, over the lock file of the storage in use.
    void UnderAnyLock(const std::function<void()>& work);
    // The reset's deletes, under the lock: the other games are told to reload and every save goes, the asset store
    // left as it is. False when a delete failed (logged).
    bool DeleteSaves();
    // What a swap of players' saves works with, taken on the main thread; its work runs on either.
    struct PlayerChange {
        std::shared_ptr<FileInterface::IFileInterface> files;
        std::string share, store, staging;
        std::function<void(FileInterface::IFileInterface&)> settings; // the raised reset counter's write
        bool wasLoaded = false;
        std::vector<std::string> restored;
    };
    // Holds off this scene's saves and raises the reset counter, as the reset's deletes do.
    PlayerChange TakePlayerChange();
    static PlayerSaves PlayerSavesIn(FileInterface::IFileInterface& files, const std::string& share,
                                     const std::string& store);
    static bool SwapPlayerSavesIn(const PlayerChange& change, const PlayerSaves* saves, const FamilyPlayer* player);
    // Runs the work under the lock between games, taken over the lock file itself: for work on the commit's thread.
    static void UnderLockFile(FileInterface::IFileInterface& files, const std::string& share,
                              const std::function<void()>& work);
    std::shared_ptr<FileInterface::IFileInterface> Files() const;
    std::string GameName() const;

    // Save
    struct Commit;
    // Serialises the scene and starts its commit; waits for the commit, and passes its failure on, when asked.
    void Save(bool wait);
    // Ends a save whose commit has ended (or waits for it): the lock goes, and it is logged. A failure is passed on
    // when asked, else logged.
    void EndCommit(const std::shared_ptr<Commit>& commit, bool passFailureOn);
    // A save while playing met pictures made in play that the store does not hold: they are stored on the commit's
    // thread, under the lock, and the save is made again in the frame after, naming them.
    void StorePicturesFirst(std::vector<TaggedSerialization::RuntimeAssetDatabase::MadePicture> made,
                            std::shared_ptr<FileInterface::IFileInterface> real, const std::string& share,
                            std::chrono::steady_clock::time_point start);
    // The end of a commit made beside the frames, in the frame after it; starts the save that waited for it.
    void EndCommitInFrame(const std::shared_ptr<Commit>& commit);
    // What a save merges, at its commit and under the lock, with files it does not write whole: the other games'
    // characters and lists lose what this scene holds now, this game's list of what came from the others keeps what
    // is still here and gains what arrived, the restore files the last load read go, and the settings are written.
    struct SaveMerge {
        std::string game, share, sharedContent, importedList;
        ListOfSharedItems scene, characters, arrived;
        std::vector<std::string> restored;
        std::function<void(FileInterface::IFileInterface&)> settings;
    };
    static void MergeSave(FileInterface::IFileInterface& files, const SaveMerge& merge);
    // A journal left by a save cut short is finished or undone; one whose step fails now is logged.
    static void RecoverUnderLock(FileInterface::IFileInterface& files);
    // The snapshot of a save, within its frame: the scene written into the sandbox installed, what it must merge
    // at its commit noted. The pictures it names are looked up, and stored, through `pictures`.
    SaveMerge WriteScene(std::vector<Ref<MWShareItem>>& scene, MWSaveManager* settings, const std::string& share,
                         TaggedSerialization::IAssetDatabase& pictures);
    std::vector<Ref<MWShareItem>> SaveSharableObjects(TaggedSerialization::SerializationCache& cache,
                                                      std::vector<Ref<MWShareItem>>& scene, SaveMerge& merge);
    void SaveGameState(TaggedSerialization::SerializationCache& cache, std::vector<Ref<MWShareItem>>& scene,
                       SaveMerge& merge);
    void SaveStatics();
    // The parts of the lists and the shared characters over given files, for the commit's thread.
    static std::vector<std::string> OtherGamesIn(FileInterface::IFileInterface& files, const std::string& share,
                                                 const std::string& game, bool includeOwn);
    static std::vector<std::string> ObjectMetasIn(FileInterface::IFileInterface& files, const std::string& folder,
                                                  const std::string& game, bool includeOwn);
    static std::vector<std::pair<std::string, std::vector<SharedCharacterRecord>>>
    SharablesIn(FileInterface::IFileInterface& files, const std::string& folder, const std::string& game,
                bool includeOwn);
    static void DeleteFromSharableIn(FileInterface::IFileInterface& files, const std::string& folder,
                                     const std::string& game,
                                     const std::function<bool(const MWShareItem::ShareInformation&)>& accept,
                                     bool includeOwn);
    static void DeleteFromListsIn(FileInterface::IFileInterface& files, const std::string& share,
                                  const std::string& game,
                                  const std::function<bool(const MWShareItem::ShareInformation&)>& accept,
                                  bool includeOwn);
    void WriteTree(FileInterface::IFileInterface& files, const std::string& path,
                   TaggedSerialization::SerializationCache& cache, Engine::SceneObject& root);

    // Load
    // The animators' controllers of the rooms as authored, which saves do not hold.
    AuthoredControllers authoredControllers_;
    enum class LoadEnd { Applied, Reloading };
    LoadEnd LoadUnderLock(MWSaveManager* settings);
    bool ShareFolderRecordsThisBuild();
    // Logs a store that was lost while rooms that may name its entries stay.
    void ReportLostStore();
    void LoadContainer();
    void LoadStatics();
    void LoadGameState();
    // After the rooms are read: the authored things held aside go home when no room holds them, or go.
    void BringHome(std::vector<AuthoredThing>& held, bool complete);
    void LoadPrefabsFromRestore(std::vector<Ref<MWShareItem>>& scene);
    void CheckIfSharableBelongsToScene(const std::vector<Ref<MWShareItem>>& scene);
    std::vector<Engine::SceneObject*> LoadSharableObjects(std::vector<Ref<MWShareItem>>& scene);
    // Logs damage to this game's characters file, whose records of characters that rooms hold are never read.
    void ReportDamagedCharacters(const std::string& dataPath, const std::vector<SharedCharacterRecord>& records);
    void LookAtCharacters(const std::string& dataPath, const std::vector<SharedCharacterRecord>& records);
    // Reads one object tree from a file of this game; damage names the file.
    std::vector<Engine::SceneObject*> ReadTree(FileInterface::Stream& stream, const std::string& path,
                                               Engine::Transform* parent);
    // Puts a damaged file of this game aside; false when that failed too.
    bool SetAside(const std::string& path);
    void Reload(MWSaveManager* settings);

    // Lists
    // A damaged list is logged and read as empty; a damaged file of this game is also put aside when asked.
    ListOfSharedItems ReadListOrEmpty(const std::string& path, bool setAside);
    void AddObjectsToSharableList(const std::string& gameFolder, const MWShareItem::ShareInformation& identity);

    std::unique_ptr<TaggedSerialization::RuntimeAssetDatabase> database_;
    // The asset store as the scene's writing sees it, while a save writes the scene.
    TaggedSerialization::IAssetDatabase* assets_ = nullptr;
    std::string shareFolder_;
    std::weak_ptr<FileInterface::IFileInterface> shareFolderOf_;
    std::string myGameDirectory_, myGameSharableList_, othersGameSharableList_, sharedContentPath_, restorePath_;
    std::unique_ptr<TaggedSerialization::SerializerInput> reader_;
    std::unique_ptr<TaggedSerialization::SerializerOutput> writer_;
    std::vector<std::string> restoredFilesRead_; // the restore files the last load read; the next save deletes them
    bool loadedFirstTime_ = false;
    bool restoredRooms_ = false;
    std::shared_ptr<Commit> commit_; // the save whose commit runs, until it is ended on the main thread
    std::uint64_t savesBegun_ = 0, waitingSavesBegun_ = 0, loadsBegun_ = 0, savesFailed_ = 0;
    std::optional<PlayerChange> playerChange_; // a change of player under way
    bool savePending_ = false;                 // a save while playing came while the last commit ran
    // Pictures made in play that the store could not take (it was damaged): saves while playing write them as none.
    std::unordered_set<Engine::ObjectId> refusedPictures_;
    // A damaged room file was set aside and the scene is being loaded again: the things that had travelled into that
    // room go back to their home rooms at this load.
    bool homecoming_ = false;
    bool storeReplaced_ = false;
    bool setUp_ = false;
};

} // namespace Mirrowen::Core
