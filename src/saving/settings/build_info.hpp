// The build date of the running app, against which a load decides whether this is the first run after an update.
// It is a release constant kept in content (managers/build_info.yaml), raised by hand for each release, never the
// time of compiling: a newer date makes the next load delete every save of the game.
#pragma once

#include <cstdint>

#include "engine/object/object.hpp"
#include "engine/scene/data_asset.hpp"

namespace Mirrowen::Core {

// A date in the stored binary form: 100 ns ticks since 0001-01-01 in the low 62 bits, the date's kind (0
// unspecified, 1 UTC, 2 local) in the top two.
struct BinaryDate {
    static constexpr std::int64_t TickMask = (std::int64_t{1} << 62) - 1;
    static std::int64_t Ticks(std::int64_t binary) { return binary & TickMask; }
};

class BuildInfo : public Engine::DataAsset {
public:
    std::int64_t _buildDate = 0; // binary form

    // The asset in use; when none is loaded it logs "LoadGameData.asset is inexistent!!" and gives none.
    static Engine::Ref<BuildInfo> Instance();
    std::int64_t BuildDate() const { return _buildDate; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    static inline Engine::Ref<BuildInfo> instance_;
};

} // namespace Mirrowen::Core
