/*
 * Keeps encoded textures and clips in one growing file and ties their entries to live objects. The
 * file holds an int32 count and then the entries; an entry's runtime id is its place in that list,
 * counted from 1, so entries must not be reordered or removed singly. Within a lock, the list is
 * read on first use, new entries are synced, and the count that makes them visible is written
 * last. Two maps and each entry's LoadedInstanceID link ids with objects; TakeEntries drops the
 * links when the file holds another list.
 */
#include "serialization/assets/runtime_asset_database.hpp"

#include <fmt/format.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/log/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "serialization/assets/audio_clip_encoder.hpp"
#include "serialization/assets/texture_encoder.hpp"
#include "serialization/bytes/damaged_data_error.hpp"

namespace Mirrowen::TaggedSerialization {

using FileInterface::LockHeldError;
using FileInterface::SeekOrigin;
using FileInterface::StorageError;

namespace {

constexpr std::int64_t kCountSize = 4;
// A type byte and an int32 hash make 5 bytes; entries with data add an int32 size, which makes 9.
constexpr std::int64_t kEmptyEntrySize = 5;
constexpr std::int64_t kHeaderSize = 9;

// The object may be set even when the answer is false, if it was found but destroyed, so callers
// go by the returned value.
bool Alive(Engine::ObjectId id, Engine::Object*& object) {
    object = id != 0 ? Engine::Object::FindById(id) : nullptr;
    return object && !object->IsDestroyed();
}

// Least significant byte first whatever the processor: 258 is written as 02 01 00 00.
void PutInt(std::uint8_t* at, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

} // namespace

RuntimeAssetDatabase::RuntimeAssetDatabase(std::string databaseFile, std::string lockFile, FileInterfaceSource files)
    : databaseFile_(std::move(databaseFile)), lockFile_(std::move(lockFile)), files_(std::move(files)) {
    instanceToIdentifier_.reserve(512);
    runtimeToLocal_.reserve(512);
}

RuntimeAssetDatabase::~RuntimeAssetDatabase() {
    try {
        UnlockDatabaseFile();
    } catch (const std::exception& e) {
        Engine::LogError("Closing the asset database failed: {}", e.what());
    }
}

// False means that someone else holds the lock; other failures are thrown. A repeated call on a
// locked database is answered with true and takes nothing new, so a single unlock ends it.
bool RuntimeAssetDatabase::TryLockDatabaseFile() {
    if (stream_) {
        Engine::LogInfo("Database already locked!");
        return true;
    }
    FileInterface::IFileInterface* files = files_ ? files_() : nullptr;
    if (!files)
        throw StorageError("No storage interface is installed for the asset database");
    std::unique_ptr<FileInterface::ILockFile> lock = files->CreateLockFile(lockFile_);
    try {
        lock->Lock();
    } catch (const LockHeldError&) {
        try {
            lock->Dispose();
        } catch (...) {
            // the lock was never ours; a failing close changes nothing
        }
        return false;
    }
    try {
        const bool exists = files->FileExists(databaseFile_);
        stream_ = exists ? files->OpenFile(databaseFile_) : files->CreateFile(databaseFile_);
        created_ = !exists;
    } catch (...) {
        // The lock is released before the error goes on, so a data file that cannot be opened does
        // not keep others out.
        lock.reset();
        throw;
    }
    lock_ = std::move(lock);
    // Others may have changed the file since it was last held, so the list in memory counts as out
    // of date.
    current_ = false;
    Engine::LogInfo("Locked database file!");
    return true;
}

bool RuntimeAssetDatabase::LockDatabaseFile(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    // At least one attempt is made even with a limit of 0. With 40 ms, attempts fall at about 0,
    // 15, 30 and 45 ms, and the last one gives up.
    while (!TryLockDatabaseFile()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    return true;
}

void RuntimeAssetDatabase::UnlockDatabaseFile() {
    if (!stream_)
        return;
    // Another thread may still be writing the count through a plain pointer to this stream, so
    // that write must end before the stream is moved out and closed.
    AwaitCountWrite();
    if (uncounted_) {
        uncounted_ = false;
        try {
            CountAppended();
        } catch (const StorageError& e) {
            Engine::LogError("The pictures stored last could not be counted in the asset store: {}", e.what());
        }
    }
    // Both are moved out first, so the database already counts as unlocked if Close throws.
    std::unique_ptr<FileInterface::Stream> stream = std::move(stream_);
    std::unique_ptr<FileInterface::ILockFile> lock = std::move(lock_);
    input_.SetStream(nullptr);
    output_.SetStream(nullptr);
    current_ = false;
    // The lock goes with `lock` whatever the close does.
    stream->Close();
}

// The way to the stream for code that reads or writes entries: a pending count write moves the
// stream's position, so it has to be over first.
FileInterface::Stream& RuntimeAssetDatabase::Data() {
    if (!stream_)
        throw std::logic_error("The asset database is not locked");
    AwaitCountWrite();
    return *stream_;
}

// A count handed to another thread: whoever runs it first writes it, and the file waits for it.
struct RuntimeAssetDatabase::CountWrite {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::string failure;
    // Not owned. Unlocking waits for the write, which keeps the stream alive until Run is done.
    FileInterface::Stream* data = nullptr;
    std::int32_t count = 0;

    void Run() {
        // The mutex is held during the whole write, so a second caller waits here and then finds
        // it done.
        std::unique_lock lock(mutex);
        if (done)
            return;
        try {
            // The entries are on disk before the count names them.
            data->Sync();
            std::uint8_t bytes[4];
            PutInt(bytes, count);
            data->SetPosition(0);
            data->Write(bytes);
            data->Sync();
        } catch (const std::exception& e) {
            // Kept as text for AwaitCountWrite to report: Run is also called from a destructor,
            // which must not throw.
            failure = e.what();
        }
        done = true;
        ended.notify_all();
    }
};

std::function<void()> RuntimeAssetDatabase::TakeCountWrite() {
    if (!uncounted_ || !stream_)
        return {};
    AwaitCountWrite();
    uncounted_ = false;
    auto write = std::make_shared<CountWrite>();
    write->data = stream_.get();
    // The count is fixed now. Entries that StoreMade appends later set uncounted_ again and need a
    // write of their own.
    write->count = EntryCount();
    countWrite_ = write;
    // Dropped unrun, it runs as it goes, so that the file never waits for a job that no one will run.
    struct RunOnce {
        explicit RunOnce(std::shared_ptr<CountWrite> w) : write(std::move(w)) {}
        RunOnce(const RunOnce&) = delete;
        RunOnce& operator=(const RunOnce&) = delete;
        ~RunOnce() { write->Run(); }
        std::shared_ptr<CountWrite> write;
    };
    // Copies of the returned function share one RunOnce, so the write happens at the first call
    // or, without a call, when the last copy is destroyed.
    auto job = std::make_shared<RunOnce>(write);
    return [job] { job->write->Run(); };
}

void RuntimeAssetDatabase::AwaitCountWrite() {
    if (!countWrite_)
        return;
    // The wait has no limit: a thread that still holds the job must run or drop it before it
    // touches the database again. Taking the pointer out of the member first means that one write
    // is awaited once.
    const std::shared_ptr<CountWrite> write = std::move(countWrite_);
    std::unique_lock lock(write->mutex);
    write->ended.wait(lock, [&] { return write->done; });
    if (!write->failure.empty()) {
        // The entries past the count on disk are a cut-off append for every reader: this one reads them so too.
        Engine::LogError("The pictures stored last could not be counted in the asset store: {}", write->failure);
        current_ = false;
    }
}

void RuntimeAssetDatabase::DropBindings() {
    // The three kinds of link go together; one left behind would give an id of the old list for an
    // object.
    instanceToIdentifier_.clear();
    runtimeToLocal_.clear();
    for (AssetMetadata& entry : metadata_)
        entry.LoadedInstanceID = 0;
}

void RuntimeAssetDatabase::WriteCount(std::int32_t count) {
    FileInterface::Stream& data = Data();
    std::uint8_t bytes[4];
    PutInt(bytes, count);
    data.SetPosition(0);
    data.Write(bytes);
    data.Sync();
}

std::vector<AssetMetadata> RuntimeAssetDatabase::ReadEntries(FileInterface::Stream& data, SerializerInput& input,
                                                             std::int64_t& end) {
    const std::int64_t length = data.Length();
    input.SetStream(&data);
    input.SetPosition(0);
    const std::int32_t count = input.ReadInt();
    // The smallest entry takes 5 bytes, so a file of 104 bytes can hold at most (104 - 4) / 5 =
    // 20. A count of 21 is refused before memory is set aside for it.
    if (count < 0 || count > (length - kCountSize) / kEmptyEntrySize)
        throw DamagedDataError(fmt::format("Asset database counts {} entries in {} bytes", count, length));
    std::vector<AssetMetadata> entries(static_cast<std::size_t>(count));
    std::int64_t position = kCountSize;
    for (AssetMetadata& entry : entries) {
        const std::uint8_t type = input.ReadByte();
        entry.AssetHashCode = input.ReadInt();
        if (type > static_cast<std::uint8_t>(AssetEntryType::AudioClip))
            throw DamagedDataError(fmt::format("Asset database entry of unknown type {}", type));
        if (entry.AssetHashCode == 0)
            throw DamagedDataError("Asset database entry with the hash 0");
        entry.TypeId = static_cast<AssetEntryType>(type);
        if (entry.TypeId == AssetEntryType::Empty) {
            position += kEmptyEntrySize;
        } else {
            entry.DataSize = input.ReadInt();
            position += kHeaderSize;
            if (entry.DataSize < 0 || entry.DataSize > length - position)
                throw DamagedDataError(fmt::format("Asset database entry of {} bytes", entry.DataSize));
        }
        // Example: the first entry holds 100 bytes of texture. Its header spans 4 to 12, its data
        // begins at 13, and the next entry starts at 113.
        entry.StreamPosition = position;
        position += entry.DataSize;
        if (entry.DataSize > 0)
            input.SetPosition(position);
    }
    // Past the counted entries lies at most an append cut short, whose entry has a hash: zeroes there are the file
    // zeroed (a zeroed file counts no entry at all).
    if (length - position >= kEmptyEntrySize) {
        input.SetPosition(position);
        const std::uint8_t type = input.ReadByte();
        if (type == 0 && input.ReadInt() == 0)
            Engine::LogError("The asset store is damaged: it is zeroed past its {} entries", count);
    }
    end = position;
    return entries;
}

void RuntimeAssetDatabase::LoadChanges() {
    FileInterface::Stream& data = Data();
    const std::int64_t length = data.Length();
    std::vector<AssetMetadata> entries;
    std::int64_t end = kCountSize;
    if (length < kCountSize) {
        // A new store is made empty and counted at once; a few bytes of one were cut off its count.
        if (length > 0)
            Engine::LogError("The asset store is damaged: it holds {} bytes, fewer than its count", length);
        data.SetLength(0);
        WriteCount(0);
    } else {
        try {
            entries = ReadEntries(data, input_, end);
            input_.SetStream(nullptr);
        } catch (const DamagedDataError&) {
            input_.SetStream(nullptr);
            // A list that cannot be read is forgotten together with its links, so its ids are no
            // longer answered. damaged_ makes StoreMadeSprite give 0 until a list is taken in or
            // the store is reset.
            metadata_.clear();
            entriesEnd_ = kCountSize;
            damaged_ = true;
            current_ = false;
            DropBindings();
            throw;
        }
    }
    // The flags are set before the list is taken, since that may raise StoreReplaced, whose
    // listeners then meet a current database.
    damaged_ = false;
    current_ = true;
    TakeEntries(std::move(entries), end);
}

void RuntimeAssetDatabase::TakeEntries(std::vector<AssetMetadata> entries, std::int64_t end) {
    const std::vector<AssetMetadata> known = std::move(metadata_);
    metadata_ = std::move(entries);
    entriesEnd_ = end;
    // Runtime ids are places in the list, so the old links hold only if the new list begins with
    // the old one. Three known entries followed by two new ones keep their links; a shorter list
    // or a differing entry among the first three drops them. With nothing known before, nothing
    // counts as replaced.
    bool replaced = metadata_.size() < known.size();
    for (std::size_t i = 0; i < known.size() && i < metadata_.size() && !replaced; ++i)
        replaced = !known[i].SameEntry(metadata_[i]);
    if (replaced) {
        DropBindings();
        // Raised after the new list is in place. Shipped assets have lost their ids here and need
        // LoadContainerDatas again, unless localFallback finds them.
        StoreReplaced.Raise();
        return;
    }
    for (std::size_t i = 0; i < known.size(); ++i)
        metadata_[i].LoadedInstanceID = known[i].LoadedInstanceID;
}

void RuntimeAssetDatabase::EnsureCurrent() {
    Data();
    if (!current_)
        LoadChanges();
}

// Adds the entry to the file and to the list but leaves the count on disk as it is; the caller has
// to see to that. A failure on the way tries to cut the file back to its old end, and the list is
// extended only after the last write.
AssetMetadata RuntimeAssetDatabase::Append(Engine::Object& asset, std::int32_t hash) {
    FileInterface::Stream& data = Data();
    const std::int64_t start = entriesEnd_;
    AssetMetadata entry;
    entry.AssetHashCode = hash;
    try {
        // Whatever lies past the counted entries is a cut-off append: it goes first.
        data.SetLength(start);
        data.SetPosition(start);
        std::uint8_t header[kHeaderSize] = {};
        auto* texture = dynamic_cast<Engine::Texture*>(&asset);
        auto* clip = dynamic_cast<Engine::AudioClip*>(&asset);
        bool encoded = false;
        if ((texture && TextureEncoder::CanSerialize(*texture)) || (clip && AudioClipEncoder::CanSerialize(*clip))) {
            // The header's nine bytes are reserved as zeros, because the size is known only once
            // the data has been encoded; the real header goes over them below.
            data.Write(header);
            output_.SetStream(&data);
            if (texture) {
                TextureEncoder::Serialize(*texture, output_);
                encoded = true;
            } else {
                encoded = AudioClipEncoder::Serialize(*clip, output_);
            }
            // Flushed before the length is taken, or buffered bytes would be missing from the
            // size. An entry begun at 113 with the file now 222 long holds 222 - 113 - 9 = 100
            // bytes.
            output_.Flush();
            output_.SetStream(nullptr);
            const std::int64_t size = data.Length() - start - kHeaderSize;
            if (!encoded || size > INT32_MAX) {
                encoded = false;
                data.SetLength(start);
            } else {
                entry.TypeId = texture ? AssetEntryType::Texture : AssetEntryType::AudioClip;
                entry.DataSize = static_cast<std::int32_t>(size);
                entry.StreamPosition = start + kHeaderSize;
                header[0] = static_cast<std::uint8_t>(entry.TypeId);
                PutInt(header + 1, hash);
                PutInt(header + 5, entry.DataSize);
                data.SetPosition(start);
                data.Write(header);
            }
        }
        // Assets that are not encoded, sprites among them, still get an entry with their hash. It
        // gives them a runtime id that saves can name, though Decode has nothing to return for it.
        if (!encoded) {
            header[0] = static_cast<std::uint8_t>(AssetEntryType::Empty);
            PutInt(header + 1, hash);
            data.SetPosition(start);
            data.Write(std::span(header, kEmptyEntrySize));
            entry.StreamPosition = start + kEmptyEntrySize;
        }
    } catch (...) {
        output_.Clear(); // what a failed flush left must not reach the next append
        output_.SetStream(nullptr);
        try {
            data.SetLength(start);
        } catch (...) {
            // the count on disk still names only complete entries; the tail is cut by the next append
        }
        throw;
    }
    entriesEnd_ = entry.StreamPosition + entry.DataSize;
    metadata_.push_back(entry);
    return entry;
}

void RuntimeAssetDatabase::LoadContainerDatas(const ResourcesContainer& container) {
    EnsureCurrent();
    if (damaged_)
        throw DamagedDataError("The asset database file is damaged");
    // Finds an entry by hash without walking the list for each shipped asset; newly appended ones
    // are entered as well, so a hash met again in the loop gets the same id.
    std::unordered_map<std::int32_t, std::int32_t> byHash;
    byHash.reserve(metadata_.size() * 2 + 1);
    for (std::size_t i = 0; i < metadata_.size(); ++i)
        byHash[metadata_[i].AssetHashCode] = static_cast<std::int32_t>(i + 1);
    // New entries are written one after another and counted together: once on disk, then named by the count, so
    // that a first start writing hundreds of pictures waits for the disk twice rather than twice per picture.
    const std::int32_t counted = EntryCount();
    try {
        for (const ContainerEntry& item : container.Entries()) {
            Engine::Object* asset = item.Asset.Get();
            if (!asset)
                continue;
            std::int32_t runtimeId = 0;
            if (auto found = byHash.find(item.Hash); found != byHash.end()) {
                runtimeId = found->second;
            } else {
                Append(*asset, item.Hash);
                runtimeId = EntryCount();
                byHash[item.Hash] = runtimeId;
            }
            runtimeToLocal_[runtimeId] = asset->Id();
            instanceToIdentifier_[asset->Id()] = runtimeId;
        }
    } catch (...) {
        // The entries written before the failure are whole: they are counted.
        try {
            if (EntryCount() != counted)
                CountAppended();
        } catch (...) {
            // the count on disk still names only complete entries; the tail is cut by the next append
        }
        throw;
    }
    if (EntryCount() != counted)
        CountAppended();
}

namespace {

// A made asset's hash, from what it holds; never 0, so that it reads as an entry's.
std::uint32_t Mix(std::uint32_t hash, std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t b : bytes)
        hash = (hash ^ b) * 16777619u;
    return hash;
}

// Hashes the bytes of the value as they lie in memory, so T must be free of padding, and 0.0 and
// -0.0 count as different.
template <class T>
std::uint32_t MixValue(std::uint32_t hash, const T& value) {
    return Mix(hash, std::span(reinterpret_cast<const std::uint8_t*>(&value), sizeof(value)));
}

std::int32_t NonZero(std::uint32_t hash) {
    return hash == 0 ? 1 : static_cast<std::int32_t>(hash);
}

} // namespace

std::int32_t RuntimeAssetDatabase::StoreMade(Engine::Object& asset, std::int32_t hash) {
    // Tried in turn: an object already bound, an entry with the same hash, and then a new entry.
    // Equal pictures made twice can thus share one entry. The list must be current, which
    // StoreMadeSprite sees to.
    if (const std::int32_t known = GetUniqueIdForAsset(asset.Id()))
        return known;
    std::int32_t runtimeId = 0;
    for (std::size_t i = 0; i < metadata_.size() && runtimeId == 0; ++i)
        if (metadata_[i].AssetHashCode == hash)
            runtimeId = static_cast<std::int32_t>(i + 1);
    if (runtimeId == 0) {
        Append(asset, hash);
        // Counted by the save that refers to it, beside the frames (TakeCountWrite).
        uncounted_ = true;
        runtimeId = EntryCount();
    }
    instanceToIdentifier_[asset.Id()] = runtimeId;
    metadata_[static_cast<std::size_t>(runtimeId - 1)].LoadedInstanceID = asset.Id();
    return runtimeId;
}

namespace {

// The hash of a made texture: its size, and its pixels when it has no entry yet.
std::uint32_t TextureHash(const Engine::Texture& texture, bool withPixels) {
    std::uint32_t hash = 2166136261u;
    hash = MixValue(MixValue(hash, texture.Width()), texture.Height());
    // A texture with an entry is told apart by its id, which SpriteHash mixes in, so its pixels
    // need not be read again.
    if (withPixels) {
        const std::span<const Engine::Color32> pixels = texture.Pixels();
        hash = Mix(hash, std::span(reinterpret_cast<const std::uint8_t*>(pixels.data()),
                                   pixels.size() * sizeof(Engine::Color32)));
    }
    return hash;
}

// A made sprite's hash: its texture's, its texture's id and its shape.
std::int32_t SpriteHash(std::uint32_t textureHash, std::int32_t textureId, float pixelsPerUnit, Engine::Rect rect,
                        Engine::Vec2 pivot) {
    std::uint32_t hash = MixValue(MixValue(textureHash, textureId), pixelsPerUnit);
    hash = MixValue(MixValue(MixValue(MixValue(hash, rect.x), rect.y), rect.width), rect.height);
    return NonZero(MixValue(hash, pivot));
}

} // namespace

std::int32_t RuntimeAssetDatabase::StoreMadeSprite(Engine::Object& object) {
    auto* sprite = dynamic_cast<Engine::Sprite*>(&object);
    if (!sprite || !stream_ || damaged_)
        return 0;
    if (const std::int32_t known = GetUniqueIdForAsset(sprite->Id()))
        return known;
    Engine::Texture* texture = sprite->GetTexture().Get();
    if (!texture || (!GetUniqueIdForAsset(texture->Id()) && !TextureEncoder::CanSerialize(*texture)))
        return 0;
    try {
        // Taking in a changed list can drop bindings, so the texture's id is asked for again after
        // this.
        EnsureCurrent();
        if (damaged_)
            return 0;
        const std::uint32_t textureHash = TextureHash(*texture, !GetUniqueIdForAsset(texture->Id()));
        // The texture goes first because the sprite's hash includes its id. The sprite itself gets
        // an entry without data; its shape travels in the body that refers to it.
        const std::int32_t textureId = StoreMade(*texture, NonZero(textureHash));
        return StoreMade(*sprite, SpriteHash(textureHash, textureId, sprite->PixelsPerUnit(), sprite->TextureRect(),
                                             sprite->PivotPixels()));
    } catch (const StorageError& e) {
        Engine::LogWarning("A picture made in play could not be stored: {}", e.what());
        return 0;
    }
}

// Copies what is needed to store the picture without touching the file, so that StorePictures can
// later work without the engine's objects. What taken holds counts only when true is returned.
bool RuntimeAssetDatabase::TakeMadeSprite(Engine::Object& object, MadePicture& taken) const {
    auto* sprite = dynamic_cast<Engine::Sprite*>(&object);
    Engine::Texture* texture = sprite ? sprite->GetTexture().Get() : nullptr;
    if (!texture || GetUniqueIdForAsset(sprite->Id()))
        return false;
    const std::int32_t textureId = GetUniqueIdForAsset(texture->Id());
    if (!textureId && !TextureEncoder::CanSerialize(*texture))
        return false;
    taken = MadePicture{};
    taken.sprite = sprite->Id();
    taken.texture = texture->Id();
    taken.textureId = textureId;
    taken.textureHash = TextureHash(*texture, textureId == 0);
    taken.pixelsPerUnit = sprite->PixelsPerUnit();
    taken.rect = sprite->TextureRect();
    taken.pivot = sprite->PivotPixels();
    if (textureId == 0) {
        // The pixels as they stand now: the picture may change or go before they are written.
        FileInterface::MemoryStream record;
        SerializerOutput output(8192);
        output.SetStream(&record);
        TextureEncoder::Serialize(*texture, output);
        output.Flush();
        output.SetStream(nullptr);
        if (record.Length() > INT32_MAX)
            return false;
        taken.record = record.TakeBytes();
    }
    return true;
}

// Works with its own stream and list instead of the database's members and takes no lock, so the
// caller must have the file to itself. The list it returns and the ids it puts into the pictures
// are what AdoptPictures takes in.
std::vector<AssetMetadata> RuntimeAssetDatabase::StorePictures(FileInterface::IFileInterface& files,
                                                               const std::string& path,
                                                               std::vector<MadePicture>& pictures) {
    std::unique_ptr<FileInterface::Stream> data =
        files.FileExists(path) ? files.OpenFile(path) : files.CreateFile(path);
    SerializerInput input(8192);
    std::vector<AssetMetadata> entries;
    std::int64_t end = kCountSize;
    if (data->Length() >= kCountSize) {
        entries = ReadEntries(*data, input, end);
        input.SetStream(nullptr);
    } else {
        data->SetLength(0);
    }
    const std::size_t counted = entries.size();
    // Searches the growing list, so two pictures with one texture in the same call share the entry
    // that the first one made.
    const auto entryOf = [&](std::int32_t hash) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].AssetHashCode == hash)
                return static_cast<std::int32_t>(i + 1);
        return 0;
    };
    // Whatever lies past the counted entries is a cut-off append: the first entry goes over it.
    data->SetLength(end);
    const auto append = [&](std::int32_t hash, std::span<const std::uint8_t> record) {
        std::uint8_t header[kHeaderSize] = {};
        AssetMetadata entry;
        entry.AssetHashCode = hash;
        entry.TypeId = record.empty() ? AssetEntryType::Empty : AssetEntryType::Texture;
        entry.DataSize = static_cast<std::int32_t>(record.size());
        header[0] = static_cast<std::uint8_t>(entry.TypeId);
        PutInt(header + 1, hash);
        PutInt(header + 5, entry.DataSize);
        const std::int64_t headerSize = record.empty() ? kEmptyEntrySize : kHeaderSize;
        data->SetPosition(end);
        data->Write(std::span(header, static_cast<std::size_t>(headerSize)));
        data->Write(record);
        entry.StreamPosition = end + headerSize;
        end = entry.StreamPosition + entry.DataSize;
        entries.push_back(entry);
        return static_cast<std::int32_t>(entries.size());
    };
    for (MadePicture& picture : pictures) {
        // With pixels at hand the id is looked up in the file as it is now; without them the id
        // taken earlier stands.
        if (!picture.record.empty()) {
            picture.textureId = entryOf(NonZero(picture.textureHash));
            if (picture.textureId == 0)
                picture.textureId = append(NonZero(picture.textureHash), picture.record);
        }
        const std::int32_t spriteHash =
            SpriteHash(picture.textureHash, picture.textureId, picture.pixelsPerUnit, picture.rect, picture.pivot);
        picture.spriteId = entryOf(spriteHash);
        if (picture.spriteId == 0)
            picture.spriteId = append(spriteHash, {});
    }
    if (entries.size() != counted) {
        // The entries are on disk before the count names them.
        data->Sync();
        std::uint8_t bytes[4];
        PutInt(bytes, static_cast<std::int32_t>(entries.size()));
        data->SetPosition(0);
        data->Write(bytes);
        data->Sync();
    }
    data->Close();
    return entries;
}

