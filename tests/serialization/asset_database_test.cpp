// The shared asset database: files worked out by hand, the lock between two holders (and two processes), appends
// that fail or were cut off, files emptied and refilled by another app, and damaged entries.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/object/world.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "serialization/assets/asset_providers.hpp"
#include "serialization/assets/audio_clip_encoder.hpp"
#include "serialization/assets/runtime_asset_database.hpp"
#include "serialization/assets/shared_asset_read.hpp"
#include "serialization/assets/texture_encoder.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "serialization/trees/object_trees.hpp"
#include "storage/simple_file_interface.hpp"
#include "storage/stream.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::TaggedSerialization::AssetDatabaseTests {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using FileInterface::StorageError;

// Appends a 32-bit number low byte first. The cast to unsigned makes the right shift well defined
// for negative values, so -300, which is 0xFFFFFED4, becomes D4 FE FF FF.
void Int(Bytes& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// Forwards to the device's files, fails writes once a budget of bytes is spent, and counts the waits for the disk.
class FailingStream final : public FileInterface::Stream {
public:
    // Takes over the inner stream but only borrows the two counters, which live in the
    // FailingFiles that opened it. That object must therefore outlive the stream and stay at its
    // address.
    FailingStream(std::unique_ptr<Stream> inner, std::int64_t* budget, int* syncs)
        : inner_(std::move(inner)), budget_(budget), syncs_(syncs) {}
    std::size_t Read(std::span<std::uint8_t> into) override { return inner_->Read(into); }
    void Write(std::span<const std::uint8_t> bytes) override {
        // A write is refused whole, before a byte reaches the inner stream, so a failure leaves no
        // part of that write behind. A write of exactly the remaining size still passes, and a
        // negative budget skips the check.
        if (*budget_ >= 0 && static_cast<std::int64_t>(bytes.size()) > *budget_)
            throw StorageError("No space left on device");
        // Because of the check above, the budget stops at 0 at the lowest. It can't slip to -1 by
        // spending and turn into no limit.
        if (*budget_ >= 0)
            *budget_ -= static_cast<std::int64_t>(bytes.size());
        inner_->Write(bytes);
    }
    std::int64_t Seek(std::int64_t o, FileInterface::SeekOrigin s) override { return inner_->Seek(o, s); }
    std::int64_t Position() const override { return inner_->Position(); }
    std::int64_t Length() const override { return inner_->Length(); }
    // Changing the length costs nothing, as Seek, Flush and Sync do, so a failed append can still
    // be cut off while the disk counts as full.
    void SetLength(std::int64_t l) override { inner_->SetLength(l); }
    void Flush() override { inner_->Flush(); }
    void Sync() override {
        // Counted before the call, so a wait that throws is counted as well.
        ++*syncs_;
        inner_->Sync();
    }
    void Close() override { inner_->Close(); }

private:
    std::unique_ptr<Stream> inner_;
    // Shared with every other writable stream of the same FailingFiles. A test that changes the
    // budget thus reaches streams that are already open.
    std::int64_t* budget_;
    int* syncs_;
};

// A file interface over a real folder whose writable streams share one budget and one sync
// counter. Everything but CreateFile and OpenFile goes straight to the inner interface, so lock
// files and read-only streams neither spend the budget nor add to the counter.
class FailingFiles final : public FileInterface::IFileInterface {
public:
    explicit FailingFiles(std::string root) : inner_(std::move(root)) {}
    // May be changed in the middle of a test. Each write that passes lowers it by its size: from
    // 100, writes of 4 and 5 bytes leave 91.
    std::int64_t budget = -1; // bytes that writes may still take; -1 without limit
    int syncs = 0;

    std::unique_ptr<FileInterface::Stream> CreateFile(const std::string& path) override {
        return std::make_unique<FailingStream>(inner_.CreateFile(path), &budget, &syncs);
    }
    std::unique_ptr<FileInterface::Stream> OpenFile(const std::string& path) override {
        return std::make_unique<FailingStream>(inner_.OpenFile(path), &budget, &syncs);
    }
    const std::string& RootPath() const override { return inner_.RootPath(); }
    std::unique_ptr<FileInterface::ILockFile> CreateLockFile(const std::string& path) override {
        return inner_.CreateLockFile(path);
    }
    std::unique_ptr<FileInterface::Stream> OpenFileReadOnly(const std::string& path) override {
        return inner_.OpenFileReadOnly(path);
    }
    void DeleteFile(const std::string& path) override { inner_.DeleteFile(path); }
    bool FileExists(const std::string& path) override { return inner_.FileExists(path); }
    void CreateDirectory(const std::string& path) override { inner_.CreateDirectory(path); }
    void DeleteDirectory(const std::string& path) override { inner_.DeleteDirectory(path); }
    bool DirectoryExists(const std::string& path) override { return inner_.DirectoryExists(path); }
    std::vector<std::string> GetFiles(const std::string& path, const std::optional<std::string>& filter,
                                      FileInterface::SearchOption option) override {
        return inner_.GetFiles(path, filter, option);
    }
    std::vector<std::string> GetDirectories(const std::string& path, const std::optional<std::string>& filter,
                                            FileInterface::SearchOption option) override {
        return inner_.GetDirectories(path, filter, option);
    }
    std::string TypeName() const override { return "FailingFiles"; }

private:
    FileInterface::SimpleFileInterface inner_;
};

// Gives each test a temporary folder of its own, with one data file and one lock file in it.
// Instances from Open() share those paths and the same FailingFiles but no table or bindings, so
// each one plays the part of a separate app or a later start.
class AssetDatabaseTest : public Testing::WorldTest {
protected:
    AssetDatabaseTest() {
        std::string pattern = (fs::temp_directory_path() / "mw-assetdb-XXXXXX").string();
        // mkdtemp fills in the X characters inside pattern's own buffer and returns that buffer,
        // so it needs a writable string, and root takes a copy before pattern goes away.
        root = ::mkdtemp(pattern.data());
        files = std::make_unique<FailingFiles>(root);
    }
    ~AssetDatabaseTest() override { fs::remove_all(root); }

    // The provider captures the fixture, so an instance must not be used after it. Instances held
    // in a test body's locals are gone before the destructor removes the folder.
    std::unique_ptr<RuntimeAssetDatabase> Open() {
        return std::make_unique<RuntimeAssetDatabase>(DataPath(), root + "/assetsData.lock",
                                                      [this] { return files.get(); });
    }
    std::string DataPath() const { return root + "/assetsData.assets"; }
    // Reads with a plain ifstream and not through files, so looking at the result changes neither
    // the budget nor the sync counter. It also takes no lock, and a missing file gives an empty
    // vector.
    Bytes FileBytes() const {
        std::ifstream in(DataPath(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Replaces the whole content behind the database's back and without its lock, which is how the
    // tests plant damaged, torn or refilled files.
    void SetFile(const Bytes& bytes) const {
        std::ofstream out(DataPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A 1 x 1 texture named "t" of one known pixel.
    static Engine::Texture* Pixel(Engine::Color32 c = {10, 20, 30, 40}) {
        auto* t = Engine::Texture::Create(1, 1);
        t->SetName("t");
        t->SetPixel(0, 0, c);
        return t;
    }
    // Locks, reads, binds the container, unlocks.
    static void Bind(RuntimeAssetDatabase& db, const ResourcesContainer& container) {
        ASSERT_TRUE(db.TryLockDatabaseFile());
        db.LoadChanges();
        db.LoadContainerDatas(container);
        db.UnlockDatabaseFile();
    }

    std::string root;
    std::unique_ptr<FailingFiles> files;
};

// The bytes of a material (empty entry) and the texture of Pixel(), worked out from the layout.
Bytes MaterialAndPixelFile(std::int32_t materialHash, std::int32_t textureHash) {
    Bytes b;
    Int(b, 2);
    b.push_back(0);
    Int(b, materialHash);
    b.push_back(1);
    Int(b, textureHash);
    Int(b, 21); // the texture record below
    b.insert(b.end(), {0x02, 't', 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x01, 0x01, 0x01, 0x00, 0x04});
    Int(b, 4);
    b.insert(b.end(), {10, 20, 30, 40});
    return b;
}

TEST_F(AssetDatabaseTest, WritesEntriesAsLaidOutAndBindsThemAgainInANewInstance) {
    auto* material = Engine::Material::Create();
    auto* texture = Pixel();
    ResourcesContainer container;
    container.Add(*material, 7);
    container.Add(*texture, -300);
    // The instance is a temporary that dies at the end of this statement, so the second one below
    // can learn the entries only from the file.
    Bind(*Open(), container);
    EXPECT_EQ(FileBytes(), MaterialAndPixelFile(7, -300));

    auto db = Open();
    Bind(*db, container);
    EXPECT_EQ(FileBytes(), MaterialAndPixelFile(7, -300)) << "nothing appended for known hashes";
    // Ids are places in the file counted from 1: the material was added first and gets 1, the
    // texture 2. That leaves 0 free to mean no entry, and the loop below tries the values just
    // outside the range 1 to 2.
    EXPECT_EQ(db->GetUniqueIdForAsset(material->Id()), 1);
    EXPECT_EQ(db->GetUniqueIdForAsset(texture->Id()), 2);
    EXPECT_EQ(db->GetLocalAsset(2), texture);
    for (std::int32_t id : {0, -1, 3})
        EXPECT_EQ(db->GetLocalAsset(id), nullptr) << id;
    // Id 3 lies one past the last entry. The call must neither grow the table nor move the texture
    // away from its binding to 2.
    db->CacheObject(texture->Id(), 3); // no such entry: ignored
    EXPECT_EQ(db->GetUniqueIdForAsset(texture->Id()), 2);
}

TEST_F(AssetDatabaseTest, AnotherAppDecodesStoredContentAndCleansOnlyItsCopies) {
    auto* texture = Pixel();
    auto* clip = Engine::AudioClip::Create("c", std::vector<float>{0.5f, -1.0f}, 1, 8000);
    ResourcesContainer shipped;
    shipped.Add(*texture, 11);
    shipped.Add(*clip, 12);
    Bind(*Open(), shipped);

    auto other = Open(); // an app that ships neither
    ASSERT_TRUE(other->TryLockDatabaseFile());
    // LoadChanges is not called here, only the lock is taken, and the entry must still be found.
    // As this instance was given no container, the texture has to be decoded from the stored bytes
    // and can't be the shipped object.
    auto* copy = dynamic_cast<Engine::Texture*>(other->GetCachedDiskAsset(1));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, texture);
    EXPECT_EQ(copy->GetPixel(0, 0), (Engine::Color32{10, 20, 30, 40}));
    EXPECT_EQ(other->GetCachedDiskAsset(1), copy) << "decoded once, then reused";
    // ReadDiskAsset goes past the cache, so its result is a new object and the copy bound to id 1
    // stays the one handed out above.
    EXPECT_NE(other->ReadDiskAsset(1), copy) << "a fresh copy each call";
    auto* sound = dynamic_cast<Engine::AudioClip*>(other->GetCachedDiskAsset(2));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Frequency(), 8000);
    other->UnlockDatabaseFile();

    EXPECT_EQ(other->GetUniqueIdForAsset(copy->Id()), 1);
    // Only the texture copy is destroyed. CleanCacheData must then drop the binding whose object
    // is gone, giving 0, and keep the living clip bound to 2.
    Engine::DestroyImmediate(*copy);
    other->CleanCacheData();
    EXPECT_EQ(other->GetUniqueIdForAsset(copy->Id()), 0);
    EXPECT_EQ(other->GetUniqueIdForAsset(sound->Id()), 2);
}

// Was: unlocking wrote back the instance's own count, 0 for an instance that never read the file.
// An entry that another app wrote for an asset this app ships but has not bound: the fallback finds it by the
// entry's hash, and it is bound from then on; a hash the app has no asset for stays none.
TEST_F(AssetDatabaseTest, AnUnboundEntryIsFoundByItsHashAmongTheAppsOwnAssets) {
    auto* material = Engine::Material::Create();
    auto* other = Engine::Material::Create();
    ResourcesContainer shipped;
    shipped.Add(*material, 21);
    shipped.Add(*other, 22);
    Bind(*Open(), shipped);

    auto db = Open(); // an app that has not loaded them yet
    ASSERT_TRUE(db->TryLockDatabaseFile());
    // Reads the table without a container, so both entries are known by hash but no object is
    // bound to them. The first lookup below therefore gives nothing.
    db->LoadChanges();
    db->UnlockDatabaseFile();
    EXPECT_EQ(db->GetLocalAsset(1), nullptr) << "no fallback: nothing";
    std::vector<std::int32_t> asked;
    // Records each hash it is asked for, which shows when the database falls back. It answers for
    // 21 only, so entry 2, with hash 22, plays the asset this app doesn't have.
    db->localFallback = [&](std::int32_t hash) -> Engine::Object* {
        asked.push_back(hash);
        return hash == 21 ? material : nullptr;
    };
    EXPECT_EQ(db->GetLocalAsset(1), material);
    EXPECT_EQ(db->GetUniqueIdForAsset(material->Id()), 1);
    EXPECT_EQ(db->GetLocalAsset(1), material);
    EXPECT_EQ(db->GetLocalAsset(2), nullptr);
    EXPECT_EQ(db->GetLocalAsset(3), nullptr) << "no entry: not asked";
    // Three lookups of a valid id were made after the fallback was set, but only two questions
    // came: the second lookup of entry 1 was answered from the binding the first had made. Entry 3
    // doesn't exist, so there was no hash to ask about.
    EXPECT_EQ(asked, (std::vector<std::int32_t>{21, 22})) << "bound once found";
}

TEST_F(AssetDatabaseTest, LockingWithoutReadingLeavesTheCountAlone) {
    ResourcesContainer container;
    container.Add(*Pixel(), 1);
    container.Add(*Engine::Material::Create(), 2);
    Bind(*Open(), container);
    const Bytes before = FileBytes();
    auto db = Open();
    // No LoadChanges follows, so this instance has not been told to read the two entries.
    // Unlocking must not write a count of its own over the 2 in the file.
    ASSERT_TRUE(db->TryLockDatabaseFile());
    db->UnlockDatabaseFile();
    EXPECT_EQ(FileBytes(), before);
}

// Was: the count was raised before the entry was written, so a failed append was counted at unlock.
TEST_F(AssetDatabaseTest, AFailedAppendIsCutOffAndLeavesNoBinding) {
    auto* first = Engine::Material::Create();
    auto* big = Engine::Texture::Create(64, 64);
    ResourcesContainer container;
    container.Add(*first, 1);
    container.Add(*big, 2);
    auto db = Open();
    ASSERT_TRUE(db->TryLockDatabaseFile());
    db->LoadChanges();
    // Set only after the file is open and read. The picture's 64 x 64 x 4 = 16384 bytes of pixels
    // can't pass, while enough is left over for the 4 bytes of the count.
    files->budget = 100; // the count and the first entry fit, the picture does not
    EXPECT_THROW(db->LoadContainerDatas(container), StorageError);
    // Unlocks with the budget still limited, so the file has to be put in order on a disk that is
    // as good as full. What remains is 9 bytes: a count of 1 and the material's entry.
    db->UnlockDatabaseFile();
    Bytes expected;
    Int(expected, 1);
    expected.push_back(0);
    Int(expected, 1);
    EXPECT_EQ(FileBytes(), expected);
    EXPECT_EQ(db->GetUniqueIdForAsset(first->Id()), 1);
    EXPECT_EQ(db->GetUniqueIdForAsset(big->Id()), 0);

    files->budget = -1;
    // The same instance tries again after the failure. The material is known and is not written
    // twice, and the texture gets id 2, the place the failed append had not used up.
    Bind(*db, container);
    EXPECT_EQ(db->GetUniqueIdForAsset(big->Id()), 2);
    // Count 4, material entry 5, texture entry header 9, record up to the pixels 15 (the unnamed
    // texture's 11 bytes and the pixel length), then 16384 bytes of pixels: 16417 in all. A
    // leftover of the failed attempt would make it longer.
    EXPECT_EQ(static_cast<std::int64_t>(FileBytes().size()), 4 + 5 + 9 + 15 + 64 * 64 * 4);
}

// Was: every new entry waited for the disk twice, so a first start that wrote a few hundred pictures waited a
// few hundred times.
TEST_F(AssetDatabaseTest, NewEntriesAreWrittenTogetherAndCountedOnceTheyAreOnDisk) {
    ResourcesContainer container;
    std::vector<Engine::Material*> materials;
    for (int i = 0; i < 20; ++i) {
        materials.push_back(Engine::Material::Create());
        // Hashes start at 1 because a container refuses 0.
        container.Add(*materials.back(), i + 1);
    }
    auto db = Open();
    ASSERT_TRUE(db->TryLockDatabaseFile());
    db->LoadChanges();
    // Taken after LoadChanges, so waits made while opening and reading the new file don't count
    // against the two allowed below.
    const int before = files->syncs;
    db->LoadContainerDatas(container);
    // The entries have to be on disk before the count that names them. If the run stops between
    // the two waits, the old count still covers complete entries only.
    EXPECT_EQ(files->syncs - before, 2) << "once for the entries, once for the count that names them";
    db->LoadContainerDatas(container);
    EXPECT_EQ(files->syncs - before, 2) << "nothing new, nothing written";
    db->UnlockDatabaseFile();
    Bytes expected;
    Int(expected, 20);
    for (int i = 0; i < 20; ++i) {
        expected.push_back(0);
        Int(expected, i + 1);
    }
    EXPECT_EQ(FileBytes(), expected);
    auto again = Open();
    Bind(*again, container);
    EXPECT_EQ(again->GetUniqueIdForAsset(materials[19]->Id()), 20);
}

// Was: the scan ran to the end of the file, so a torn append overran the table and shifted later ids.
TEST_F(AssetDatabaseTest, ATornTailIsIgnoredAndWrittenOver) {
    Bytes file;
    Int(file, 1);
    file.push_back(0);
    Int(file, 5);
    const Bytes counted = file;
    // Type and hash are complete, but only three of the four length bytes are there. With these 8
    // bytes the file is 17 long, while its count covers the first 9.
    file.insert(file.end(), {1, 9, 9, 9, 9, 0x40, 0, 0}); // half a header of an append that died
    SetFile(file);
    auto* material = Engine::Material::Create();
    ResourcesContainer container;
    container.Add(*material, 6);
    auto db = Open();
    Bind(*db, container);
    Bytes expected = counted;
    // Only the low byte of the count changes, from 1 to 2. The new entry starts at byte 9, where
    // the torn one began, and the file ends at 14, so the rest of the old tail must be cut off as
    // well.
    expected[0] = 2;
    expected.push_back(0);
    Int(expected, 6);
    EXPECT_EQ(FileBytes(), expected);
    EXPECT_EQ(db->EntryCount(), 2);
    EXPECT_EQ(db->GetUniqueIdForAsset(material->Id()), 2);
}

// Was: count, type and length were believed, so a hostile file could ask for any allocation or an endless scan.
TEST_F(AssetDatabaseTest, DamagedTablesRaiseTheDamageErrorAndRefuseAppends) {
    // Builds a file of 29 bytes: count, one entry header with a length, and 16 zero bytes as
    // content. Each case below spoils one value, such as a length of 17 where 16 bytes follow. In
    // the last case six entries of at least 5 bytes would need 30, and only 25 follow the count.
    const auto header = [](std::int32_t count, std::uint8_t type, std::int32_t hash, std::int32_t length) {
        Bytes b;
        Int(b, count);
        b.push_back(type);
        Int(b, hash);
        Int(b, length);
        b.resize(b.size() + 16, 0);
        return b;
    };
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"negative count", header(-1, 0, 1, 0)},
        {"count beyond the file", header(1000000000, 0, 1, 0)},
        {"unknown type", header(1, 3, 1, 0)},
        {"hash 0", header(1, 0, 0, 0)},
        {"negative length", header(1, 1, 1, -5)},
        {"length beyond the file", header(1, 2, 1, 17)},
        {"entries beyond the file", header(6, 0, 1, 0)},
    };
    for (const auto& c : cases) {
        SetFile(c.file);
        auto db = Open();
        ASSERT_TRUE(db->TryLockDatabaseFile());
        EXPECT_THROW(db->LoadChanges(), DamagedDataError) << c.what;
        EXPECT_EQ(db->EntryCount(), 0) << c.what;
        ResourcesContainer container;
        container.Add(*Engine::Material::Create(), 9);
        // The append must be refused too, although the container itself is in order: without a
        // readable table there is no telling where the entries end or which ids are taken.
        EXPECT_THROW(db->LoadContainerDatas(container), DamagedDataError) << c.what;
        db->UnlockDatabaseFile();
        // Unlocking after the failed read must not write the instance's count of 0 over the
        // damaged file.
        EXPECT_EQ(FileBytes(), c.file) << c.what << ": a damaged file is left for the caller to empty";
    }

    SetFile({1, 0}); // under 4 bytes: its count was cut, and it is emptied, saying so
    AllowError("fewer than its count");
    auto db = Open();
    ASSERT_TRUE(db->TryLockDatabaseFile());
    db->LoadChanges();
    db->UnlockDatabaseFile();
    // A file too short to hold a count names no entries, so it is started again as a zero count,
    // unlike the damaged tables above, which stay as they are.
    EXPECT_EQ(FileBytes(), Bytes(4, 0));
}

// Was: equal counts meant unchanged, so bindings survived another app emptying and refilling the file.
TEST_F(AssetDatabaseTest, AFileRefilledByAnotherAppDropsTheBindingsAndAsksForAReload) {
    auto* mine = Pixel();
    ResourcesContainer container;
    container.Add(*mine, 21);
    auto db = Open();
    Bind(*db, container);
    int reloads = 0;
    db->StoreReplaced.Add(&Make("game"), [&reloads] { ++reloads; });
    Bytes refilled; // one entry again, of another asset
    Int(refilled, 1);
    refilled.push_back(0);
    Int(refilled, 99);
    // The count is 1 before and after, so it can't give the change away. What differs is the entry
    // behind it: hash 99 in place of 21.
    SetFile(refilled);
    ASSERT_TRUE(db->TryLockDatabaseFile());
    db->LoadChanges();
    // The binding has to go along with the notice: id 1 now means another asset, and a save that
    // still used it for the old texture would refer to the wrong thing.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(db->GetUniqueIdForAsset(mine->Id()), 0);
    EXPECT_EQ(db->GetLocalAsset(1), nullptr) << "entry 1 is another asset now";
    db->LoadChanges();
    EXPECT_EQ(reloads, 1) << "an unchanged file asks nothing";
    db->UnlockDatabaseFile();
}

// Was: two assets with one hash were accepted, and swapped places at the next run.
TEST_F(AssetDatabaseTest, AContainerRefusesZeroAndSharedHashes) {
    auto* a = Engine::Material::Create();
    auto* b = Engine::Material::Create();
    ResourcesContainer container;
    container.Add(*a, 5);
    // Adding the same pair again does nothing and is allowed. Only a second asset under the same
    // hash is refused, since entries are found again by hash alone.
    EXPECT_NO_THROW(container.Add(*a, 5));
    EXPECT_THROW(container.Add(*b, 5), std::invalid_argument);
    EXPECT_THROW(container.Add(*b, 0), std::invalid_argument);
    EXPECT_EQ(container.Entries().size(), 1u);
}

TEST_F(AssetDatabaseTest, EmptyingLeavesAZeroCountAndForgetsEverything) {
    auto db = Open();
    AllowError("Could not DeleteExistingDataAndReset because not locked!");
    // Without the lock the call only logs and returns. It doesn't throw, and the database can be
    // used as usual afterwards.
    db->DeleteExistingDataAndReset();
    auto* texture = Pixel();
    ResourcesContainer container;
    container.Add(*texture, 3);
    Bind(*db, container);
    ASSERT_TRUE(db->TryLockDatabaseFile());
    // Holding is a yes or no and is not counted, so two successful calls don't need two unlocks.
    EXPECT_TRUE(db->TryLockDatabaseFile()) << "taking it again only logs";
    db->DeleteExistingDataAndReset();
    db->UnlockDatabaseFile();
    EXPECT_FALSE(db->IsLocked()) << "one unlock releases it";
    EXPECT_EQ(FileBytes(), Bytes(4, 0));
    EXPECT_EQ(db->GetUniqueIdForAsset(texture->Id()), 0);
}

// Was: "held elsewhere" and "cannot open" both gave false, so a caller retrying on false spun for ever.
TEST_F(AssetDatabaseTest, OnlyALockHeldElsewhereGivesFalse) {
    auto first = Open();
    auto second = Open();
    ASSERT_TRUE(first->TryLockDatabaseFile());
    EXPECT_FALSE(second->TryLockDatabaseFile());
    // With a time limit the call keeps trying and gives false once the time is up. Both holders
    // live in one process here, so the lock has to tell instances apart and not only processes.
    EXPECT_FALSE(second->LockDatabaseFile(std::chrono::milliseconds(40)));
    first->UnlockDatabaseFile();
    EXPECT_TRUE(second->TryLockDatabaseFile());
    second->UnlockDatabaseFile();

    // The parent folder doesn't exist, so not even the lock file can be made. Waiting won't help,
    // hence an error and not false.
    RuntimeAssetDatabase noFolder(root + "/gone/a.assets", root + "/gone/a.lock", [this] { return files.get(); });
    EXPECT_THROW(noFolder.TryLockDatabaseFile(), StorageError);
    fs::create_directory(root + "/folder");
    // Here the lock file can be taken and only the data path, a folder, fails to open. The lock
    // must be given back on that way out, which the next successful lock by first shows.
    RuntimeAssetDatabase dataIsFolder(root + "/folder", root + "/assetsData.lock", [this] { return files.get(); });
    EXPECT_THROW(dataIsFolder.TryLockDatabaseFile(), StorageError);
    EXPECT_TRUE(first->TryLockDatabaseFile()) << "the failed open released the lock";
    first->UnlockDatabaseFile();
    RuntimeAssetDatabase noInterface(DataPath(), root + "/x.lock", [] { return nullptr; });
    EXPECT_THROW(noInterface.TryLockDatabaseFile(), StorageError);
}

// Another process holds the lock while it appends its own assets; the second app waits, then appends only what
// the file lacks, and the first app's entries keep their ids.
TEST_F(AssetDatabaseTest, TwoProcessesShareTheFileThroughTheLock) {
    // Two pipes carry one byte each: ready tells the parent that the child holds the lock and has
    // written, go tells the child to release it. This fixes the order without sleeping.
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    // The fork comes before any database is opened, so neither process inherits an open lock or
    // data file from the other.
    const pid_t child = ::fork();
    // The child leaves through _exit, which runs no destructors. Otherwise the fixture's
    // destructor would delete the shared folder while the parent still works in it.
    if (child == 0) {
        auto db = Open();
        ResourcesContainer container;
        container.Add(*Engine::Material::Create(), 100);
        container.Add(*Pixel(), 101);
        bool ok = db->TryLockDatabaseFile();
        db->LoadChanges();
        db->LoadContainerDatas(container);
        char c = 1;
        ok = ok && ::write(ready[1], &c, 1) == 1 && ::read(go[0], &c, 1) == 1;
        db->UnlockDatabaseFile();
        ::_exit(ok ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    auto db = Open();
    EXPECT_FALSE(db->TryLockDatabaseFile());
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    // The child may still be unlocking when this is called, so the parent waits for the lock
    // instead of trying once.
    ASSERT_TRUE(db->LockDatabaseFile(std::chrono::seconds(10)));
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    auto* shared = Engine::Material::Create();
    auto* own = Engine::Material::Create();
    ResourcesContainer container;
    // Carries the hash of the child's texture although it is a material. Binding goes by hash
    // alone, so it gets entry 2, whose stored type stays Texture, and only hash 102 is appended,
    // as entry 3.
    container.Add(*shared, 101);
    container.Add(*own, 102);
    db->LoadContainerDatas(container);
    db->UnlockDatabaseFile();
    EXPECT_EQ(db->GetUniqueIdForAsset(shared->Id()), 2);
    EXPECT_EQ(db->GetUniqueIdForAsset(own->Id()), 3);
    // Metadata counts from 0, so entry id 1 is found at index 0.
    EXPECT_EQ(db->Metadata()[0].AssetHashCode, 100);
    EXPECT_EQ(db->Metadata()[1].TypeId, AssetEntryType::Texture);
    for (int fd : {ready[0], ready[1], go[0], go[1]})
        ::close(fd);
}

// ---- encoders

Bytes Encode(const std::function<void(SerializerOutput&)>& write) {
    FileInterface::MemoryStream stream;
    SerializerOutput output(8192, &stream);
    write(output);
    output.Flush();
    return stream.Bytes();
}

// Takes the length the entry claims to have apart from the bytes that are really there. The
// default of -1 means all of them; a smaller value shows whether a decoder stays within its entry.
template <class T>
T* Decode(const Bytes& bytes, T* (*decode)(SerializerInput&, std::int64_t), std::int64_t length = -1) {
    FileInterface::MemoryStream stream(bytes);
    SerializerInput input(8192, &stream);
    return decode(input, length < 0 ? static_cast<std::int64_t>(bytes.size()) : length);
}

TEST_F(AssetDatabaseTest, TexturesAndClipsRoundTrip) {
    // At 3 bytes a pixel this is 70 x 50 x 3 = 10500 bytes, more than the 8192-byte buffers in
    // Encode and Decode, so the pixels cross a refill. A row of 210 bytes is no multiple of 4, so
    // padded rows would show up in the comparison.
    auto* texture = Engine::Texture::Create(70, 50, Engine::TextureFormat::RGB24);
    texture->SetName("floor");
    texture->SetWrap(Engine::TextureWrap::Repeat);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 70; ++x)
            texture->SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
    auto* back = Decode(Encode([&](SerializerOutput& o) { TextureEncoder::Serialize(*texture, o); }),
                        &TextureEncoder::Deserialize);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name(), "floor");
    EXPECT_EQ(back->Format(), Engine::TextureFormat::RGB24);
    EXPECT_EQ(back->Wrap(), Engine::TextureWrap::Repeat);
    EXPECT_TRUE(back->IsReadable());
    EXPECT_EQ(back->RawData(), texture->RawData());

    // The values climb from -1 to 0.99 in steps of 0.01 and start over every 200 samples. Two
    // channels make 5000 frames of the 10000 samples, and at 2 bytes each they also outgrow the
    // buffers.
    std::vector<float> samples(10000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(i % 200) / 100.0f - 1.0f;
    auto* clip = Engine::AudioClip::Create("hum", samples, 2, 22050);
    auto* sound = Decode(Encode([&](SerializerOutput& o) { AudioClipEncoder::Serialize(*clip, o); }),
                         &AudioClipEncoder::Deserialize);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Name(), "hum");
    EXPECT_EQ(sound->Channels(), 2);
    EXPECT_EQ(sound->Frames(), 5000);
    EXPECT_EQ(sound->Frequency(), 22050);
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_NEAR(sound->Samples()[i], samples[i], 1.0f / 32767) << i;

    // Samples are scaled by 32767, cut towards zero and clamped: 0.5 gives 16383.5 and is stored
    // as 16383, 2 becomes 32767. The lowest value is -32767, so both signs use the same scale.
    // Cutting is why the round trip above allows an error of one step.
    const struct {
        float sample;
        std::int16_t stored;
    } scale[] = {{0, 0}, {1, 32767}, {-1, -32767}, {0.5f, 16383}, {2, 32767}, {-3, -32767}};
    for (const auto& s : scale)
        EXPECT_EQ(AudioClipEncoder::ToStored(s.sample), s.stored) << s.sample;
}

TEST_F(AssetDatabaseTest, DamagedRecordsAreLoggedAndGiveNone) {
    // The stated pixel length and the number of pixel bytes that follow are separate arguments, so
    // a record can contradict itself. For example, 2 x 2 at 4 bytes needs 16: one case states 12,
    // another states 16 but brings only 10.
    const auto texture = [](std::uint16_t w, std::uint16_t h, std::uint8_t wrap, std::uint8_t format,
                            std::int32_t length, std::size_t pixels) {
        Bytes b{0x01,
                static_cast<std::uint8_t>(w),
                static_cast<std::uint8_t>(w >> 8),
                static_cast<std::uint8_t>(h),
                static_cast<std::uint8_t>(h >> 8),
                0,
                wrap,
                wrap,
                wrap,
                0,
                format};
        Int(b, length);
        b.resize(b.size() + pixels, 0xAB);
        return b;
    };
    const struct {
        const char* what;
        Bytes bytes;
    } textures[] = {
        {"length not the size", texture(2, 2, 1, 4, 12, 12)},
        {"unknown format", texture(1, 1, 1, 9, 4, 4)},
        {"unknown wrap", texture(1, 1, 7, 4, 4, 4)},
        {"zero side", texture(0, 1, 1, 4, 0, 0)},
        {"pixels cut short", texture(2, 2, 1, 4, 16, 10)},
        {"huge size, few bytes", texture(65535, 65535, 1, 4, -131068, 8)},
        {"header cut short", Bytes{0x01, 1, 0}},
    };
    // Each damaged record must be logged and give null, without an exception. For the largest
    // sides the true size is 65535 x 65535 x 4 = 17179344900 bytes, which no 32-bit length can
    // hold, with 8 bytes behind it.
    for (const auto& c : textures) {
        AllowError("Stored texture is damaged");
        EXPECT_EQ(Decode(c.bytes, &TextureEncoder::Deserialize), nullptr) << c.what;
    }
    // Its values agree with each other, and it is 11 + 4 + 4 = 19 bytes long. Only the entry
    // length of 10 passed below makes it damaged, so the decoder must not read on into what would
    // be the next entry.
    const Bytes good = texture(1, 1, 1, 4, 4, 4);
    AllowError("Stored texture is damaged");
    EXPECT_EQ(Decode(good, &TextureEncoder::Deserialize, 10), nullptr) << "longer than its entry";

    // The count is of single samples over all channels, not frames: 3 samples in 2 channels leave
    // half a frame, and 4 samples need 8 bytes where only 6 follow.
    const auto clip = [](std::int32_t count, std::uint8_t channels, std::int32_t frequency, std::size_t bytes) {
        Bytes b{0x01};
        Int(b, count);
        b.push_back(channels);
        Int(b, frequency);
        b.resize(b.size() + bytes, 0);
        return b;
    };
    const struct {
        const char* what;
        Bytes bytes;
    } clips[] = {
        {"no channels", clip(2, 0, 8000, 4)},       {"no frequency", clip(2, 1, 0, 4)},
        {"part of a frame", clip(3, 2, 8000, 6)},   {"negative count", clip(-2, 1, 8000, 0)},
        {"samples cut short", clip(4, 1, 8000, 6)}, {"huge count", clip(0x7FFFFFFF, 1, 8000, 2)},
    };
    for (const auto& c : clips) {
        AllowError("Stored audio clip is damaged");
        EXPECT_EQ(Decode(c.bytes, &AudioClipEncoder::Deserialize), nullptr) << c.what;
    }
}

TEST_F(AssetDatabaseTest, ATreeReadAgainstTheDatabaseReleasesItsLockAndAtlasesOnEveryWayOut) {
    ObjectTrees trees;
    auto db = Open();
    Engine::SceneObject& jar = Make("Jar");
    std::vector<Engine::SceneObject*> roots{&jar};
    const Bytes tree = trees.Write(roots, db.get());

    // The call takes the lock itself, so db must not need locking beforehand. Afterwards both the
    // lock and the sprite builder have to be gone, or the next reader would be shut out or would
    // work with this one's builder.
    const auto copies = ReadTreeWithSharedAssets(trees, tree, *db);
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_NE(copies[0], nullptr);
    EXPECT_EQ(copies[0]->Name(), "Jar");
    EXPECT_FALSE(db->IsLocked());
    EXPECT_EQ(SpriteProvider::Builder(), nullptr);

    // Missing its last 3 bytes, the tree fails while it is being read, with the lock already
    // taken. The same two checks as after the good read show that the exception cleans up too.
    Bytes cut(tree.begin(), tree.end() - 3);
    EXPECT_THROW(ReadTreeWithSharedAssets(trees, cut, *db), DamagedDataError);
    EXPECT_FALSE(db->IsLocked());
    EXPECT_EQ(SpriteProvider::Builder(), nullptr);

    // Another holder keeps the lock: a storage error, and the holder's lock stays.
    auto other = Open();
    ASSERT_TRUE(other->TryLockDatabaseFile());
    EXPECT_THROW(ReadTreeWithSharedAssets(trees, tree, *db, nullptr, std::chrono::milliseconds(20)),
                 FileInterface::StorageError);
    // The failed attempt must release only what it took itself, and here it never got the lock.
    EXPECT_TRUE(other->IsLocked());
    other->UnlockDatabaseFile();
}

// A photo made while playing: the save that first refers to it stores its texture with its pixels and the sprite
// beside it, once, and another start rebuilds the picture from them. Was: a made picture had no entry and was saved
// as none; that stays so for made pictures not marked to be kept, which change as they are shown.
TEST_F(AssetDatabaseTest, APictureMadeInPlayIsStoredOnceAndRebuiltByTheNextStart) {
    auto* texture = Engine::Texture::Create(2, 2);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            texture->SetPixel(x, y, {static_cast<std::uint8_t>(60 * x), static_cast<std::uint8_t>(90 * y), 200, 255});
    texture->Apply();
    auto* photo =
        Engine::Sprite::Create(Engine::Ref<Engine::Texture>(texture), Engine::Rect{0, 0, 2, 2}, {0.5f, 0.5f}, 300);
    Engine::SceneObject& card = Make("Photo");
    card.Add<Engine::SpriteRenderer>().SetSprite(Engine::Ref<Engine::Sprite>(photo));
    std::vector<Engine::SceneObject*> roots{&card};

    ObjectTrees trees;
    auto db = Open();
    ASSERT_TRUE(db->TryLockDatabaseFile());
    db->LoadChanges();
    // The first save comes before KeepWithSaves and must store nothing. The same objects are saved
    // again after the mark, so the mark alone makes the difference.
    trees.Write(roots, db.get());
    EXPECT_EQ(db->EntryCount(), 0) << "a made picture not marked to be kept (a drawing board's) is saved as none";
    SpriteProvider::KeepWithSaves(*photo);
    const Bytes tree = trees.Write(roots, db.get());
    EXPECT_EQ(db->EntryCount(), 2) << "the texture and the sprite";
    // The save that stored them counts them beside the frames, before its own files: until then the file names none.
    const auto countOnDisk = [&] {
        // Puts the count together low byte first. A file too short to hold one gives -1, which
        // can't be mistaken for a stored count of 0.
        const Bytes bytes = FileBytes();
        return bytes.size() < 4 ? -1 : bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
    };
    // Hands the writing of the count over as a function, so the save can run it later and on
    // another thread. Until it runs, the two new entries lie in the file but the count there is
    // still 0.
    std::function<void()> count = db->TakeCountWrite();
    ASSERT_TRUE(count);
    EXPECT_EQ(countOnDisk(), 0);
    // Joined at once, so the count is written before it is read back and while db still holds the
    // lock.
    std::thread(count).join();
    EXPECT_EQ(countOnDisk(), 2);
    EXPECT_FALSE(db->TakeCountWrite()) << "counted once";
    // The second save finds the sprite's entry and refers to it by the same id, so the tree comes
    // out byte for byte the same.
    EXPECT_EQ(trees.Write(roots, db.get()), tree);
    EXPECT_EQ(db->EntryCount(), 2) << "stored once";
    db->UnlockDatabaseFile();

    auto next = Open(); // the next start, which has never seen the picture
    const auto copies = ReadTreeWithSharedAssets(trees, tree, *next);
    ASSERT_EQ(copies.size(), 1u);
    const Engine::Ref<Engine::SpriteRenderer> shown = copies[0]->Get<Engine::SpriteRenderer>();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->GetSprite()) << "the photo is gone after a restart";
    EXPECT_EQ(shown->GetSprite()->TextureRect().width, 2);
    EXPECT_EQ(shown->GetSprite()->PixelsPerUnit(), 300);

    // A new sprite on the stored texture. The database gave up its lock above, so the call must
    // return 0, the value for no entry, and write nothing.
    auto* again =
        Engine::Sprite::Create(Engine::Ref<Engine::Texture>(texture), Engine::Rect{0, 0, 1, 1}, {0.5f, 0.5f}, 100);
    EXPECT_EQ(db->StoreMadeSprite(*again), 0) << "nothing is written without the lock";
}

// A photo taken in the frame is stored beside it: its pixels are those of the moment it was taken, two apps that store
// pictures one after the other each get ids of their own, every id given is counted on disk, and a picture stored by
// the same store that meets it again in a save finds its entry. A damaged store is left as it is.
TEST_F(AssetDatabaseTest, PicturesTakenInTheFrameAreStoredBesideItWithIdsOfTheirOwn) {
    const auto photo = [&](std::uint8_t red, float pixelsPerUnit) {
        auto* texture = Engine::Texture::Create(2, 2);
        texture->SetPixel(0, 0, {red, 10, 20, 255});
        texture->Apply();
        return Engine::Sprite::Create(Engine::Ref<Engine::Texture>(texture), Engine::Rect{0, 0, 2, 2}, {0.5f, 0.5f},
                                      pixelsPerUnit);
    };
    auto house = Open(), farm = Open();
    Engine::Sprite* inHouse = photo(50, 300);
    Engine::Sprite* onFarm = photo(60, 200);
    std::vector<RuntimeAssetDatabase::MadePicture> houseTook(1), farmTook(1);
    // Taking only copies the picture into the MadePicture and gives it no id. Painting over the
    // texture afterwards must not reach what is stored.
    ASSERT_TRUE(house->TakeMadeSprite(*inHouse, houseTook[0]));
    ASSERT_TRUE(farm->TakeMadeSprite(*onFarm, farmTook[0]));
    inHouse->GetTexture()->SetPixel(0, 0, {255, 255, 255, 255}); // painted over after it was taken

    // StorePictures works on the file without an instance, and AdoptPictures then binds the ids it
    // returned. The house gets 1 for the texture and 2 for the sprite. The farm, which has not
    // read those entries, must still get 3 and 4.
    house->AdoptPictures(RuntimeAssetDatabase::StorePictures(*files, DataPath(), houseTook), houseTook);
    farm->AdoptPictures(RuntimeAssetDatabase::StorePictures(*files, DataPath(), farmTook), farmTook);
    const Bytes bytes = FileBytes();
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 4) << "the texture and the sprite of each, counted";
    EXPECT_EQ(house->GetUniqueIdForAsset(inHouse->Id()), 2);
    EXPECT_EQ(farm->GetUniqueIdForAsset(onFarm->Id()), 4);
    EXPECT_EQ(farm->EntryCount(), 4);
    ASSERT_TRUE(house->TryLockDatabaseFile());
    EXPECT_EQ(house->StoreMadeSprite(*inHouse), 2) << "its entry is found";
    // The house knew of two entries and now finds four. A file that has only grown must not be
    // taken for one that was replaced, or the binding to 2 would be dropped.
    house->LoadChanges();
    EXPECT_EQ(house->GetUniqueIdForAsset(inHouse->Id()), 2) << "the farm's pictures replaced nothing";
    // Decodes from the file and not from the living texture, whose pixel is now 255, so 50 proves
    // that the copy was made when the picture was taken.
    auto* rebuilt = dynamic_cast<Engine::Texture*>(house->ReadDiskAsset(1));
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetPixel(0, 0).r, 50) << "the pixels of the moment the photo was taken";
    house->UnlockDatabaseFile();

    // The length of 11 is given because the text contains zero bytes, at which it would otherwise
    // end. The file claims 9 entries but has 7 bytes after the count, fewer than two of the
    // smallest entries need.
    std::ofstream(DataPath(), std::ios::binary | std::ios::trunc) << std::string("\x09\0\0\0garbage", 11);
    const Bytes damaged = FileBytes();
    std::vector<RuntimeAssetDatabase::MadePicture> again(1);
    // The instance is a temporary, gone before the picture is stored, so a taken picture has to
    // stand on its own.
    ASSERT_TRUE(Open()->TakeMadeSprite(*photo(70, 100), again[0]));
    EXPECT_THROW(RuntimeAssetDatabase::StorePictures(*files, DataPath(), again), DamagedDataError);
    EXPECT_EQ(FileBytes(), damaged);
}

} // namespace Mirrowen::TaggedSerialization::AssetDatabaseTests
