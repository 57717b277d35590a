/*
 * Checks a keyed file cache on disk against its index, CacheFile.json, which sits beside the
 * stored files in CacheFilesV2. A test takes a handle for a key, hands it with a writer function
 * to AddFileAsync, then compares what GetFileInfo answers with what the folder holds. A handle
 * keeps its key to itself until it is released, so the order in which handles are taken and
 * dropped matters throughout. Restarts are played by letting one service go out of scope and
 * opening another on the same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

#include "features/downloads/file_cache_service.hpp"
#include "features/downloads/web_host_fixture.hpp"

namespace Mirrowen::Features {
namespace {

namespace fs = std::filesystem;
using Testing::ReadFile;
using Testing::WriteFile;

// Writes the text into the cache's stream.
FileCacheService::WriteData Writes(std::string text) {
    // The text is captured by value because the returned function outlives the parameter. The
    // bytes go out during the call itself; the empty worker job only supplies a task to wait on.
    return [text](std::shared_ptr<Engine::FileStream> stream) -> Engine::Task<void> {
        stream->Write(std::as_bytes(std::span(text.data(), text.size())));
        return Engine::RunOnWorker([] {});
    };
}

// Writes four bytes, leaving out the literal's terminator, and throws only after a frame has
// passed, so the failure comes from a task already under way with data in its stream.
Engine::Task<void> Failing(std::shared_ptr<Engine::FileStream> stream) {
    stream->Write(std::as_bytes(std::span("half", 4)));
    co_await Engine::NextFrame();
    throw std::runtime_error("the host went away");
}

class FileCacheServiceTest : public Testing::DownloadTest {
protected:
    fs::path Folder() const { return scratch.Path() / "client"; }

    // Stores in one step and returns the file's path, or an empty string if the cache names none.
    // The handle is local, so the key is free again on return and a second Store of the same key
    // doesn't wait on the first.
    std::string Store(FileCacheService& cache, const std::string& key, const std::string& text,
                      const std::string& hash = "1") {
        FileCacheService::Handle handle = Await(cache.GetHandleAsync(key, {}));
        Await(cache.AddFileAsync(handle, Writes(text), hash));
        return cache.GetFileInfo(handle).first.value_or("");
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& f : fs::directory_iterator(Folder() / "CacheFilesV2"))
            names.push_back(f.path().filename().string());
        // Directory iteration has no promised order, so the names are sorted to make lists
        // comparable. The index itself is among them.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FileCacheServiceTest, StoredFilesAndTheirVersionsOutliveTheService) {
    std::string path;
    {
        FileCacheService cache(Folder());
        EXPECT_TRUE(fs::is_directory(Folder() / "CacheFilesV2"));
        path = Store(cache, "Gifts/bath.json", "{\"n\": 2}", "v7");
        EXPECT_EQ(ReadFile(path), "{\"n\": 2}");
        // The file is named by its identifier's usual text form, below the cache folder.
        EXPECT_TRUE(std::regex_match(fs::path(path).filename().string(),
                                     std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}")));
        EXPECT_EQ(fs::path(path).parent_path(), Folder() / "CacheFilesV2");
    } // dropping the service writes the change it had not saved yet

    // Read before the second service opens, so this is what the first one left behind.
    const std::string index = ReadFile(Folder() / "CacheFilesV2" / "CacheFile.json");
    EXPECT_TRUE(index.starts_with("{\"Entries\":[{\"Key\":\"Gifts/bath.json\",\"Hash\":\"v7\",\"FileBytes\":["))
        << index;
    FileCacheService again(Folder());
    FileCacheService::Handle handle = Await(again.GetHandleAsync("Gifts/bath.json", {}));
    const auto [stored, hash] = again.GetFileInfo(handle);
    EXPECT_EQ(stored, path);
    EXPECT_EQ(hash, "v7");
    std::vector<std::string> expected{"CacheFile.json", fs::path(path).filename().string()};
    // The identifier may sort on either side of the index: a name starting with "3" comes before
    // "CacheFile.json", one starting with "a" after it.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected); // no temporary file left beside them
}

TEST_F(FileCacheServiceTest, TheStartDropsEntriesWhoseFilesAreEmptyOrGone) {
    std::string empty, gone, kept;
    {
        FileCacheService cache(Folder());
        empty = Store(cache, "empty", "x");
        gone = Store(cache, "gone", "x");
        kept = Store(cache, "kept", "x");
    }
    // The files are changed only after the first service is gone, when the saved index still names
    // all three keys.
    WriteFile(empty, "");
    fs::remove(gone);
    FileCacheService again(Folder());
    EXPECT_EQ(Await(again.GetLocalKeys(nullptr, {})), std::vector<std::string>{"kept"});
    EXPECT_FALSE(fs::exists(empty));
}

// An index that does not read, or a folder in its place, is kept aside and logged; the cache starts empty.
TEST_F(FileCacheServiceTest, AnIndexThatDoesNotReadLeavesAnEmptyCacheAndTheFiles) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "cut short");
        // Clears the first round's "CacheFile.json.bad" too, which would otherwise satisfy the
        // last check of the second round.
        fs::remove_all(Folder() / "CacheFilesV2");
        fs::create_directories(Folder() / "CacheFilesV2");
        const fs::path index = Folder() / "CacheFilesV2" / "CacheFile.json";
        // The inner folder makes the one standing at the index's path non-empty.
        if (folder)
            fs::create_directories(index / "inside");
        else
            WriteFile(index, "{\"Entries\": [");
        // A file no entry names; it has to survive both the start with an empty cache and the
        // service's end.
        WriteFile(Folder() / "CacheFilesV2" / "stray", "x");
        AllowError("cache: the index");
        {
            FileCacheService cache(Folder());
            EXPECT_TRUE(Await(cache.GetLocalKeys(nullptr, {})).empty());
        }
        EXPECT_TRUE(fs::exists(Folder() / "CacheFilesV2" / "stray"));
        EXPECT_TRUE(fs::exists(Folder() / "CacheFilesV2" / "CacheFile.json.bad"));
    }
}

// A download that fails half way, or arrives whole but does not read, costs the key nothing: the copy it had, under
// its name and version, stays in use, and no half file is left under any name.
TEST_F(FileCacheServiceTest, AFailedOrRefusedWriteLeavesTheOldCopyAndItsVersion) {
    FileCacheService cache(Folder());
    const std::string old = Store(cache, "k", "old");
    // Returns the reason for refusing a written file, or an empty string to accept it: "new" gives
    // "garbage" and is refused, "good" gives "" and passes.
    const auto refuses = [](const std::string& path) { return ReadFile(path) == "new" ? "garbage" : ""; };
    // Counts everything but the index, so a leftover half file beside the old copy would make it
    // 2.
    const auto files = [this] { return std::ranges::count_if(Names(), [](auto& n) { return n != "CacheFile.json"; }); };
    // One handle serves both failing writes and the good one at the end, as a failed write doesn't
    // use it up.
    FileCacheService::Handle handle = Await(cache.GetHandleAsync("k", {}));
    EXPECT_THROW(Await(cache.AddFileAsync(handle, Failing, "2")), std::runtime_error);
    EXPECT_THROW(Await(cache.AddFileAsync(handle, Writes("new"), "2", refuses)), DownloadRefused);
    EXPECT_EQ(cache.GetFileInfo(handle), std::pair(std::optional(old), std::optional<std::string>("1")));
    EXPECT_EQ(ReadFile(old), "old");
    EXPECT_EQ(files(), 1);

    // A key with nothing before has nothing after.
    FileCacheService::Handle fresh = Await(cache.GetHandleAsync("fresh", {}));
    EXPECT_THROW(Await(cache.AddFileAsync(fresh, Failing, "1")), std::runtime_error);
    EXPECT_EQ(cache.GetFileInfo(fresh).first, std::nullopt);

    // What passes the check takes the old copy's place.
    Await(cache.AddFileAsync(handle, Writes("good"), "3", refuses));
    EXPECT_EQ(ReadFile(cache.GetFileInfo(handle).first.value()), "good");
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(files(), 1);
}

TEST_F(FileCacheServiceTest, AFileJoinsTheIndexOnlyOnceItIsWhole) {
    FileCacheService cache(Folder());
    FileCacheService::Handle handle = Await(cache.GetHandleAsync("k", {}));
    bool sawNone = false;
    std::string indexMidWay;
    // Looks at the cache from inside the write, with the bytes sent but the task unfinished.
    // Capturing by reference holds because the write is awaited while these locals live.
    FileCacheService::WriteData slow = [&](std::shared_ptr<Engine::FileStream> stream) -> Engine::Task<void> {
        stream->Write(std::as_bytes(std::span("part", 4)));
        sawNone = !cache.GetFileInfo(handle).first;
        cache.SaveNow();
        indexMidWay = ReadFile(cache.CacheFilePath()); // what a crash now would leave
        return Engine::RunOnWorker([] {});
    };
    Await(cache.AddFileAsync(handle, slow, "1"));
    EXPECT_TRUE(sawNone);
    // Searching with the quotes matches the whole key, not a stray letter in some other name.
    EXPECT_EQ(indexMidWay.find("\"k\""), std::string::npos) << indexMidWay;
    EXPECT_EQ(ReadFile(cache.GetFileInfo(handle).first.value()), "part");
}

TEST_F(FileCacheServiceTest, ReplacingAFileGivesANewNameAndAnEmptyWriteIsReported) {
    FileCacheService cache(Folder());
    const std::string first = Store(cache, "k", "one");
    const std::string second = Store(cache, "k", "two", "2");
    EXPECT_NE(first, second);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(ReadFile(second), "two");

    // An empty write is logged, not thrown, so Store still returns a path. Such an entry lasts
    // until the next start, which drops entries with empty files.
    AllowError("Downloaded nothing but stream size is 0!");
    const std::string empty = Store(cache, "nothing", "");
    EXPECT_TRUE(fs::exists(empty)); // the entry stays, as does its empty file
}

TEST_F(FileCacheServiceTest, AHeldKeyWaitsForItsHandleAndTheWaitCanBeCancelled) {
    FileCacheService cache(Folder());
    FileCacheService::Handle first = Await(cache.GetHandleAsync("k", {}));
    // Left unawaited, since it can't finish while the first handle holds the key.
    Engine::Task<FileCacheService::Handle> second = cache.GetHandleAsync("k", {});
    FileCacheService::Handle other = Await(cache.GetHandleAsync("other", {})); // other keys go on
    // Several frames give the waiting task the chance to finish too early.
    Frames(5);
    EXPECT_FALSE(second.IsDone());

    Engine::CancellationSource cancel;
    Engine::Task<FileCacheService::Handle> third = cache.GetHandleAsync("k", cancel.Token());
    cancel.Cancel();
    Frames(2);
    EXPECT_TRUE(third.IsCancelled() || third.IsFailed());

    first.Dispose();
    first.Dispose(); // a second release does nothing
    FileCacheService::Handle got = Await(std::move(second));
    EXPECT_EQ(got.Key(), "k");
    // Had the second Dispose released the key again, this request would be granted while "got"
    // still holds it.
    Engine::Task<FileCacheService::Handle> fourth = cache.GetHandleAsync("k", {});
    Frames(3);
    EXPECT_FALSE(fourth.IsDone()) << "the twice-released handle freed the key held by another";
    got.Dispose();
    Await(std::move(fourth));
}

TEST_F(FileCacheServiceTest, DeletingTheCacheLeavesOnlyWhatNoEntryNames) {
    FileCacheService cache(Folder());
    const std::string a = Store(cache, "a", "x");
    WriteFile(Folder() / "CacheFilesV2" / "stray", "x");
    Await(cache.DeleteAllCachedFiles());
    EXPECT_FALSE(fs::exists(a));
    EXPECT_TRUE(fs::exists(Folder() / "CacheFilesV2" / "stray"));
    // Read with no SaveNow before it: the deletion has already written the emptied index.
    EXPECT_EQ(ReadFile(Folder() / "CacheFilesV2" / "CacheFile.json"), "{\"Entries\":[]}");
}

TEST_F(FileCacheServiceTest, AnIndexThatCannotBeWrittenStaysPendingAndTheOldOneStaysWhole) {
    FileCacheService cache(Folder());
    Store(cache, "a", "x");
    ASSERT_TRUE(cache.SaveNow());
    const std::string saved = ReadFile(cache.CacheFilePath());
    Store(cache, "b", "y");
    // Something stands where the new index is written first.
    fs::create_directories(cache.CacheFilePath().string() + ".part");
    AllowError("cannot write the index");
    EXPECT_FALSE(cache.SaveNow());
    EXPECT_TRUE(cache.RequiresSave());
    EXPECT_EQ(ReadFile(cache.CacheFilePath()), saved);

    fs::remove(cache.CacheFilePath().string() + ".part");
    // Nothing was stored since the failure, so this save can only carry the change that stayed
    // pending.
    EXPECT_TRUE(cache.SaveNow());
    EXPECT_NE(ReadFile(cache.CacheFilePath()).find("\"b\""), std::string::npos);
}

TEST_F(FileCacheServiceTest, TheLoopSavesAChangeWithinASecondAndForgetsADeletedFolder) {
    FileCacheService cache(Folder());
    Store(cache, "a", "x");
    // A deadline, so that a save that never comes fails the check below instead of hanging the
    // test.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const auto saved = [&] { return ReadFile(cache.CacheFilePath()).find("\"a\"") != std::string::npos; };
    while (!saved() && std::chrono::steady_clock::now() < until) {
        // Frames let the service's loop run, and the short sleep lets real time pass between them.
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(saved());
    EXPECT_FALSE(cache.RequiresSave());

    fs::remove_all(Folder() / "CacheFilesV2");
    Store(cache, "b", "y"); // the next stored file makes the folder again
    // Removed a second time because storing "b" made the folder again; the save must find it
    // missing.
    fs::remove_all(Folder() / "CacheFilesV2");
    EXPECT_FALSE(cache.SaveNow()); // "Cache directory was deleted, cleaning entries!!"
    EXPECT_TRUE(Await(cache.GetLocalKeys(nullptr, {})).empty());
}

TEST_F(FileCacheServiceTest, OneFolderHasOneService) {
    std::shared_ptr<FileCacheService> a = FileCacheService::ForFolder(Folder());
    // The added "." spells the same folder differently, so the two paths are unequal as text yet
    // must lead to one service.
    std::shared_ptr<FileCacheService> b = FileCacheService::ForFolder(Folder() / ".");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, FileCacheService::ForFolder(scratch.Path() / "other"));
}

} // namespace
} // namespace Mirrowen::Features