// Hashes come in list order, so the hash at index 0 belongs to runtime id 1. A missing file or one
// shorter than its count gives an empty list.
std::vector<std::int32_t> RuntimeAssetDatabase::ReadHashes(FileInterface::IFileInterface& files,
                                                           const std::string& path) {
    std::vector<std::int32_t> hashes;
    if (!files.FileExists(path))
        return hashes;
    std::unique_ptr<FileInterface::Stream> data = files.OpenFileReadOnly(path);
    if (data->Length() >= kCountSize) {
        SerializerInput input(8192);
        std::int64_t end = kCountSize;
        for (const AssetMetadata& entry : ReadEntries(*data, input, end))
            hashes.push_back(entry.AssetHashCode);
        input.SetStream(nullptr);
    }
    data->Close();
    return hashes;
}

void RuntimeAssetDatabase::AdoptPictures(std::vector<AssetMetadata> entries, const std::vector<MadePicture>& pictures) {
    const std::int64_t end = entries.empty() ? kCountSize : entries.back().StreamPosition + entries.back().DataSize;
    damaged_ = false;
    // The list goes in before the pictures are bound: a replaced list drops the bindings, and
    // CacheObject ignores ids beyond the list's end.
    TakeEntries(std::move(entries), end);
    for (const MadePicture& picture : pictures) {
        CacheObject(picture.texture, picture.textureId);
        CacheObject(picture.sprite, picture.spriteId);
    }
}

