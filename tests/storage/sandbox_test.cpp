// The save sandbox: what it stages, and that a commit broken at any storage call leaves the old or the new save.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/failing_file_interface.hpp"
#include "storage/file_interface_extensions.hpp"
#include "storage/save_scenario.hpp"
#include "storage/simple_file_interface.hpp"

namespace Mirrowen::FileInterface {
namespace {

using namespace Testing;

class SandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("mw_sandbox_" + std::to_string(::getpid()));
        root = (base / "root").string();
        staging = (base / "SANDBOX").string();
        fs::remove_all(base);
        fs::create_directories(root);
        local = std::make_shared<SimpleFileInterface>(root);
    }
    void TearDown() override { fs::remove_all(base); }
    std::string At(const std::string& name) const { return root + "/" + name; }

    fs::path base;
    std::string root, staging;
    std::shared_ptr<SimpleFileInterface> local;
};

// Staged in a folder or in memory alike.
TEST_F(SandboxTest, StagesUntilFinish) {
    for (const std::string& stagedIn : {staging, std::string(FileInterfaceSandbox::StageInMemory)}) {
        SCOPED_TRACE(stagedIn);
        SetUp();
        WriteLocal(At("a.data"), "a");
        WriteLocal(At("b.data"), "b");
        WriteLocal(At("Room/Room"), "room");
        FileInterfaceSandbox sandbox(local, stagedIn);
        sandbox.CreateDirectories();

        sandbox.DeleteFile(At("a.data"));
        EXPECT_FALSE(sandbox.FileExists(At("a.data")));
        EXPECT_TRUE(local->FileExists(At("a.data")));
        EXPECT_THROW(sandbox.OpenFile(At("a.data")), FileNotFoundError);

        WriteAllText(sandbox, At("b.data"), "deleted then made again"); // through a temporary and a replace
        {
            auto first = sandbox.OpenFile(At("Room/Room")); // a folder named like the file
            first->Seek(0, SeekOrigin::End);
            first->Write(std::vector<std::uint8_t>{'!'});
        }
        EXPECT_EQ(ReadAllText(sandbox, At("Room/Room")), "room!");
        EXPECT_EQ(ReadAllText(*local, At("Room/Room")), "room");
        EXPECT_EQ(sandbox.GetFiles(root, ".data", SearchOption::TopDirectoryOnly),
                  std::vector<std::string>{At("b.data")});

        sandbox.CreateDirectory(At("New/Deep"));
        sandbox.CreateDirectory(At("Gone"));
        sandbox.DeleteDirectory(At("Gone")); // never reaches the real storage
        sandbox.DeleteDirectory(At("Room")); // not made here: left alone
        EXPECT_TRUE(sandbox.DirectoryExists(At("New/Deep")));
        EXPECT_FALSE(local->DirectoryExists(At("New")));
        sandbox.Finish();

        EXPECT_EQ(Snapshot(root), (FolderState{{"b.data", "deleted then made again"},
                                               {"Room/", ""},
                                               {"Room/Room", "room!"},
                                               {"New/", ""},
                                               {"New/Deep/", ""}}));
        if (stagedIn == staging) {
            for (const auto& [path, contents] : Snapshot(staging))
                EXPECT_TRUE(path.ends_with("/")) << path << " was left staged";
        } else {
            EXPECT_FALSE(fs::exists(stagedIn)) << "staged in memory, and yet on disk";
        }
    }
}

TEST_F(SandboxTest, ReadsTouchNothing) {
    WriteLocal(At("settings.json"), "{}");
    auto plan = std::make_shared<FailurePlan>();
    FileInterfaceSandbox sandbox(std::make_shared<FailingFileInterface>(local, plan), staging);
    auto read = sandbox.OpenFileReadOnly(At("settings.json"));
    EXPECT_THROW(read->Write(std::vector<std::uint8_t>{'x'}), StorageError);
    EXPECT_EQ(ReadAllText(sandbox, At("settings.json")), "{}");
    const int before = plan->calls;
    sandbox.Finish();
    EXPECT_EQ(plan->calls, before);
    EXPECT_THROW(sandbox.CreateLockFile(At("x.lock")), StorageError);
    EXPECT_THROW(sandbox.CreateFile(root), std::invalid_argument);
    EXPECT_THROW(sandbox.CreateFile(""), std::invalid_argument);
}

TEST_F(SandboxTest, ConstructorEmptiesAnEarlierStaging) {
    WriteLocal(fs::path(staging) / "Old/left-over", "x");
    FileInterfaceSandbox sandbox(local, staging);
    EXPECT_EQ(Snapshot(staging), (FolderState{{"Old/", ""}}));
}

