#include "storage/file_interface_sandbox.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_set>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "storage/file_interface_extensions.hpp"

namespace Mirrowen::FileInterface {

namespace fs = std::filesystem;

namespace {

void CheckPath(const std::string& path) {
    if (path.empty())
        throw std::invalid_argument("path is empty");
}

std::string NewGuid() {
    static std::mt19937_64 random{std::random_device{}()};
    const std::uint64_t high = random();
    const std::uint64_t low = random();
    const std::string hex = fmt::format("{:016x}{:016x}", high, low);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20, 12));
}

bool IsBelow(const std::string& path, const std::string& folder, SearchOption option) {
    if (path.size() <= folder.size() + 1 || !path.starts_with(folder) || path[folder.size()] != '/')
        return false;
    return option == SearchOption::AllDirectories || path.find('/', folder.size() + 1) == std::string::npos;
}

// Notes the first storage failure met through a stream of the sandbox, even when the caller swallows it, so that a
// save that lost a write or a read is never committed.
void NoteFailure(std::string& failure, const StorageError& error) {
    if (failure.empty() && !dynamic_cast<const FileNotFoundError*>(&error))
        failure = error.what();
}

// A staged file held in memory, shared by every stream opened on it until the commit writes it out.
class BytesStream final : public Stream {
public:
    BytesStream(std::shared_ptr<std::vector<std::uint8_t>> bytes, bool readOnly)
        : bytes_(std::move(bytes)), readOnly_(readOnly) {}

    std::size_t Read(std::span<std::uint8_t> into) override {
        Open();
        const auto size = static_cast<std::int64_t>(bytes_->size());
        if (position_ >= size)
            return 0;
        const auto n =
            static_cast<std::size_t>(std::min<std::int64_t>(size - position_, static_cast<std::int64_t>(into.size())));
        std::copy_n(bytes_->data() + position_, n, into.data());
        position_ += static_cast<std::int64_t>(n);
        return n;
    }
    void Write(std::span<const std::uint8_t> bytes) override {
        Writable();
        const auto end = static_cast<std::size_t>(position_) + bytes.size();
        if (end > bytes_->size())
            bytes_->resize(end);
        std::copy(bytes.begin(), bytes.end(), bytes_->begin() + position_);
        position_ = static_cast<std::int64_t>(end);
    }
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override {
        Open();
        const std::int64_t base = origin == SeekOrigin::Begin     ? 0
                                  : origin == SeekOrigin::Current ? position_
                                                                  : Length();
        if (base + offset < 0)
            throw StorageError("Seek before the start of the stream");
        return position_ = base + offset;
    }
    std::int64_t Position() const override { return position_; }
    std::int64_t Length() const override { return static_cast<std::int64_t>(bytes_->size()); }
    void SetLength(std::int64_t length) override {
        Writable();
        if (length < 0)
            throw StorageError("Negative stream length");
        bytes_->resize(static_cast<std::size_t>(length));
    }
    void Flush() override { Open(); }
    void Close() override { closed_ = true; }

private:
    void Open() const {
        if (closed_)
            throw ObjectDisposedError("The staged file is closed");
    }
    void Writable() const {
        Open();
        if (readOnly_)
            throw StorageError("The staged file is open for reading only");
    }

    std::shared_ptr<std::vector<std::uint8_t>> bytes_;
    std::int64_t position_ = 0;
    bool readOnly_;
    bool closed_ = false;
};

class StagedStream final : public Stream {
public:
    // A read-only stream notes failed reads only: a write refused by it is the caller's mistake, not the storage's.
    StagedStream(std::unique_ptr<Stream> inner, std::shared_ptr<std::string> failure, bool readOnly)
        : inner_(std::move(inner)), failure_(std::move(failure)), readOnly_(readOnly) {}