void RuntimeAssetDatabase::CountAppended() {
    // The entries are on disk before the count names them.
    Data().Sync();
    WriteCount(EntryCount());
}

// Forgets ids of objects that are gone, except an object still registered as the shipped asset for
// its id.
void RuntimeAssetDatabase::CleanCacheData() {
    std::erase_if(instanceToIdentifier_, [&](const auto& pair) {
        Engine::Object* object = nullptr;
        if (Alive(pair.first, object))
            return false;
        const auto local = runtimeToLocal_.find(pair.second);
        return local == runtimeToLocal_.end() || local->second != pair.first;
    });
}

void RuntimeAssetDatabase::DeleteExistingDataAndReset() {
    if (!stream_) {
        Engine::LogError("Could not DeleteExistingDataAndReset because not locked!");
        return;
    }
    AwaitCountWrite();
    uncounted_ = false;
    stream_->SetLength(0);
    DropBindings();
    metadata_.clear();
    entriesEnd_ = kCountSize;
    WriteCount(0);
    damaged_ = false;
    current_ = true;
}

// The pointer leads into the vector and must not be kept across an append or a newly taken list.
// Ids outside 1 to the entry count, 0 among them, give null.
AssetMetadata* RuntimeAssetDatabase::Entry(std::int32_t runtimeId) const {
    if (runtimeId < 1 || runtimeId > static_cast<std::int32_t>(metadata_.size()))
        return nullptr;
    return &metadata_[static_cast<std::size_t>(runtimeId - 1)];
}

