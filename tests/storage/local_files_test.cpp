// The local storage interface, its whole-file helpers and lock files, on a scratch folder.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "storage/app_file_interface.hpp"
#include "storage/failing_file_interface.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::FileInterface {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder on the real disk and a SimpleFileInterface rooted there; At
// builds full paths below that root.
class LocalFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests run in parallel, in one process or several, out
        // of each other's folders.
        root = (fs::temp_directory_path() / ("mw_storage_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                   .string();
        // A run that was killed skips TearDown, so a reused process id could find its folder still
        // filled.
        fs::remove_all(root);
        fs::create_directories(root);
        files = std::make_shared<SimpleFileInterface>(root);
    }
    void TearDown() override { fs::remove_all(root); }
    std::string At(const std::string& name) const { return root + "/" + name; }

    std::string root;
    std::shared_ptr<SimpleFileInterface> files;
};

TEST_F(LocalFilesTest, WholeFileTextAndLines) {
    WriteAllLines(*files, At("two.txt"), std::vector<std::string>{"a", "b"});
    // Newlines go between lines, not after the last one: {"a", "b"} is three bytes.
    EXPECT_EQ(ReadAllBytes(*files, At("two.txt")), (std::vector<std::uint8_t>{'a', '\n', 'b'}));
    WriteAllText(*files, At("lines.txt"), "a\r\nb\n");
    // "\r\n" counts as one break, and the break at the end yields a last empty line, so a read
    // after WriteAllLines gives back the same list.
    EXPECT_EQ(ReadAllLines(*files, At("lines.txt")), (std::vector<std::string>{"a", "b", ""}));
    WriteAllText(*files, At("mixed.txt"), "x\ry\n\nz");
    // A lone "\r" also ends a line, and "\n\n" holds an empty line between its two breaks.
    EXPECT_EQ(ReadAllLines(*files, At("mixed.txt")), (std::vector<std::string>{"x", "y", "", "z"}));
    // A path outside the root is refused as such, not reported as a file that isn't there.
    EXPECT_THROW(ReadAllBytes(*files, "/elsewhere/x"), BadPathError);
    EXPECT_THROW(ReadAllBytes(*files, At("missing")), FileNotFoundError);
}

TEST_F(LocalFilesTest, WriteReplacesWholeAndLeavesNoTemporary) {
    WriteAllText(*files, At("save.data"), "old contents");
    // The second text is shorter on purpose: written over the first in place without truncation,
    // it would leave "new contents".
    WriteAllText(*files, At("save.data"), "new");
    EXPECT_EQ(ReadAllText(*files, At("save.data")), "new");
    EXPECT_EQ(files->GetFiles(root, std::nullopt, SearchOption::TopDirectoryOnly),
              std::vector<std::string>{At("save.data")});
    // A write that fails at any call leaves the old file untouched, and nothing beside it.
    for (int failAt = 1;; ++failAt) {
        SCOPED_TRACE(::testing::Message() << "failing call " << failAt);
        auto plan = std::make_shared<Testing::FailurePlan>(Testing::FailurePlan{.failAt = failAt});
        Testing::FailingFileInterface failing(files, plan);
        try {
            WriteAllText(failing, At("save.data"), "newer");
        } catch (const StorageError&) {
            // Checked through files, not failing, so the check neither fails nor counts towards
            // the plan's calls.
            EXPECT_EQ(ReadAllText(*files, At("save.data")), "new");
            EXPECT_EQ(files->GetFiles(root, std::nullopt, SearchOption::TopDirectoryOnly),
                      std::vector<std::string>{At("save.data")});
            continue;
        }
        // Reached once failAt lies beyond the last storage call of the write, which then succeeds.
        EXPECT_EQ(ReadAllText(*files, At("save.data")), "newer");
        // Guards against a loop that tested almost nothing: a first success at 5 means calls 1 to
        // 4 each failed in turn.
        EXPECT_GT(failAt, 4);
        break;
    }
}

TEST_F(LocalFilesTest, TemporariesAreEachWritersOwn) {
    const std::string target = At("Save.json");
    const std::string one = TemporaryPathFor(target), two = TemporaryPathFor(target);
    EXPECT_NE(one, two);
    EXPECT_TRUE(IsTemporaryOf(target, one) && IsTemporary(one));
    // Near misses: the file itself, a plain .tmp, a .bad copy, a temporary of "Save", whose name
    // begins "Save.json", and a temporary with a further suffix.
    for (const std::string& other : {target, target + ".tmp", At("Save.json.bad"), TemporaryPathFor(At("Save")),
                                     TemporaryPathFor(target) + ".bad"})
        EXPECT_FALSE(IsTemporaryOf(target, other)) << other;
    EXPECT_FALSE(IsTemporary(target + ".tmp"));
    // What writers cut short left is cleared; another file's temporary and the file itself stay.
    WriteAllText(*files, target, "whole");
    WriteAllText(*files, one, "cut");
    WriteAllText(*files, TemporaryPathFor(At("Other.data")), "theirs");
    DeleteTemporariesOf(*files, target);
    // The two left are Save.json and the temporary of Other.data.
    EXPECT_EQ(files->GetFiles(root, std::nullopt, SearchOption::TopDirectoryOnly).size(), 2u);
    EXPECT_FALSE(files->FileExists(one));
    EXPECT_EQ(ReadAllText(*files, target), "whole");
}

