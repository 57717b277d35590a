// A small save of a few files, run through a sandbox, and the whole state of a root folder before and after it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "storage/file_interface_sandbox.hpp"

namespace Mirrowen::FileInterface::Testing {

namespace fs = std::filesystem;

// Relative path -> contents; folders end with '/' and have no contents.
using FolderState = std::map<std::string, std::string>;

inline FolderState Snapshot(const std::string& root) {
    FolderState state;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = entry.path().lexically_relative(root).string();
        if (entry.is_directory()) {
            state[relative + "/"] = "";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            state[relative] = text.str();
        }
    }
    return state;
}

inline void WriteLocal(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Room files rewritten, one appended to in place, one deleted, a new folder with a new file.
struct SaveScenario {
    static void SeedOld(const std::string& root) {
        // The root itself stays: a service holds it open.
        fs::create_directories(root);
        for (const auto& entry : fs::directory_iterator(root))
            fs::remove_all(entry.path());
        WriteLocal(fs::path(root) / "kitchen.roominfo", "old kitchen");
        WriteLocal(fs::path(root) / "SharedObjects/Game.objects", "old objects");
        WriteLocal(fs::path(root) / "Restore/given.prefab", "old restore");
    }
    static FolderState Old() {
        return {{"kitchen.roominfo", "old kitchen"},
                {"SharedObjects/", ""},
                {"SharedObjects/Game.objects", "old objects"},
                {"Restore/", ""},
                {"Restore/given.prefab", "old restore"}};
    }
    static FolderState New() {
        return {{"kitchen.roominfo", "new kitchen, a longer file than before"},
                {"SharedObjects/", ""},
                {"SharedObjects/Game.objects", "old objects+1"},
                {"Restore/", ""},
                {"Garden/", ""},
                {"Garden/Garden/pond.roominfo", "new pond"},
                {"Garden/Garden/", ""}};
    }

    // Runs the save on files, whose root is the seeded folder.
    static void Save(const std::shared_ptr<IFileInterface>& files, const std::string& staging) {
        Stage(files, staging)->Finish();
    }
    // The save staged, its commit still to come.
    static std::shared_ptr<FileInterfaceSandbox> Stage(const std::shared_ptr<IFileInterface>& files,
                                                       const std::string& staging) {
        const std::string root = files->RootPath();
        auto staged = std::make_shared<FileInterfaceSandbox>(files, staging);
        FileInterfaceSandbox& sandbox = *staged;
        sandbox.CreateDirectories();
        const auto write = [](Stream& stream, const std::string& text) {
            stream.Write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        };
        write(*sandbox.CreateFile(root + "/kitchen.roominfo"), "new kitchen, a longer file than before");
        {
            auto objects = sandbox.OpenFile(root + "/SharedObjects/Game.objects");
            objects->Seek(0, SeekOrigin::End);
            write(*objects, "+1");
        }
        sandbox.DeleteFile(root + "/Restore/given.prefab");
        sandbox.CreateDirectory(root + "/Garden/Garden");
        write(*sandbox.CreateFile(root + "/Garden/Garden/pond.roominfo"), "new pond");
        return staged;
    }
};

} // namespace Mirrowen::FileInterface::Testing
