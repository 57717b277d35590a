// The asset database that every app of the family shares: one file that gives each shipped asset an entry, so that
// saved objects can refer to textures, sprites, clips and materials by a runtime id (the 1-based index of the
// entry; 0 is none). Textures and clips whose content can be read are stored with it, so an app that does not ship
// one can rebuild it. A lock file beside the data file makes one app at a time its owner.
//
//   data file   int32 entry count, then the entries back to back in runtime-id order
//   entry       type byte (0 empty, 1 texture, 2 audio clip), int32 asset hash (never 0),
//               for types 1 and 2: int32 data length N and N bytes of the encoded asset
//
// An entry is written and synced before the count is raised over it, and never moved afterwards; bytes past the
// last counted entry are the remains of an append that was cut off, and the next append writes over them.
//
// Every byte of the file may be damaged, since other apps write it: a count, type, hash or length that cannot be
// right raises DamagedDataError, a storage failure stays a StorageError. All calls come from the main thread; the
// count that TakeCountWrite hands out runs on any.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/event.hpp"
#include "serialization/assets/resources_container.hpp"
#include "serialization/bytes/serializer_input.hpp"
#include "serialization/bytes/serializer_output.hpp"
#include "serialization/trees/asset_database.hpp"
#include "storage/file_interface.hpp"

namespace Mirrowen::TaggedSerialization {

enum class AssetEntryType : std::uint8_t { Empty = 0, Texture = 1, AudioClip = 2 };

// What the database knows of one entry.
struct AssetMetadata {
    std::int32_t DataSize = 0; // N; 0 for an empty entry
    std::int32_t AssetHashCode = 0;
    Engine::ObjectId LoadedInstanceID = 0; // the object last produced or bound for it; 0 none
    std::int64_t StreamPosition = 0;       // where the data starts (just past the header)
    AssetEntryType TypeId = AssetEntryType::Empty;

    bool SameEntry(const AssetMetadata& o) const {
        return DataSize == o.DataSize && AssetHashCode == o.AssetHashCode && StreamPosition == o.StreamPosition &&
               TypeId == o.TypeId;
    }
};

class RuntimeAssetDatabase final : public IAssetDatabase {
public:
    // The storage interface installed at the moment the lock is taken; none when there is none.
    using FileInterfaceSource = std::function<FileInterface::IFileInterface*()>;

    // Opens nothing yet.
    RuntimeAssetDatabase(std::string databaseFile, std::string lockFile, FileInterfaceSource files);
    ~RuntimeAssetDatabase() override;
    RuntimeAssetDatabase(const RuntimeAssetDatabase&) = delete;
    RuntimeAssetDatabase& operator=(const RuntimeAssetDatabase&) = delete;

    // Takes the lock and opens (or creates) the data file. False only while another holder has the lock; any other
    // failure (no interface, a read-only or full disk, a service gone) is a StorageError, so a caller that retries
    // on false never spins on a fault that waiting cannot cure. Taking it again while held logs and gives true; one
    // unlock releases it.
    bool TryLockDatabaseFile();
    // Retries every 15 ms while the lock is held elsewhere, up to `limit`; false when the limit passed.
    bool LockDatabaseFile(std::chrono::milliseconds limit);
    // Closes the data file and releases the lock. The entry count is already on disk: every append and emptying
    // writes it itself, so a stale count is never written back over another app's entries.
    void UnlockDatabaseFile();
    bool IsLocked() const { return stream_ != nullptr; }
    // Whether the data file was not there when the lock was taken last, and was made then.
    bool CreatedAtLock() const { return created_; }

    // Brings the entry table up to date with the file; requires the lock. Reads exactly the counted entries. When a
    // known entry is gone or differs (another app emptied and refilled the file), every binding is dropped and
    // StoreReplaced is raised after the table is current, so that the game reloads what it shows. A damaged file
    // empties the table and raises DamagedDataError; appending is then refused until a good read or an emptying.
    void LoadChanges();
    // Binds every asset of the container to its entry, appending entries for hashes that the file lacks; requires
    // the lock, and reads the changes first when this lock cycle has not. A failed append is cut off again and leaves
    // no binding.
    void LoadContainerDatas(const ResourcesContainer& container);
    // Forgets which entries the app's own assets are.
    void ResetLocalContainerDatas() { runtimeToLocal_.clear(); }
    // Drops the bindings of objects that are gone, keeping those of the app's own assets.
    void CleanCacheData();
    // Empties the file to a zero count and forgets every entry and binding; requires the lock.
    void DeleteExistingDataAndReset();

    std::int32_t EntryCount() const { return static_cast<std::int32_t>(metadata_.size()); }
    const std::vector<AssetMetadata>& Metadata() const { return metadata_; }

    // ---- lookups (IAssetDatabase); a runtime id below 1 or past the entries gives none
    std::int32_t GetUniqueIdForAsset(Engine::ObjectId instanceId) const override;
    Engine::Object* GetCachedObject(std::int32_t runtimeId) override;
    // The object for the entry, else the app's own asset bound to it.
    Engine::Object* GetLocalAsset(std::int32_t runtimeId) const override;
    Engine::Object* GetCachedLocalAsset(std::int32_t runtimeId) { return GetLocalAsset(runtimeId); }
    // These two decode and require the lock (reading the changes first when this cycle has not); an entry whose content
    // is damaged is logged and gives none.
    Engine::Object* GetCachedDiskAsset(std::int32_t runtimeId) override;
    Engine::Object* ReadDiskAsset(std::int32_t runtimeId) override;
    // A sprite made while playing and its texture get entries of their own, once: the texture with its pixels when
    // they can be read, the sprite as an empty entry that its texture rebuilds. Requires the lock; without it, on a
    // damaged file, or for a texture whose pixels are gone, nothing is written and the id is 0.
    std::int32_t StoreMadeSprite(Engine::Object& sprite) override;
    // The count over the entries that pictures stored in this lock cycle added, for the save that refers to them to
    // write beside the frames: the job syncs the entries and then writes and syncs the count, on the thread that
    // runs it, before the save's own files are committed. Empty when nothing waits to be counted. Until it has run,
    // the next use of the file waits for it; a job dropped unrun runs as it goes, and the lock's release writes
    // a count that no one took.
    std::function<void()> TakeCountWrite();

