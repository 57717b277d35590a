// A room of the mall: the location's room with a pool manager, for the spawners of capsules and toys.
#pragma once

#include "core/pools/mw_pool_manager.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class MallTest : public LocationTest {
protected:
    MallTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~MallTest() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }

    Core::MWPoolManager* pools = nullptr;
};

} // namespace Mirrowen::Locations::Testing
