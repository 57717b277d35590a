// The base of every data asset that keeps something of the player's under a name of its own: currencies, unlock
// tags, rewards. The identity names the asset's files, so it never changes once the asset has shipped.
#pragma once

#include <string>

#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Features {

class DataAssetWithID : public Engine::DataAsset {
public:
    std::string _GUID;

    const std::string& GUID() const { return _GUID; }
    // Only a 32-character identity names files.
    bool ValidGuid() const { return _GUID.size() == 32; }

    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}
};

} // namespace Mirrowen::Features