std::int32_t RuntimeAssetDatabase::GetUniqueIdForAsset(Engine::ObjectId instanceId) const {
    const auto found = instanceToIdentifier_.find(instanceId);
    return found == instanceToIdentifier_.end() ? 0 : found->second;
}

Engine::Object* RuntimeAssetDatabase::GetCachedObject(std::int32_t runtimeId) {
    AssetMetadata* entry = Entry(runtimeId);
    if (!entry || entry->LoadedInstanceID == 0)
        return nullptr;
    Engine::Object* object = nullptr;
    if (Alive(entry->LoadedInstanceID, object))
        return object;
    entry->LoadedInstanceID = 0;
    return nullptr;
}

Engine::Object* RuntimeAssetDatabase::GetLocalAsset(std::int32_t runtimeId) const {
    // The lookup is const for its callers but records what it finds, so that the next request is
    // answered from the cache.
    auto* self = const_cast<RuntimeAssetDatabase*>(this);
    if (Engine::Object* cached = self->GetCachedObject(runtimeId))
        return cached;
    AssetMetadata* entry = Entry(runtimeId);
    const auto local = runtimeToLocal_.find(runtimeId);
    Engine::Object* object = nullptr;
    if (!entry)
        return nullptr;
    if (local == runtimeToLocal_.end() || !Alive(local->second, object)) {
        // The fallback must leave the list of entries alone, as entry is used again after it
        // returns. What it finds is bound in both maps, so it need not be asked again while the
        // object lives.
        object = localFallback ? localFallback(entry->AssetHashCode) : nullptr;
        if (!object)
            return nullptr;
        self->runtimeToLocal_[runtimeId] = object->Id();
        self->instanceToIdentifier_[object->Id()] = runtimeId;
    }
    entry->LoadedInstanceID = object->Id();
    return object;
}