// A write that failed and was swallowed (here: the file-size limit cuts it short) stops the commit untouched.
TEST_F(SandboxTest, SwallowedWriteFailureCommitsNothing) {
    WriteLocal(At("Save.json"), "old settings");
    FileInterfaceSandbox sandbox(local, staging);
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    try {
        sandbox.CreateFile(At("Save.json"))->Write(std::vector<std::uint8_t>(1000, 'n'));
        ADD_FAILURE() << "the write went past the limit";
    } catch (const StorageError&) {}
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_THROW(sandbox.Finish(), StorageError);
    EXPECT_EQ(Snapshot(root), (FolderState{{"Save.json", "old settings"}}));
}

// A failure whose trace is gone (the temporary it tore was deleted) or that met only a read still stops the commit:
// the rest of the save must not be committed without what it lost.
TEST_F(SandboxTest, AnySwallowedStorageFailureCommitsNothing) {
    struct Case {
        const char* what;
        std::function<void(FileInterfaceSandbox&, FailurePlan&)> fail;
    };
    const Case cases[] = {
        {"a whole-file write cut short by a full disk",
         [&](FileInterfaceSandbox& sandbox, FailurePlan&) {
             ::signal(SIGXFSZ, SIG_IGN);
             rlimit saved{};
             ::getrlimit(RLIMIT_FSIZE, &saved);
             rlimit small = saved;
             small.rlim_cur = 64;
             ::setrlimit(RLIMIT_FSIZE, &small);
             EXPECT_THROW(WriteAllText(sandbox, At("Save.json"), std::string(1000, 'n')), StorageError);
             ::setrlimit(RLIMIT_FSIZE, &saved);
         }},
        {"a read of the real storage",
         [&](FileInterfaceSandbox& sandbox, FailurePlan& plan) {
             plan.failAt = plan.calls + 1;
             EXPECT_THROW(ReadAllText(sandbox, At("Save.json")), StorageError);
         }},
        {"a listing of the real storage",
         [&](FileInterfaceSandbox& sandbox, FailurePlan& plan) {
             plan.failAt = plan.calls + 2; // the folder is there, its listing fails
             EXPECT_THROW(sandbox.GetFiles(root, ".json", SearchOption::TopDirectoryOnly), StorageError);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        WriteLocal(At("Save.json"), "old settings");
        WriteLocal(At("Other.data"), "old");
        auto plan = std::make_shared<FailurePlan>();
        FileInterfaceSandbox sandbox(std::make_shared<FailingFileInterface>(local, plan), staging);
        c.fail(sandbox, *plan);
        plan->failAt = 0;
        WriteAllText(sandbox, At("Other.data"), "new");
        EXPECT_THROW(sandbox.Finish(), StorageError);
        EXPECT_EQ(Snapshot(root), (FolderState{{"Save.json", "old settings"}, {"Other.data", "old"}}));
    }
}

// Every storage call of a save fails in turn, once (a full disk) or for good (a kill): afterwards, once the next
// holder of the lock has recovered, the save is wholly old or wholly new, and a save that met a failure says so.
TEST_F(SandboxTest, FailureAtEachCallLeavesOldOrNew) {
    for (const std::string& stagedIn : {staging, std::string(FileInterfaceSandbox::StageInMemory)})
        for (const auto kind : {FailurePlan::Kind::Once, FailurePlan::Kind::FromThenOn}) {
            for (int failAt = 1;; ++failAt) {
                SCOPED_TRACE(::testing::Message() << stagedIn << ", kind " << int(kind) << ", failing call " << failAt);
                SaveScenario::SeedOld(root);
                auto plan = std::make_shared<FailurePlan>(FailurePlan{.kind = kind, .failAt = failAt});
                bool failed = false;
                try {
                    SaveScenario::Save(std::make_shared<FailingFileInterface>(local, plan), stagedIn);
                } catch (const StorageError&) {
                    failed = true;
                }
                EXPECT_EQ(failed, plan->calls >= failAt);
                FileInterfaceSandbox::Recover(*local);
                const FolderState after = Snapshot(root);
                if (!failed || after != SaveScenario::Old()) {
                    EXPECT_EQ(after, SaveScenario::New());
                }
                if (!failed) {
                    EXPECT_GT(failAt, 30) << "the save made fewer storage calls than expected";
                    break;
                }
                ASSERT_LT(failAt, 200);
            }
        }
}

// A commit beside the game: the caller goes on while it runs, whoever waits for it finds it whole, and a process
// killed at any storage call of such a commit leaves, once the next holder of the lock has recovered, the old save or
// the new one, as a commit within the caller does.
TEST_F(SandboxTest, ACommitBesideTheCallerGoesOnAloneAndAKillLeavesOldOrNew) {
    {
        SaveScenario::SeedOld(root);
        std::atomic<bool> release = false, ended = false;
        auto plan = std::make_shared<FailurePlan>();
        const std::shared_ptr<FileInterfaceSandbox> staged =
            SaveScenario::Stage(std::make_shared<FailingFileInterface>(local, plan), staging);
        // The commit is held at its first storage call until the caller lets it go.
        *plan = FailurePlan{.kind = FailurePlan::Kind::Hook, .failAt = 1, .hook = [&] {
                                while (!release)
                                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                            }};
        std::thread::id committedOn;
        std::exception_ptr failure;
        FileInterfaceSandbox::FinishInBackground(staged, [&](std::exception_ptr f) {
            committedOn = std::this_thread::get_id();
            failure = f;
            ended = true;
        });
        EXPECT_TRUE(FileInterfaceSandbox::CommitInFlight());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(ended) << "the caller waited for the commit";
        EXPECT_EQ(Snapshot(root), SaveScenario::Old());
        release = true;
        FileInterfaceSandbox::WaitForCommit();
        EXPECT_TRUE(ended);
        EXPECT_FALSE(FileInterfaceSandbox::CommitInFlight());
        EXPECT_NE(committedOn, std::this_thread::get_id());
        EXPECT_FALSE(failure);
        EXPECT_EQ(Snapshot(root), SaveScenario::New());
    }
    for (int failAt = 1;; ++failAt) {
        SCOPED_TRACE(::testing::Message() << "killed at call " << failAt << " of the commit");
        SaveScenario::SeedOld(root);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto plan = std::make_shared<FailurePlan>();
            const std::shared_ptr<FileInterfaceSandbox> staged =
                SaveScenario::Stage(std::make_shared<FailingFileInterface>(local, plan), staging);
            *plan = FailurePlan{
                .kind = FailurePlan::Kind::Hook, .failAt = failAt, .hook = [] { ::kill(::getpid(), SIGKILL); }};
            FileInterfaceSandbox::FinishInBackground(staged, nullptr);
            FileInterfaceSandbox::WaitForCommit();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
        FileInterfaceSandbox::Recover(*local);
        const FolderState after = Snapshot(root);
        if (!killed) {
            EXPECT_EQ(after, SaveScenario::New());
            EXPECT_GT(failAt, 10) << "the commit made fewer storage calls than expected";
            break;
        }
        if (after != SaveScenario::Old()) {
            EXPECT_EQ(after, SaveScenario::New());
        }
        ASSERT_LT(failAt, 200);
    }
}

// A journal that the storage damaged cannot say what it would have done: it is kept aside and saving goes on, rather
// than every later save and load stopping at it.
TEST_F(SandboxTest, ADamagedJournalIsKeptAsideAndSavingGoesOn) {
    for (const std::string& damage : {std::string(""), std::string("mirrowen save journal 1\ncommit\npending "),
                                      std::string("\x5a\xa5 journal 1\nbegin\nend\n")}) {
        SCOPED_TRACE(damage);
        SaveScenario::SeedOld(root);
        WriteLocal(At("save.journal"), damage);
        SaveScenario::Save(local, staging);
        FolderState expected = SaveScenario::New();
        expected["save.journal.bad"] = damage;
        EXPECT_EQ(Snapshot(root), expected);
    }
}

// Whoever can write the journal must not steer the recovery: a journal that names anything but the files and folders
// below its own root, one name at a time, or whose step would meet a folder where the save wrote a file (or the other
// way round), is set aside unapplied, and the save goes on. Nothing outside the root changes.
TEST_F(SandboxTest, APlantedJournalIsSetAsideUnapplied) {
    const std::string outside = (base / "outside").string(), sibling = root + "x";
    struct Case {
        std::string lines;
        FolderState planted; // planted below the root beside the old save, and still there after the save
    };
    const std::vector<Case> cases = {
        {"commit\npending " + outside + "/victim\n", {}},
        {"commit\npending " + root + "/../outside/victim\n", {}},
        {"commit\ndelete " + outside + "/victim\n", {}},
        {"commit\ndelete " + root + "/../outside/victim\n", {}},
        {"commit\ndelete " + sibling + "/victim\n", {}},
        {"commit\nrmdir " + outside + "/folder\n", {}},
        {"commit\nrmdir " + root + "/./../outside/folder\n", {}},
        {"commit\ndelete " + root + "//kitchen.roominfo\n", {}},
        {"commit\ndelete " + root + "\n", {}},
        {"commit\ndelete /v5/kitchen.roominfo\n", {}},         // a path of the service without its prefix
        {"commit\ndelete v5/kitchen.roominfo\n", {}},          // a relative one
        {"begin\nfolder " + outside + "/folder\n", {}},        // undoing would remove a folder outside
        {"begin\npending " + outside + "/victim\n", {}},       // undoing would delete outside/victim.pending
        {"begin\ndelete " + root + "/kitchen.roominfo\n", {}}, // a begin journal deletes nothing
        {"commit\ndelete " + root + "/kitchen.roominfo\nend\nrmdir " + root + "/Restore\n", {}},
        // A folder where the journal names a file, and a file where it names a folder.
        {"commit\npending " + root + "/Bathroom.roominfo\n",
         {{"Bathroom.roominfo/", ""}, {"Bathroom.roominfo.pending", "planted"}}},
        {"commit\ndelete " + root + "/Restore\n", {}},
        {"commit\nrmdir " + root + "/kitchen.roominfo\n", {}},
        {"begin\nfolder " + root + "/kitchen.roominfo\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        SaveScenario::SeedOld(root);
        fs::remove_all(outside);
        fs::remove_all(sibling);
        WriteLocal(fs::path(outside) / "victim", "outside");
        WriteLocal(fs::path(outside) / "victim.pending", "pending outside");
        fs::create_directories(fs::path(outside) / "folder");
        WriteLocal(fs::path(sibling) / "victim", "sibling");
        for (const auto& [name, text] : c.planted) {
            if (name.ends_with('/'))
                fs::create_directories(At(name));
            else
                WriteLocal(At(name), text);
        }
        const FolderState outsideBefore = Snapshot(outside), siblingBefore = Snapshot(sibling);
        const std::string journal =
            "mirrowen save journal 1\n" + c.lines + (c.lines.find("end\n") == std::string::npos ? "end\n" : "");
        WriteLocal(At("save.journal"), journal);

        SaveScenario::Save(local, staging);
        FolderState expected = SaveScenario::New();
        expected.insert(c.planted.begin(), c.planted.end());
        expected["save.journal.bad"] = journal;
        EXPECT_EQ(Snapshot(root), expected);
        EXPECT_EQ(Snapshot(outside), outsideBefore);
        EXPECT_EQ(Snapshot(sibling), siblingBefore);
    }
}

// One step of a committed journal that the storage refuses for good holds back none of the others; the journal stays
// for another try, and the next save, which supersedes it, sets it aside and commits.
TEST_F(SandboxTest, AStepThatCannotBeCarriedOutHoldsBackNoOther) {
    struct Refusing final : FailingFileInterface {
        using FailingFileInterface::FailingFileInterface;
        void ReplaceFile(const std::string& source, const std::string& destination) override {
            if (destination.ends_with("/given.prefab"))
                throw StorageError("Refused: " + destination);
            FailingFileInterface::ReplaceFile(source, destination);
        }
    };
    auto refusing = std::make_shared<Refusing>(local, std::make_shared<FailurePlan>());
    const std::string journal = "mirrowen save journal 1\ncommit\npending " + At("Restore/given.prefab") +
                                "\npending " + At("kitchen.roominfo") + "\nend\n";
    const auto plant = [&] {
        SaveScenario::SeedOld(root);
        WriteLocal(At("Restore/given.prefab.pending"), "new restore");
        WriteLocal(At("kitchen.roominfo.pending"), "new kitchen");
        WriteLocal(At("save.journal"), journal);
    };
    plant();
    EXPECT_THROW(FileInterfaceSandbox::Recover(*refusing), JournalStepError);
    const FolderState after = Snapshot(root);
    EXPECT_EQ(after.at("kitchen.roominfo"), "new kitchen") << "the step after the refused one is carried out";
    EXPECT_EQ(after.at("Restore/given.prefab"), "old restore");
    EXPECT_EQ(after.at("save.journal"), journal);

    plant();
    SaveScenario::Save(refusing, staging);
    FolderState expected = SaveScenario::New();
    expected["save.journal.bad"] = journal;
    expected["Restore/given.prefab.pending"] = "new restore";
    EXPECT_EQ(Snapshot(root), expected) << "a journal that cannot be finished never stops saving";
}

// A folder where the save would put a file holds back that file alone: the others commit, the folder stays.
TEST_F(SandboxTest, AFolderWhereAFileGoesHoldsBackOnlyThatFile) {
    SaveScenario::SeedOld(root);
    fs::create_directories(At("Garden/Garden/pond.roominfo"));
    SaveScenario::Save(local, staging);
    FolderState expected = SaveScenario::New();
    expected.erase("Garden/Garden/pond.roominfo");
    expected["Garden/Garden/pond.roominfo/"] = "";
    EXPECT_EQ(Snapshot(root), expected);
}

TEST_F(SandboxTest, LocalStreamsReportShortWrites) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 10;
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(WriteAllText(*local, At("big"), std::string(100, 'x')), StorageError);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(local->FileExists(At("big")));
    EXPECT_FALSE(local->FileExists(TemporaryPathFor(At("big"))));
    auto stream = local->CreateFile(At("closed"));
    stream->Close();
    stream->Close();
    EXPECT_THROW(stream->Write(std::vector<std::uint8_t>{1}), ObjectDisposedError);
}

} // namespace
} // namespace Mirrowen::FileInterface