    std::size_t Read(std::span<std::uint8_t> into) override {
        std::size_t got = 0;
        Guard([&] { got = inner_->Read(into); });
        return got;
    }
    void Write(std::span<const std::uint8_t> bytes) override {
        if (readOnly_)
            return inner_->Write(bytes);
        Guard([&] { inner_->Write(bytes); });
    }
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override {
        std::int64_t to = 0;
        Guard([&] { to = inner_->Seek(offset, origin); });
        return to;
    }
    std::int64_t Position() const override { return inner_->Position(); }
    std::int64_t Length() const override { return inner_->Length(); }
    void SetLength(std::int64_t length) override {
        if (readOnly_)
            return inner_->SetLength(length);
        Guard([&] { inner_->SetLength(length); });
    }
    void Flush() override {
        Guard([&] { inner_->Flush(); });
    }
    // A staged copy is private and dropped after the commit, which syncs the file it writes from it: waiting for the
    // device here would only hold up the save's frame.
    void Sync() override { Flush(); }
    void Close() override {
        Guard([&] { inner_->Close(); });
    }

private:
    template <class F>
    void Guard(F&& work) {
        try {
            work();
        } catch (const StorageError& error) {
            NoteFailure(*failure_, error);
            throw;
        }
    }

    std::unique_ptr<Stream> inner_;
    std::shared_ptr<std::string> failure_;
    bool readOnly_;
};

// A folder is a folder; a file is what exists and is no folder (the service's test of existence answers for both).
bool IsFolderOnly(IFileInterface& files, const std::string& path) {
    return files.DirectoryExists(path);
}
bool IsFileOnly(IFileInterface& files, const std::string& path) {
    return files.FileExists(path) && !files.DirectoryExists(path);
}

// The journal is a short text: a header, the state, one line per action and an end mark.
//   begin:  "folder P" for each folder the commit makes, "pending P" for each target written beside itself
//   commit: "pending P" (rename P.pending onto P), "delete P", "rmdir P"
struct Journal {
    bool committed = false;
    std::vector<std::string> folders, pending, deletes, rmdirs;

    std::string Text() const {
        std::string text = "mirrowen save journal 1\n";
        text += committed ? "commit\n" : "begin\n";
        const auto add = [&](const char* kind, const std::vector<std::string>& paths) {
            for (const auto& path : paths) {
                if (path.find('\n') != std::string::npos)
                    throw StorageError(fmt::format("Cannot save a path with a line break: '{}'", path));
                text += fmt::format("{} {}\n", kind, path);
            }
        };
        add("folder", folders);
        add("pending", pending);
        add("delete", deletes);
        add("rmdir", rmdirs);
        return text + "end\n";
    }

    // None when the text is not a whole journal, or when a line names a path that is not below root one name at a
    // time: whoever can write the journal must not steer the recovery to anything outside the folder it guards.
    static std::optional<Journal> Parse(const std::string& text, const std::string& root) {
        std::istringstream in(text);
        std::string line;
        Journal journal;
        const auto damaged = [] { return std::nullopt; };
        if (!std::getline(in, line) || line != "mirrowen save journal 1" || !std::getline(in, line))
            return damaged();
        if (line != "begin" && line != "commit")
            return damaged();
        journal.committed = line == "commit";
        bool ended = false;
        while (std::getline(in, line)) {
            if (line == "end") {
                ended = true;
                break;
            }
            const auto space = line.find(' ');
            if (space == std::string::npos)
                return damaged();
            const std::string kind = line.substr(0, space), path = line.substr(space + 1);
            if (!IsConfined(path, root))
                return damaged();
            if (kind == "folder")
                journal.folders.push_back(path);
            else if (kind == "pending")
                journal.pending.push_back(path);
            else if (kind == "delete" && journal.committed)
                journal.deletes.push_back(path);
            else if (kind == "rmdir" && journal.committed)
                journal.rmdirs.push_back(path);
            else
                return damaged();
        }
        if (!ended || std::getline(in, line))
            return damaged();
        return journal;
    }

    // Whether path is root, a separator and one or more names, none of them empty, "." or "..".
    static bool IsConfined(const std::string& path, const std::string& root) {
        if (root.empty() || path.size() <= root.size() + 1 || !path.starts_with(root) || path[root.size()] != '/')
            return false;
        if (path.find('\0') != std::string::npos)
            return false;
        std::size_t from = root.size() + 1;
        while (from <= path.size()) {
            const std::size_t slash = std::min(path.find('/', from), path.size());
            const std::string_view name(path.data() + from, slash - from);
            if (name.empty() || name == "." || name == "..")
                return false;
            from = slash + 1;
        }
        return true;
    }

