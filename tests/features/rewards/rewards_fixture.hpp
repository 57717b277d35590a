// A world whose data folder and shared storage are folders of the test's own, with data assets written on the spot.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/device/files.hpp"
#include "engine/scene/assets.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"
#include "storage/app_file_interface.hpp"
#include "storage/simple_file_interface.hpp"
#include "testing/data_assets.hpp"
#include "testing/scratch_folder.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features::Testing {

class RewardsTest : public Mirrowen::Testing::WorldTest {
protected:
    RewardsTest() { Engine::Folders::SetDataFolder(scratch / "data"); }
    ~RewardsTest() override {
        Engine::Assets::UnloadAll();
        FileInterface::AppFileInterface::SetFileInterface(nullptr);
        Engine::Folders::SetDataFolder({});
    }

    // A data asset file in the test's content folder, loaded as the game loads one.
    template <class T>
    T& Asset(const std::string& name, const std::string& yaml) {
        return Mirrowen::Testing::WriteDataAsset<T>(scratch / "content", name, yaml);
    }

    // The family's storage, as a folder.
    std::shared_ptr<FileInterface::IFileInterface> InstallShared(const std::string& folder = "shared") {
        std::filesystem::create_directories(scratch / folder);
        auto files = std::make_shared<FileInterface::SimpleFileInterface>((scratch / folder).generic_string());
        FileInterface::AppFileInterface::SetFileInterface(files);
        return files;
    }

    std::filesystem::path Local() const { return Engine::Folders::Persistent(); }
    std::filesystem::path Shared() const { return scratch / "shared"; }

    static void Put(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // The file's bytes; "<none>" when it is missing.
    static std::string Read(const std::filesystem::path& file) {
        if (!std::filesystem::exists(file))
            return "<none>";
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    Mirrowen::Testing::ScratchFolder scratch{"mw-rewards"};
};

} // namespace Mirrowen::Features::Testing
