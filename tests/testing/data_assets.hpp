// A data asset written on the spot: a file of the test's own content folder, loaded as the game loads one.
//
//   CurrencyType& hearts = WriteDataAsset<CurrencyType>(scratch / "content", "currencies/hearts", "CurrencyType: {}");
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/scene/assets.hpp"

namespace Mirrowen::Testing {

template <class T>
T& WriteDataAsset(const std::filesystem::path& content, const std::string& name, const std::string& yaml) {
    const std::filesystem::path file = content / (name + ".yaml");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << yaml;
    std::string error;
    auto* asset = dynamic_cast<T*>(Engine::Assets::Load(Engine::TypeOf<T>(), content, name, error));
    if (!asset)
        throw std::runtime_error(error);
    return *asset;
}

} // namespace Mirrowen::Testing