    // Empty, or the first step that would meet a folder where it expects a file or a file where it expects a
    // folder: a journal that the save did not write as it stands.
    std::string Mismatch(IFileInterface& files) const {
        for (const auto& folder : folders)
            if (IsFileOnly(files, folder))
                return "a file stands where the folder " + folder + " should be";
        for (const auto& target : pending)
            if (IsFolderOnly(files, target))
                return "a folder stands where the file " + target + " should be";
        for (const auto& target : deletes)
            if (IsFolderOnly(files, target))
                return "a folder stands where the file " + target + " should be";
        for (const auto& folder : rmdirs)
            if (IsFileOnly(files, folder))
                return "a file stands where the folder " + folder + " should be";
        return {};
    }
};

std::string DefaultJournal(const IFileInterface& files, const std::string& journalPath) {
    return journalPath.empty() ? files.RootPath() + "/save.journal" : journalPath;
}

bool IsEmptyFolder(IFileInterface& files, const std::string& folder) {
    return files.GetFiles(folder, std::nullopt, SearchOption::TopDirectoryOnly).empty() &&
           files.GetDirectories(folder, std::nullopt, SearchOption::TopDirectoryOnly).empty();
}

} // namespace

std::unique_ptr<Stream> FileInterfaceSandbox::Watch(std::unique_ptr<Stream> stream, bool readOnly) const {
    return std::make_unique<StagedStream>(std::move(stream), failure_, readOnly);
}

template <class F>
decltype(auto) FileInterfaceSandbox::Guarded(F&& work) {
    try {
        return work();
    } catch (const StorageError& error) {
        NoteFailure(*failure_, error);
        throw;
    }
}

FileInterfaceSandbox::FileInterfaceSandbox(std::shared_ptr<IFileInterface> wrapped, std::string stagingFolder,
                                           std::string journalPath)
    : wrapped_(std::move(wrapped)),
      stagingFolder_(std::move(stagingFolder)),
      journalPath_(DefaultJournal(*wrapped_, journalPath)) {
    std::error_code error;
    if (StagedInMemory()) {
        // Nothing is staged on disk.
    } else if (!fs::is_directory(stagingFolder_, error)) {
        fs::create_directories(stagingFolder_, error);
        if (error)
            throw StorageError(fmt::format("Cannot create '{}': {}", stagingFolder_, error.message()));
    } else {
        // Copies left by a save that failed before its commit.
        for (auto it = fs::recursive_directory_iterator(stagingFolder_, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_directory(error))
                fs::remove(it->path(), error);
        }
    }
    try {
        Recover(*wrapped_, journalPath_);
    } catch (const JournalStepError& error) {
        // Each file is whole, old or new; Finish sets the unfinished journal aside when it commits.
        spdlog::error("{}", error.what());
    }
}

FileInterfaceSandbox::FileInterfaceSandbox(std::shared_ptr<IFileInterface> wrapped, RecoverAtCommit)
    : wrapped_(std::move(wrapped)), stagingFolder_(StageInMemory), journalPath_(DefaultJournal(*wrapped_, {})) {}

void FileInterfaceSandbox::CreateDirectories() {
    if (StagedInMemory())
        return; // the copies lie in no folder
    for (const auto& folder :
         Guarded([&] { return wrapped_->GetDirectories(RootPath(), std::nullopt, SearchOption::AllDirectories); }))
        fs::create_directories(MirrorOf(folder));
}

std::string FileInterfaceSandbox::Relative(const std::string& path) const {
    CheckPath(path);
    const std::string& root = RootPath();
    if (path.size() <= root.size() + 1 || !path.starts_with(root) || path[root.size()] != '/')
        throw std::invalid_argument(fmt::format("'{}' is not below the root '{}'", path, root));
    return path.substr(root.size() + 1);
}

std::string FileInterfaceSandbox::NewStagedPath(const std::string& path) const {
    const std::string relative = Relative(path);
    const auto slash = relative.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : relative.substr(0, slash + 1);
    const fs::path staged = fs::path(stagingFolder_) / (folder + NewGuid());
    fs::create_directories(staged.parent_path());
    return staged.string();
}

