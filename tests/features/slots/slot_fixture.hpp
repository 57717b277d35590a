// What the slot tests stand on: a device of their own (a data folder with its local slots), a cloud slot held in
// memory, and the real slot server with accounts.
#pragma once

#include <filesystem>
#include <fstream>

#include "engine/log/log.hpp"
#include "engine/scene/assets.hpp"
#include "features/downloads/web_host_fixture.hpp"
#include "features/slots/save_slot.hpp"
#include "features/slots/slot_controller.hpp"
#include "storage/simple_file_interface.hpp"
#include "testing/data_assets.hpp"
#include "testing/loopback_program.hpp"

namespace Mirrowen::Features::Testing {

namespace fs = std::filesystem;

// A cloud slot of the test's own: what the slots stage on it, and a date and tag it is given.
class MemoryCloudSlot : public ICloudSaveSlot {
public:
    explicit MemoryCloudSlot(std::string name, std::string tag = "tag-1", SlotDate date = {})
        : name_(std::move(name)), tag_(std::move(tag)), date_(date) {}
    const std::string& SlotName() const override { return name_; }
    SlotDate ModificationDate() const override { return date_; }
    const SlotData& Data() const override { return data_; }
    const std::string& ChangeTag() const override { return tag_; }
    Engine::Task<bool> SaveDataAsync() override { return Done(true); }
    void Set(const std::string& key, std::string bytes) override {
        data_[key] = std::move(bytes);
        deleted.erase(key);
    }
    void Delete(const std::string& key) override {
        data_.erase(key);
        deleted.insert(key);
    }
    Engine::Task<> DeleteSelfAsync() override { co_return; }
    std::set<std::string> deleted;
    SlotData& Raw() { return data_; }

private:
    static Engine::Task<bool> Done(bool v) { co_return v; }
    std::string name_, tag_;
    SlotDate date_;
    SlotData data_;
};

// What is logged while it lives, every level.
class LogLines {
public:
    LogLines() : token_(Engine::AddLogListener([this](const Engine::LogEntry& e) { lines_.emplace_back(e.text); })) {}
    ~LogLines() { Engine::RemoveLogListener(token_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    bool Has(std::string_view text) const {
        for (const std::string& line : lines_)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

private:
    std::vector<std::string> lines_;
    int token_;
};

// One device: its own folder of local slots.
struct Device {
    explicit Device(fs::path root) : root(std::move(root)) {
        fs::create_directories(this->root / SaveSlotController::SaveDirectoryName);
        files = std::make_shared<FileInterface::SimpleFileInterface>(this->root.string());
    }
    std::shared_ptr<SaveSlotController> NewController() const {
        return std::make_shared<SaveSlotController>(files, (root / SaveSlotController::SaveDirectoryName).string());
    }
    fs::path root;
    std::shared_ptr<FileInterface::SimpleFileInterface> files;
};

// A data asset read from a file of the test's own content folder.
template <class T>
T& LoadAsset(const fs::path& content, const std::string& name, const std::string& yaml) {
    return Mirrowen::Testing::WriteDataAsset<T>(content, name, yaml);
}

// Adds an account the way a grown-up does, the password on standard input.
inline void AddSlotAccount(const fs::path& db, const std::string& name, const std::string& password) {
    const fs::path program = fs::canonical("/proc/self/exe").parent_path() / "mirrowen-slots";
    const std::string command = program.string() + " --db '" + db.string() + "' --add-user '" + name + "' >/dev/null";
    FILE* in = ::popen(command.c_str(), "w");
    ASSERT_NE(in, nullptr);
    std::fputs((password + "\n").c_str(), in);
    ASSERT_EQ(::pclose(in), 0);
}

} // namespace Mirrowen::Features::Testing
