// A room for the park's behaviours: the location's room with a pool manager too, for spawners and what goes back
// to its pool.
#pragma once

#include "core/pools/mw_pool_manager.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class ParkTest : public LocationTest {
protected:
    ParkTest() {
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
    }
    ~ParkTest() override {
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        Core::MWPoolManager::Instance = nullptr;
    }
    Core::MWPoolManager* pool = nullptr;
};

} // namespace Mirrowen::Locations::Testing