std::string FileInterfaceSandbox::MirrorOf(const std::string& path) const {
    return (fs::path(stagingFolder_) / Relative(path)).string();
}

FileInterfaceSandbox::Staged* FileInterfaceSandbox::Find(const std::string& path) {
    const auto it = files_.find(path);
    return it == files_.end() ? nullptr : &it->second;
}

FileInterfaceSandbox::Staged& FileInterfaceSandbox::Record(const std::string& path) {
    auto [it, added] = files_.try_emplace(path);
    if (added)
        fileOrder_.push_back(path);
    return it->second;
}

std::unique_ptr<Stream> FileInterfaceSandbox::CreateFile(const std::string& path) {
    Relative(path);
    if (StagedInMemory()) {
        Staged& staged = Record(path);
        if (staged.bytes)
            staged.bytes->clear();
        else
            staged.bytes = std::make_shared<std::vector<std::uint8_t>>();
        return Watch(std::make_unique<BytesStream>(staged.bytes, false));
    }
    return Guarded([&]() -> std::unique_ptr<Stream> {
        Staged* staged = Find(path);
        const std::string copy = staged && !staged->copy.empty() ? staged->copy : NewStagedPath(path);
        auto stream = std::make_unique<FileStream>(copy, FileStream::Mode::CreateTruncate);
        Record(path).copy = copy;
        return Watch(std::move(stream));
    });
}

std::unique_ptr<ILockFile> FileInterfaceSandbox::CreateLockFile(const std::string& path) {
    CheckPath(path);
    throw StorageError("Sandbox does not support locks");
}

std::unique_ptr<Stream> FileInterfaceSandbox::OpenFile(const std::string& path) {
    Relative(path);
    if (Staged* staged = Find(path)) {
        if (!staged->Exists())
            throw FileNotFoundError(path + " does not exist");
        if (staged->bytes)
            return Watch(std::make_unique<BytesStream>(staged->bytes, false));
        return Guarded(
            [&] { return Watch(std::make_unique<FileStream>(staged->copy, FileStream::Mode::OpenReadWrite)); });
    }
    if (StagedInMemory()) {
        auto bytes = std::make_shared<std::vector<std::uint8_t>>();
        Guarded([&] {
            auto original = wrapped_->OpenFileReadOnly(path);
            BytesStream copy(bytes, false);
            original->CopyTo(copy);
            original->Close();
        });
        Record(path).bytes = bytes;
        return Watch(std::make_unique<BytesStream>(std::move(bytes), false));
    }
    const std::string copy = Guarded([&] { return NewStagedPath(path); });
    std::unique_ptr<FileStream> stream;
    try {
        auto original = wrapped_->OpenFileReadOnly(path);
        stream = std::make_unique<FileStream>(copy, FileStream::Mode::CreateTruncate);
        original->CopyTo(*stream);
        original->Close();
        stream->SetPosition(0);
    } catch (const StorageError& error) {
        NoteFailure(*failure_, error);
        stream.reset();
        std::error_code ignored;
        fs::remove(copy, ignored);
        throw;
    } catch (...) {
        stream.reset();
        std::error_code ignored;
        fs::remove(copy, ignored);
        throw;
    }
    Record(path).copy = copy;
    return Watch(std::move(stream));
}

std::unique_ptr<Stream> FileInterfaceSandbox::OpenFileReadOnly(const std::string& path) {
    CheckPath(path);
    if (Staged* staged = Find(path)) {
        if (!staged->Exists())
            throw FileNotFoundError(path + " does not exist");
        if (staged->bytes)
            return Watch(std::make_unique<BytesStream>(staged->bytes, true), true);
        return Guarded(
            [&] { return Watch(std::make_unique<FileStream>(staged->copy, FileStream::Mode::OpenReadOnly), true); });
    }
    return Guarded([&] { return Watch(wrapped_->OpenFileReadOnly(path), true); });
}

void FileInterfaceSandbox::DeleteFile(const std::string& path) {
    CheckPath(path);
    Staged& entry = Record(path);
    if (!entry.copy.empty()) {
        std::error_code ignored;
        fs::remove(entry.copy, ignored);
    }
    entry.copy.clear();
    entry.bytes.reset();
}