Engine::Object* RuntimeAssetDatabase::Decode(const AssetMetadata& entry) {
    if (entry.TypeId == AssetEntryType::Empty)
        return nullptr;
    FileInterface::Stream& data = Data();
    input_.SetStream(&data);
    input_.SetPosition(entry.StreamPosition);
    Engine::Object* made = nullptr;
    try {
        if (entry.TypeId == AssetEntryType::Texture)
            made = TextureEncoder::Deserialize(input_, entry.DataSize);
        else
            made = AudioClipEncoder::Deserialize(input_, entry.DataSize);
    } catch (...) {
        input_.SetStream(nullptr);
        throw;
    }
    input_.SetStream(nullptr);
    return made;
}

// EnsureCurrent comes first, since it may change which entry the id names. A decoded object is
// recorded, so later calls share it while it lives.
Engine::Object* RuntimeAssetDatabase::GetCachedDiskAsset(std::int32_t runtimeId) {
    EnsureCurrent();
    if (Engine::Object* cached = GetCachedObject(runtimeId))
        return cached;
    AssetMetadata* entry = Entry(runtimeId);
    if (!entry)
        return nullptr;
    Engine::Object* made = Decode(*entry);
    if (made) {
        instanceToIdentifier_[made->Id()] = runtimeId;
        entry->LoadedInstanceID = made->Id();
    }
    return made;
}

// Each call decodes a new object and records it nowhere; the caller owns it and has to destroy it.
Engine::Object* RuntimeAssetDatabase::ReadDiskAsset(std::int32_t runtimeId) {
    EnsureCurrent();
    const AssetMetadata* entry = Entry(runtimeId);
    return entry ? Decode(*entry) : nullptr;
}

void RuntimeAssetDatabase::CacheObject(Engine::ObjectId instanceId, std::int32_t runtimeId) {
    AssetMetadata* entry = Entry(runtimeId);
    if (!entry || instanceId == 0)
        return;
    // Several objects may map to one id, but the entry answers with the one cached last.
    instanceToIdentifier_[instanceId] = runtimeId;
    entry->LoadedInstanceID = instanceId;
}

} // namespace Mirrowen::TaggedSerialization
