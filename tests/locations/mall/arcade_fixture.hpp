// A room of the mall's arcade: the location's room with a pool manager, for the claw machine's capsules.
#pragma once

#include "core/pools/mw_pool_manager.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class ArcadeTest : public LocationTest {
protected:
    ArcadeTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~ArcadeTest() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }

    Core::MWPoolManager* pools = nullptr;
};

} // namespace Mirrowen::Locations::Testing