bool FileInterfaceSandbox::FileExists(const std::string& path) {
    CheckPath(path);
    if (const Staged* staged = Find(path))
        return staged->Exists();
    return Guarded([&] { return wrapped_->FileExists(path); });
}

void FileInterfaceSandbox::CreateDirectory(const std::string& path) {
    const std::string mirror = MirrorOf(path);
    const auto it = folders_.find(path);
    if (it != folders_.end() && it->second)
        return;
    std::error_code error;
    if (!StagedInMemory())
        fs::create_directories(mirror, error);
    if (error) {
        const StorageError failure(fmt::format("Cannot create folder '{}': {}", path, error.message()));
        NoteFailure(*failure_, failure);
        throw failure;
    }
    if (it == folders_.end())
        folderOrder_.push_back(path);
    folders_[path] = true;
}

void FileInterfaceSandbox::DeleteDirectory(const std::string& path) {
    CheckPath(path);
    const auto it = folders_.find(path);
    if (it == folders_.end() || !it->second)
        return;
    std::error_code error;
    if (StagedInMemory()) {
        // As a folder on disk would, one that still holds something stays.
        const auto holds = [&](const std::string& below) { return IsBelow(below, path, SearchOption::AllDirectories); };
        if (std::any_of(fileOrder_.begin(), fileOrder_.end(),
                        [&](const std::string& f) { return files_.at(f).Exists() && holds(f); }) ||
            std::any_of(folderOrder_.begin(), folderOrder_.end(),
                        [&](const std::string& f) { return folders_.at(f) && holds(f); }))
            error = std::make_error_code(std::errc::directory_not_empty);
    } else {
        fs::remove(MirrorOf(path), error);
    }
    if (error)
        throw StorageError(fmt::format("Cannot delete folder '{}': {}", path, error.message()));
    it->second = false;
}

bool FileInterfaceSandbox::DirectoryExists(const std::string& path) {
    CheckPath(path);
    const auto it = folders_.find(path);
    if (it != folders_.end())
        return it->second;
    return Guarded([&] { return wrapped_->DirectoryExists(path); });
}

std::vector<std::string> FileInterfaceSandbox::GetFiles(const std::string& path,
                                                        const std::optional<std::string>& filter, SearchOption option) {
    CheckPath(path);
    std::vector<std::string> found;
    std::unordered_set<std::string> seen;
    if (Guarded([&] { return wrapped_->DirectoryExists(path); })) {
        for (auto& file : Guarded([&] { return wrapped_->GetFiles(path, filter, option); })) {
            const Staged* staged = Find(file);
            if ((staged && !staged->Exists()) || !seen.insert(file).second)
                continue;
            found.push_back(std::move(file));
        }
    }
    for (const auto& file : fileOrder_) {
        if (!files_.at(file).Exists() || !IsBelow(file, path, option) || (filter && !file.ends_with(*filter)))
            continue;
        if (seen.insert(file).second)
            found.push_back(file);
    }
    return found;
}

std::vector<std::string> FileInterfaceSandbox::GetDirectories(const std::string& path,
                                                              const std::optional<std::string>& filter,
                                                              SearchOption option) {
    CheckPath(path);
    std::vector<std::string> found;
    std::unordered_set<std::string> seen;
    if (Guarded([&] { return wrapped_->DirectoryExists(path); })) {
        for (auto& folder : Guarded([&] { return wrapped_->GetDirectories(path, filter, option); })) {
            const auto it = folders_.find(folder);
            if ((it != folders_.end() && !it->second) || !seen.insert(folder).second)
                continue;
            found.push_back(std::move(folder));
        }
    }
    for (const auto& folder : folderOrder_) {
        if (!folders_.at(folder) || !IsBelow(folder, path, option) ||
            (filter && folder.find(*filter) == std::string::npos))
            continue;
        if (seen.insert(folder).second)
            found.push_back(folder);
    }
    return found;
}

