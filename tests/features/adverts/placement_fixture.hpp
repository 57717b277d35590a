// A room of the game with its camera and managers, real touches, unlock tags and currencies written on the spot,
// the sound and pool managers awake, and advert units whose outcome the test decides.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/device/device.hpp"
#include "engine/device/files.hpp"
#include "engine/scene/assets.hpp"
#include "extensions/things_fixture.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"
#include "testing/scratch_folder.hpp"

namespace Mirrowen::Features::Testing {

class PlacementTest : public Extensions::Testing::ThingsTest {
protected:
    PlacementTest() {
        Engine::Folders::SetDataFolder(scratch / "data");
        Engine::Device::SetNetwork(Engine::NetworkKind::LocalArea);
    }
    ~PlacementTest() override {
        Engine::Assets::UnloadAll();
        Engine::Device::SetNetwork(std::nullopt);
        Engine::App::SetEditor(false);
        Engine::App::SetDebugBuild(std::nullopt);
        Engine::Folders::SetDataFolder({});
    }

    // A data asset file in the test's own content folder, loaded as the game loads one.
    template <class T>
    T& Asset(const std::string& name, const std::string& yaml) {
        const std::filesystem::path file = scratch / "content" / (name + ".yaml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << yaml;
        std::string error;
        auto* asset = dynamic_cast<T*>(Engine::Assets::Load(Engine::TypeOf<T>(), scratch / "content", name, error));
        if (!asset)
            throw std::runtime_error(error);
        return *asset;
    }
    ObjectUniqueTag& Tag(const std::string& guid) {
        return Asset<ObjectUniqueTag>("tags/" + guid, "ObjectUniqueTag: {_GUID: \"" + guid + "\"}");
    }
    CurrencyType& Currency(const std::string& name, int amount) {
        std::string guid = name;
        guid.resize(32, '0');
        CurrencyType& c = Asset<CurrencyType>("currencies/" + name, "CurrencyType: {_GUID: \"" + guid + "\"}");
        c.SetAmount(amount);
        return c;
    }

    Mirrowen::Testing::ScratchFolder scratch{"mw-placement"};
};

} // namespace Mirrowen::Features::Testing
