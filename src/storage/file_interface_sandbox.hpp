// A storage interface over another one that holds back every write and delete of a save until Finish, which
// commits them as a whole: afterwards the wrapped storage shows either every change or none, even when the
// process is killed, the disk fills up or the file service goes away in the middle.
//
// Changes are staged as local files in a private folder, or in memory. Finish first writes each changed file beside its
// target (the target's name with ".pending" after it) and syncs it, then publishes a journal of renames and deletes
// with one atomic replace, applies it and deletes it. A journal left behind by a failure is finished by Recover, which
// whoever takes the save lock calls before reading or writing the saves; the sandbox's constructor calls it too.
//
// Used from one thread at a time, within one save: while the caller holds the save lock, or staged first and handed
// to the commit's thread, which takes the lock for the rest (RecoverAtCommit). Its commit may run on that thread
// (FinishInBackground) while the caller goes on.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "storage/file_interface.hpp"

namespace Mirrowen::FileInterface {

class FileInterfaceSandbox final : public IFileInterface {
public:
    // stagingFolder is a private local folder (created when missing, emptied of files otherwise); StageInMemory in
    // its place keeps the staged files in memory instead, so that the save costs its thread no write to the disk, and
    // the commit writes them out on whichever thread it runs. The journal lies at journalPath, by default
    // "save.journal" in the wrapped interface's root.
    static constexpr const char* StageInMemory = ":memory:";
    FileInterfaceSandbox(std::shared_ptr<IFileInterface> wrapped, std::string stagingFolder,
                         std::string journalPath = {});
    // Staged in memory, with the default journal, and touching no storage until it is used: for a save whose lock
    // is taken only at its commit, which recovers a journal left behind then, before the sandbox's first read.
    struct RecoverAtCommit {};
    FileInterfaceSandbox(std::shared_ptr<IFileInterface> wrapped, RecoverAtCommit);

    // Mirrors every folder of the wrapped storage into the staging folder.
    void CreateDirectories();

    // The storage the sandbox commits to.
    const std::shared_ptr<IFileInterface>& Wrapped() const { return wrapped_; }

    const std::string& RootPath() const override { return wrapped_->RootPath(); }
    std::unique_ptr<Stream> CreateFile(const std::string& path) override;
    // "Sandbox does not support locks": lock holders lock before the sandbox is installed.
    std::unique_ptr<ILockFile> CreateLockFile(const std::string& path) override;
    // Stages a copy of the wrapped file on first use; later opens reach that copy.
    std::unique_ptr<Stream> OpenFile(const std::string& path) override;
    // The staged copy when there is one, else the wrapped file itself, read only.
    std::unique_ptr<Stream> OpenFileReadOnly(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    // Only a folder that this sandbox created is deleted (and only when empty); others are left alone.
    void DeleteDirectory(const std::string& path) override;
    bool DirectoryExists(const std::string& path) override;
    // The wrapped entries minus those deleted here, plus files and folders that exist only here. A file filter
    // keeps paths that end with it, a folder filter paths that contain it.
    std::vector<std::string> GetFiles(const std::string& path, const std::optional<std::string>& filter,
                                      SearchOption option) override;
    std::vector<std::string> GetDirectories(const std::string& path, const std::optional<std::string>& filter,
                                            SearchOption option) override;
    std::string TypeName() const override { return "FileInterfaceSandbox"; }
    std::string ToString() const override {
        // Appended step by step: gcc 12 at -O2 warns falsely (-Warray-bounds) on the chained operator+ here.
        std::string s = TypeName();
        s += '(';
        s += wrapped_->ToString();
        s += ')';
        return s;
    }

    // Commits every staged change, or fails. It fails before touching the wrapped storage when any storage failure
    // met this sandbox, through a staged stream or one of its operations (a missing file is an answer, not a
    // failure), even one that its caller swallowed: a save that lost a write must not commit the rest without it.
    // After a failure the wrapped storage shows the old state, or a journal that Recover completes to the new one;
    // the staged changes are kept so that the sandbox can be dropped.
    void Finish();

    // Finish on a thread of its own, so that the writes, syncs and renames of a save cost the frame nothing; `ended`
    // is called on that thread afterwards with the failure, or null. The protocol is Finish's, so a commit cut short
    // leaves what Finish would. One commit runs at a time: a later one waits for the one in flight before it
    // starts. The sandbox is kept until the commit ends; nothing else may touch it meanwhile.
    // `first`, when given, runs on that thread before the commit: what the saved files refer to elsewhere, which must
    // be on disk before they are.
    static void FinishInBackground(std::shared_ptr<FileInterfaceSandbox> sandbox,
                                   std::function<void(std::exception_ptr)> ended, std::function<void()> first = {});
    // Runs the job on the commit's thread after every commit and job handed over before it: the files' work that
    // must come in turn with the saves (a save that takes its lock there, a file written whole). A failure that
    // escapes the job is logged.
    static void RunInTurn(std::function<void()> job);
    // Returns once no commit or job runs or waits: whoever reads or writes the saves outside a sandbox (a load, the
    // settings, the quit, a pause that must leave everything on disk) calls it first. Does nothing when none runs,
    // nor on the commit's thread itself.
    static void WaitForCommit();
    static bool CommitInFlight();

    // Completes or rolls back what a failed commit left in the storage: a published journal is applied to the
    // end, an unpublished one undone (its temporaries and the folders it made removed). Does nothing when no
    // journal exists. A step that fails does not hold back the others; the journal then stays, Recover fails, and
    // it is safe to repeat. A damaged journal is never applied: one that is not whole, that names a path outside
    // the storage's root (or not below it one name at a time), or whose step would meet a folder where it expects a
    // file or the other way round. It is kept aside as "<journal>.bad", logged, and the files stay as they are, so
    // that loading and saving are never stopped for good.
    static void Recover(IFileInterface& files, const std::string& journalPath = {});

    // The name beside a target under which Finish writes the target's new contents.
    static std::string PendingPathFor(const std::string& path) { return path + ".pending"; }

private:
    // Moves a journal that must not be applied to "<journal>.bad", and says why in the log.
    static void SetAsideJournal(IFileInterface& files, const std::string& path, const std::string& why);

    struct Staged {
        std::string copy;                                 // the local staged file
        std::shared_ptr<std::vector<std::uint8_t>> bytes; // or the staged file in memory; neither: deleted
        bool Exists() const { return bytes || !copy.empty(); }
    };
    bool StagedInMemory() const { return stagingFolder_ == StageInMemory; }

    std::string Relative(const std::string& path) const;
    std::string NewStagedPath(const std::string& path) const;
    std::string MirrorOf(const std::string& path) const;
    Staged* Find(const std::string& path);
    Staged& Record(const std::string& path);
    std::unique_ptr<Stream> Watch(std::unique_ptr<Stream> stream, bool readOnly = false) const;
    // Runs one operation, noting a storage failure that passes through it.
    template <class F>
    decltype(auto) Guarded(F&& work);

    std::shared_ptr<IFileInterface> wrapped_;
    std::string stagingFolder_;
    std::string journalPath_;
    // In order of first touch, which is the commit order.
    std::vector<std::string> fileOrder_;
    std::unordered_map<std::string, Staged> files_;
    std::vector<std::string> folderOrder_;
    std::unordered_map<std::string, bool> folders_; // true: created here; false: deleted again
    // The first storage failure met by this sandbox or its streams; empty while there was none.
    std::shared_ptr<std::string> failure_ = std::make_shared<std::string>();
};

} // namespace Mirrowen::FileInterface