    // A picture made in play that the store does not hold yet, taken in the frame for StorePictures to store beside
    // the frames: the texture's record is encoded from its pixels then, and the ids it gets are filled in.
    struct MadePicture {
        Engine::ObjectId sprite = 0, texture = 0;
        std::uint32_t textureHash = 0;
        float pixelsPerUnit = 0;
        Engine::Rect rect;
        Engine::Vec2 pivot;
        std::vector<std::uint8_t> record; // the texture's record; empty when the texture has an entry already
        std::int32_t textureId = 0, spriteId = 0;
    };
    // Takes a sprite made in play that has no entry; false when it cannot be stored (no sprite, its pixels gone).
    bool TakeMadeSprite(Engine::Object& sprite, MadePicture& taken) const;
    // On any thread, with the lock held by the caller and no lock cycle of an instance open: reads the counted
    // entries, appends those the pictures lack (an existing entry of the same hash is theirs), syncs them, and then
    // writes and syncs the count over them, so that every id it gives is counted on disk when it returns. Gives the
    // file's entries. A damaged file raises DamagedDataError and is left as it is; a storage failure stays a
    // StorageError, and whatever it appended is past the count.
    static std::vector<AssetMetadata> StorePictures(FileInterface::IFileInterface& files, const std::string& path,
                                                    std::vector<MadePicture>& pictures);
    // On any thread, with the lock held by the caller: the hashes of the counted entries, in entry order; none for a
    // missing or new file. Damage raises DamagedDataError.
    static std::vector<std::int32_t> ReadHashes(FileInterface::IFileInterface& files, const std::string& path);
    // Back on the main thread: the entries StorePictures gave become this instance's, as LoadChanges would read
    // them, and the pictures are bound to theirs.
    void AdoptPictures(std::vector<AssetMetadata> entries, const std::vector<MadePicture>& pictures);
    const std::string& DatabaseFile() const { return databaseFile_; }
    // Records that the object stands for the entry; ignored when the id names no entry.
    void CacheObject(Engine::ObjectId instanceId, std::int32_t runtimeId);
    void SetInstanceId(std::int32_t runtimeId, Engine::ObjectId instanceId) override {
        CacheObject(instanceId, runtimeId);
    }

    // Raised by LoadChanges when the file no longer holds the entries this instance knew.
    Engine::Event<> StoreReplaced;
    // The app's own asset of an entry's hash that no container bound (a picture this app ships but has not loaded,
    // which another app's saved object shows); none when the app has none. Bound to the entry once found.
    std::function<Engine::Object*(std::int32_t hash)> localFallback;

private:
    struct CountWrite;
    FileInterface::Stream& Data();
    // Waits for a count handed out by TakeCountWrite; a failed one is logged and the entries are read again.
    void AwaitCountWrite();
    AssetMetadata* Entry(std::int32_t runtimeId) const;
    void DropBindings();
    void EnsureCurrent();
    // Reads the counted entries of a file of at least a count's length; damage raises DamagedDataError. `end` is set
    // just past the last one.
    static std::vector<AssetMetadata> ReadEntries(FileInterface::Stream& data, SerializerInput& input,
                                                  std::int64_t& end);
    // The entries read from the file become the table; when a known one is gone or differs, every binding is dropped
    // and StoreReplaced raised.
    void TakeEntries(std::vector<AssetMetadata> entries, std::int64_t end);
    void WriteCount(std::int32_t count);
    // Writes an entry past the counted ones; CountAppended makes it part of the file.
    AssetMetadata Append(Engine::Object& asset, std::int32_t hash);
    void CountAppended();
    // The entry of a made asset: an existing one of the same hash, else a new one; the object is bound to it.
    std::int32_t StoreMade(Engine::Object& asset, std::int32_t hash);
    Engine::Object* Decode(const AssetMetadata& entry);

    std::string databaseFile_, lockFile_;
    FileInterfaceSource files_;
    std::unordered_map<Engine::ObjectId, std::int32_t> instanceToIdentifier_;
    std::unordered_map<std::int32_t, Engine::ObjectId> runtimeToLocal_;
    std::unique_ptr<FileInterface::ILockFile> lock_;
    std::unique_ptr<FileInterface::Stream> stream_;
    mutable std::vector<AssetMetadata> metadata_;
    std::int64_t entriesEnd_ = 4; // just past the last counted entry
    bool damaged_ = false;
    bool created_ = false;
    bool current_ = false;   // LoadChanges ran in this lock cycle
    bool uncounted_ = false; // stored pictures whose entries the count on disk does not name yet
    std::shared_ptr<CountWrite> countWrite_;
    SerializerInput input_{8192};
    SerializerOutput output_{8192};
};

} // namespace Mirrowen::TaggedSerialization
