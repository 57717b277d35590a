// A fixture with a content folder of its own for data assets, and a persistent folder of
// its own for files, both removed at the end.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/device/files.hpp"
#include "engine/scene/assets.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core::Testing {

class ContentTest : public Mirrowen::Testing::WorldTest {
protected:
    ContentTest() {
        root_ = std::filesystem::temp_directory_path() /
                ("mw-core-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "content");
        std::filesystem::create_directories(root_ / "data");
        Engine::Folders::SetDataFolder(root_ / "data");
        UseContent((root_ / "content").string());
    }
    ~ContentTest() override {
        Engine::Folders::SetDataFolder({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void TearDown() override {
        WorldTest::TearDown();
        Engine::Assets::UnloadAll();
    }

    // A content file: "data/flag.yaml" with `ScriptableBoolValue: {}`.
    void WriteContent(const std::string& name, const std::string& text) const {
        const auto path = root_ / "content" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::filesystem::path Content() const { return root_ / "content"; }
    std::filesystem::path Persistent() const { return Engine::Folders::Persistent(); }

private:
    std::filesystem::path root_;
};

} // namespace Mirrowen::Core::Testing
