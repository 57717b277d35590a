// Data assets: named, mutable objects of game data read from content files, one instance per name that outlives
// scenes. A file holds one registered class derived from DataAsset and its fields:
//
//   # content/data/palette.yaml
//   Palette: {warm: "#f4a261", floor: [0.9, 0.8, 0.7]}
//
// A scene refers to it by its path: `palette: data/palette`. The enable hook runs once its fields are read; the
// disable hook when it is unloaded.
#pragma once

#include <string>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class DataAsset : public Object {
public:
    // The content path it was read from, without extension ("data/palette"); empty for one made in code.
    const std::string& Path() const { return path_; }
    bool IsEnabled() const { return enabled_; }

protected:
    DataAsset() = default;
    virtual void WhenEnabled() {}
    virtual void WhenDisabled() {}

private:
    friend class Assets;
    friend struct DataAssetAccess;
    std::string path_;
    bool enabled_ = false;
};

} // namespace Mirrowen::Engine