namespace {

// The one thread that commits beside the game: it runs the jobs handed to it one at a time, in the order they came,
// and ends when none is left, so that no thread stands idle (nor is missing from a process forked meanwhile).
struct CommitThread {
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    std::size_t unfinished = 0; // queued or running
    std::atomic<bool> running{false};
    bool working = false; // a thread runs the jobs

    void Post(std::function<void()> job) {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        ++unfinished;
        running = true;
        if (!working) {
            working = true;
            std::thread([this] { Run(); }).detach();
        }
    }
    void Run() {
        OnCommitThread() = true;
        std::unique_lock lock(mutex);
        while (!jobs.empty()) {
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            try {
                job();
            } catch (const std::exception& e) {
                spdlog::error("A write beside the game failed: {}", e.what());
            } catch (...) {
                spdlog::error("A write beside the game failed");
            }
            job = nullptr;
            lock.lock();
            if (--unfinished == 0) {
                running = false;
                idle.notify_all();
            }
        }
        working = false;
    }
    void Wait() {
        // A job that waits for the jobs would wait for itself.
        if (OnCommitThread())
            return;
        std::unique_lock lock(mutex);
        idle.wait(lock, [&] { return unfinished == 0; });
    }
    static bool& OnCommitThread() {
        thread_local bool on = false;
        return on;
    }
};

// Never destroyed: a thread may still be leaving it when the program ends. The end of the program waits for the
// jobs first, before what they use is destroyed.
CommitThread& Commits() {
    static CommitThread* commits = [] {
        auto* made = new CommitThread();
        std::atexit([] { Commits().Wait(); });
        return made;
    }();
    return *commits;
}

} // namespace

void FileInterfaceSandbox::FinishInBackground(std::shared_ptr<FileInterfaceSandbox> sandbox,
                                              std::function<void(std::exception_ptr)> ended,
                                              std::function<void()> first) {
    RunInTurn([sandbox = std::move(sandbox), ended = std::move(ended), first = std::move(first)]() mutable {
        std::exception_ptr failure;
        try {
            if (first)
                first();
            sandbox->Finish();
        } catch (...) {
            failure = std::current_exception();
        }
        sandbox.reset();
        if (ended)
            ended(failure);
    });
}

void FileInterfaceSandbox::RunInTurn(std::function<void()> job) {
    Commits().Post(std::move(job));
}

void FileInterfaceSandbox::WaitForCommit() {
    Commits().Wait();
}

bool FileInterfaceSandbox::CommitInFlight() {
    return Commits().running;
}

void FileInterfaceSandbox::Finish() {
    if (!failure_->empty())
        throw StorageError(fmt::format("The save met a storage failure and commits nothing: {}", *failure_));
    if (fileOrder_.empty() && folderOrder_.empty())
        return;

    Journal journal;
    for (const auto& folder : folderOrder_) {
        // Missing parents are made too, and are undone with the folder; they come first.
        std::vector<std::string> missing;
        for (std::string at = folder; folders_.at(folder) && at.size() > RootPath().size() + 1;
             at = at.substr(0, at.rfind('/'))) {
            if (std::find(journal.folders.begin(), journal.folders.end(), at) != journal.folders.end() ||
                wrapped_->DirectoryExists(at))
                break;
            missing.push_back(at);
        }
        journal.folders.insert(journal.folders.end(), missing.rbegin(), missing.rend());
    }
    for (const auto& path : fileOrder_) {
        if (!files_.at(path).Exists())
            continue;
        // A rename onto a folder cannot be carried out: that one file is left out, so that it holds back no other,
        // and the next load sets the folder aside.
        if (IsFolderOnly(*wrapped_, path)) {
            spdlog::error("A folder stands where the file {} should be: it is not saved while the folder is there",
                          path);
            continue;
        }
        journal.pending.push_back(path);
    }
    if (wrapped_->FileExists(journalPath_)) {
        // The last save's journal could not be finished (a step of it fails each time): this save supersedes it.
        SetAsideJournal(*wrapped_, journalPath_, "it could not be finished");
    }
    WriteAllText(*wrapped_, journalPath_, journal.Text());
    try {
        for (const auto& folder : journal.folders)
            wrapped_->CreateDirectory(folder);
        for (const auto& path : journal.pending) {
            const Staged& staged = files_.at(path);
            auto target = wrapped_->CreateFile(PendingPathFor(path));
            if (staged.bytes) {
                target->Write(*staged.bytes);
            } else {
                FileStream copy(staged.copy, FileStream::Mode::OpenReadOnly);
                copy.CopyTo(*target);
            }
            target->Sync();
            target->Close();
        }
    } catch (...) {
        try {
            Recover(*wrapped_, journalPath_);
        } catch (...) {
            // The journal stays and the next holder of the save lock undoes the rest.
        }
        throw;
    }

    // From the moment the committed journal is in place the save is made; applying it is what Recover does.
    journal.committed = true;
    for (const auto& path : fileOrder_) {
        if (!files_.at(path).Exists())
            journal.deletes.push_back(path);
    }
    for (const auto& folder : folderOrder_) {
        if (!folders_.at(folder))
            journal.rmdirs.push_back(folder);
    }
    WriteAllText(*wrapped_, journalPath_, journal.Text());
    Recover(*wrapped_, journalPath_);

    for (const auto& path : fileOrder_) {
        std::error_code ignored;
        if (!files_.at(path).copy.empty())
            fs::remove(files_.at(path).copy, ignored);
    }
    fileOrder_.clear();
    files_.clear();
    folderOrder_.clear();
    folders_.clear();
}