TEST_F(LocalFilesTest, WritersOfOneFileNeverMeet) {
    // A second interface on the same folder, sharing no object with files.
    SimpleFileInterface otherApp(root);
    EXPECT_GT(Testing::ExpectWritersNeverMeet(files, otherApp, At("Save.json")), 4);
}

TEST_F(LocalFilesTest, OpenOrCreateKeepsContents) {
    {
        // The inner block destroys this stream before the file is opened again.
        auto created = OpenOrCreateFile(*files, At("f.bin"));
        created->Write(std::vector<std::uint8_t>{1, 2, 3});
    }
    auto opened = OpenOrCreateFile(*files, At("f.bin"));
    EXPECT_EQ(opened->Length(), 3);
    // The position starts at 0 with the contents kept, so a caller that means to append has to
    // seek to the end first.
    EXPECT_EQ(opened->Position(), 0);
}

TEST_F(LocalFilesTest, FoldersAndListingFilters) {
    files->CreateDirectory(At("a/b"));
    files->CreateDirectory(At("a/b")); // existing: no error
    WriteAllText(*files, At("Other.data"), "1");
    WriteAllText(*files, At("Other.data.bak"), "2");
    WriteAllText(*files, At("a/b/Deep.data"), "3");
    // The filter matches the end of the name: Other.data.bak contains ".data" but is left out.
    EXPECT_EQ(files->GetFiles(root, ".data", SearchOption::TopDirectoryOnly),
              std::vector<std::string>{At("Other.data")});
    auto all = files->GetFiles(root, ".data", SearchOption::AllDirectories);
    // Directory listings come in no fixed order, so sort first; upper case sorts before lower,
    // which puts Other.data ahead of a/b/Deep.data.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{At("Other.data"), At("a/b/Deep.data")}));
    // a/b is returned although its own name has no "a", so the filter isn't held against the last
    // name alone.
    auto folders = files->GetDirectories(root, std::string("a"), SearchOption::AllDirectories);
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, (std::vector<std::string>{At("a"), At("a/b")}));
    // Deleting a file that isn't there is no error.
    files->DeleteFile(At("nothing.here"));
    // Removes the whole tree: a still holds b and Deep.data.
    files->DeleteDirectory(At("a"));
    EXPECT_FALSE(files->DirectoryExists(At("a")));
}

TEST_F(LocalFilesTest, LockFilesExcludeEachOther) {
    // A lock file left on disk doesn't count as a held lock; creating it again succeeds and
    // empties it.
    WriteAllText(*files, At("assets.lock"), "left over");
    auto first = files->CreateLockFile(At("assets.lock"));
    EXPECT_EQ(fs::file_size(At("assets.lock")), 0u);
    // Creating the object takes no lock, so two can exist for one file; only Lock excludes.
    auto second = files->CreateLockFile(At("assets.lock"));
    first->Lock();
    first->Lock(); // again on the same object: still held
    // A lock held elsewhere makes Lock throw at once instead of waiting.
    EXPECT_THROW(second->Lock(), StorageError);
    // Dispose also releases the lock, or second could not take it below.
    first->Dispose();
    EXPECT_THROW(first->Lock(), ObjectDisposedError);
    second->Lock();
    second->Unlock();
    // The parent folder has to exist; it isn't created along the way.
    EXPECT_THROW(files->CreateLockFile(At("no/such/folder/x.lock")), StorageError);
}

// A new image of the program (a trip's start, a killed game's restart) inherits no lock: each descriptor open on the
// lock file is closed on exec.
TEST_F(LocalFilesTest, ALockIsNotHandedToANewImage) {
    auto lock = files->CreateLockFile(At("assets.lock"));
    lock->Lock();
    int onLock = 0;
    // On Linux this folder has one link per open descriptor, named by its number and pointing at
    // the open file.
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const fs::path target = fs::read_symlink(entry.path(), error);
        // The links hold resolved paths, so the lock's path is resolved too; with a symlinked
        // temporary folder the plain path would match nothing.
        if (error || target != fs::canonical(At("assets.lock")))
            continue;
        ++onLock;
        const int flags = ::fcntl(std::stoi(entry.path().filename().string()), F_GETFD);
        // The sign is tested first because a failed fcntl returns -1, whose bits are all set and
        // would pass the flag test.
        EXPECT_TRUE(flags >= 0 && (flags & FD_CLOEXEC)) << entry.path();
    }
    // Without this count the test would pass even if the loop had matched no descriptor.
    EXPECT_EQ(onLock, 1);
}

TEST(AppFileInterfaceTest, AnnouncesOnlyChanges) {
    std::vector<IFileInterface*> seen;
    // The callback holds seen by reference, so it is removed by its id before seen goes out of
    // scope.
    const auto id = AppFileInterface::AddFileInterfaceChanged([&](const auto& f) { seen.push_back(f.get()); });
    auto local = std::make_shared<SimpleFileInterface>(fs::temp_directory_path().string());
    AppFileInterface::SetFileInterface(local);
    AppFileInterface::SetFileInterface(local);
    AppFileInterface::SetFileInterface(nullptr);
    AppFileInterface::RemoveFileInterfaceChanged(id);
    AppFileInterface::SetFileInterface(local);
    // Four calls were made while listening or after, but only two are announced: setting local
    // again is silent, clearing to null counts as a change, and the last call comes after the
    // removal.
    EXPECT_EQ(seen, (std::vector<IFileInterface*>{local.get(), nullptr}));
    // The interface is set through static calls and outlives this test, so it is cleared for those
    // that follow.
    AppFileInterface::SetFileInterface(nullptr);
}

} // namespace
} // namespace Mirrowen::FileInterface
