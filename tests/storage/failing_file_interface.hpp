// A storage interface for tests that forwards to another one and breaks at its Nth call: every operation of the
// interface and of the streams it hands out counts as one call.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "storage/file_interface.hpp"
#include "storage/file_interface_extensions.hpp"

namespace Mirrowen::FileInterface::Testing {

struct FailurePlan {
    enum class Kind {
        Once,       // the Nth call fails and the storage works again (a full disk that was cleared)
        FromThenOn, // the Nth and every later call fail (the process was killed, the service is gone)
        Hook,       // the hook runs before the Nth call, which then goes ahead (the hook kills something real)
    };
    Kind kind = Kind::Once;
    int failAt = 0; // 1-based; 0 never fails
    std::function<void()> hook;
    int calls = 0;
    // When set, every opening of a file whose path ends with it fails too (a file the storage cannot read).
    std::string failOpening;
    // When set, hears each call by its name and path before it is counted ("OpenFileReadOnly /root/a", "Write
    // /root/a"), on the thread that makes it.
    std::function<void(const std::string& call)> watch;

    void CountOpening(const std::string& path) {
        Count("Open " + path);
        if (!failOpening.empty() && path.ends_with(failOpening))
            throw StorageError("Injected failure opening " + path);
    }

    // Counts a call and throws when the plan says it fails.
    void Count(const std::string& call = {}) {
        if (watch)
            watch(call);
        ++calls;
        if (failAt == 0 || calls < failAt)
            return;
        if (kind == Kind::Hook) {
            if (calls == failAt && hook)
                hook();
            return;
        }
        if (kind == Kind::FromThenOn || calls == failAt)
            throw StorageError("Injected failure at storage call " + std::to_string(calls));
    }
    bool Failing() const { return kind != Kind::Hook && failAt != 0 && calls >= failAt; }
};

class FailingStream final : public Stream {
public:
    FailingStream(std::unique_ptr<Stream> inner, std::shared_ptr<FailurePlan> plan, std::string path = {})
        : inner_(std::move(inner)), plan_(std::move(plan)), path_(std::move(path)) {}

    std::size_t Read(std::span<std::uint8_t> into) override {
        plan_->Count("Read " + path_);
        return inner_->Read(into);
    }
    void Write(std::span<const std::uint8_t> bytes) override {
        try {
            plan_->Count("Write " + path_);
        } catch (...) {
            inner_->Write(bytes.first(bytes.size() / 2)); // a torn write: part of it reached the file
            throw;
        }
        inner_->Write(bytes);
    }
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override {
        plan_->Count("Seek " + path_);
        return inner_->Seek(offset, origin);
    }
    std::int64_t Position() const override { return inner_->Position(); }
    std::int64_t Length() const override { return inner_->Length(); }
    void SetLength(std::int64_t length) override {
        plan_->Count("SetLength " + path_);
        inner_->SetLength(length);
    }
    void Flush() override {
        plan_->Count("Flush " + path_);
        inner_->Flush();
    }
    void Sync() override {
        plan_->Count("Sync " + path_);
        inner_->Sync();
    }
    void Close() override {
        plan_->Count("Close " + path_);
        inner_->Close();
    }

private:
    std::unique_ptr<Stream> inner_;
    std::shared_ptr<FailurePlan> plan_;
    std::string path_;
};

class FailingFileInterface : public IFileInterface {
public:
    FailingFileInterface(std::shared_ptr<IFileInterface> inner, std::shared_ptr<FailurePlan> plan)
        : inner_(std::move(inner)), plan_(std::move(plan)) {}

    const std::string& RootPath() const override { return inner_->RootPath(); }
    std::unique_ptr<Stream> CreateFile(const std::string& path) override {
        plan_->Count("CreateFile " + path);
        return Wrap(inner_->CreateFile(path), path);
    }
    std::unique_ptr<ILockFile> CreateLockFile(const std::string& path) override {
        plan_->Count("CreateLockFile " + path);
        return inner_->CreateLockFile(path);
    }
    std::unique_ptr<Stream> OpenFile(const std::string& path) override {
        plan_->CountOpening(path);
        return Wrap(inner_->OpenFile(path), path);
    }
    std::unique_ptr<Stream> OpenFileReadOnly(const std::string& path) override {
        plan_->CountOpening(path);
        return Wrap(inner_->OpenFileReadOnly(path), path);
    }
    void DeleteFile(const std::string& path) override {
        plan_->Count("DeleteFile " + path);
        inner_->DeleteFile(path);
    }
    bool FileExists(const std::string& path) override {
        plan_->Count("FileExists " + path);
        return inner_->FileExists(path);
    }
    void CreateDirectory(const std::string& path) override {
        plan_->Count("CreateDirectory " + path);
        inner_->CreateDirectory(path);
    }
    void DeleteDirectory(const std::string& path) override {
        plan_->Count("DeleteDirectory " + path);
        inner_->DeleteDirectory(path);
    }
    bool DirectoryExists(const std::string& path) override {
        plan_->Count("DirectoryExists " + path);
        return inner_->DirectoryExists(path);
    }
    std::vector<std::string> GetFiles(const std::string& path, const std::optional<std::string>& filter,
                                      SearchOption option) override {
        plan_->Count("GetFiles " + path);
        return inner_->GetFiles(path, filter, option);
    }
    std::vector<std::string> GetDirectories(const std::string& path, const std::optional<std::string>& filter,
                                            SearchOption option) override {
        plan_->Count("GetDirectories " + path);
        return inner_->GetDirectories(path, filter, option);
    }
    void ReplaceFile(const std::string& source, const std::string& destination) override {
        plan_->Count("ReplaceFile " + source);
        inner_->ReplaceFile(source, destination);
    }
    std::string TypeName() const override { return "FailingFileInterface"; }

private:
    std::unique_ptr<Stream> Wrap(std::unique_ptr<Stream> stream, const std::string& path) {
        return std::make_unique<FailingStream>(std::move(stream), plan_, path);
    }

    std::shared_ptr<IFileInterface> inner_;
    std::shared_ptr<FailurePlan> plan_;
};

// Two apps of the family writing one shared file at once: before each storage call of one whole-file write through
// files, another writer puts its own text there whole through other. Both writes succeed, the file is always one of
// the two whole, and nothing is left beside it. Returns how many calls the write made.
inline int ExpectWritersNeverMeet(const std::shared_ptr<IFileInterface>& files, IFileInterface& other,
                                  const std::string& path) {
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::string mine(3000, 'a'), theirs(2000, 'b');
    int failAt = 1;
    for (;; ++failAt) {
        SCOPED_TRACE(::testing::Message() << "the other writer before call " << failAt);
        WriteAllText(*files, path, "old");
        auto plan =
            std::make_shared<FailurePlan>(FailurePlan{.kind = FailurePlan::Kind::Hook, .failAt = failAt, .hook = [&] {
                                                          WriteAllText(other, path, theirs);
                                                          EXPECT_EQ(ReadAllText(other, path), theirs);
                                                      }});
        FailingFileInterface writer(files, plan);
        EXPECT_NO_THROW(WriteAllText(writer, path, mine));
        const std::string now = ReadAllText(*files, path);
        EXPECT_TRUE(now == mine || now == theirs) << now.size() << " bytes";
        EXPECT_EQ(files->GetFiles(folder, std::nullopt, SearchOption::TopDirectoryOnly),
                  std::vector<std::string>{path});
        if (plan->calls < failAt)
            return plan->calls;
    }
}

} // namespace Mirrowen::FileInterface::Testing