void FileInterfaceSandbox::Recover(IFileInterface& files, const std::string& journalPath) {
    const std::string path = DefaultJournal(files, journalPath);
    // A journal that was being written when its writer stopped was never published: only holders of the lock write
    // one, so no such temporary is a write in flight.
    DeleteTemporariesOf(files, path);
    if (!files.FileExists(path))
        return;
    std::optional<Journal> parsed = Journal::Parse(ReadAllText(files, path), files.RootPath());
    std::string why = parsed ? parsed->Mismatch(files) : "it is not a whole journal of paths inside its folder";
    if (!parsed || !why.empty()) {
        // What it would do is unknown or unsafe: it is set aside unapplied, the files stay as they are, and loading
        // and saving go on rather than stopping for good.
        SetAsideJournal(files, path, why);
        return;
    }
    const Journal& journal = *parsed;
    // Each step is tried even when one before it failed, so that one step that cannot be carried out holds back no
    // other file; the journal stays for the next holder of the save lock, and every step is safe to repeat.
    std::string failed;
    const auto step = [&](auto&& work) {
        try {
            work();
        } catch (const StorageError& error) {
            spdlog::error("A step of the save journal {} failed: {}", path, error.what());
            if (failed.empty())
                failed = error.what();
        }
    };
    if (journal.committed) {
        for (const auto& target : journal.pending)
            step([&] {
                if (files.FileExists(PendingPathFor(target)))
                    files.ReplaceFile(PendingPathFor(target), target);
            });
        for (const auto& target : journal.deletes)
            step([&] {
                if (files.FileExists(target))
                    files.DeleteFile(target);
            });
        for (const auto& folder : journal.rmdirs)
            step([&] {
                if (files.DirectoryExists(folder))
                    files.DeleteDirectory(folder);
            });
    } else {
        for (const auto& target : journal.pending)
            step([&] {
                if (files.FileExists(PendingPathFor(target)))
                    files.DeleteFile(PendingPathFor(target));
            });
        for (auto it = journal.folders.rbegin(); it != journal.folders.rend(); ++it)
            step([&] {
                if (files.DirectoryExists(*it) && IsEmptyFolder(files, *it))
                    files.DeleteDirectory(*it);
            });
    }
    if (!failed.empty())
        throw JournalStepError(fmt::format("The save journal {} could not be finished: {}", path, failed));
    files.DeleteFile(path);
}

void FileInterfaceSandbox::SetAsideJournal(IFileInterface& files, const std::string& path, const std::string& why) {
    const std::string aside = path + ".bad";
    spdlog::error("The save journal {} is damaged ({}): it is not applied and is kept as {}", path, why, aside);
    if (files.DirectoryExists(aside))
        files.DeleteDirectory(aside);
    files.ReplaceFile(path, aside);
}

} // namespace Mirrowen::FileInterface
