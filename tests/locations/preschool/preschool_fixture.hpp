// A room for the preschool's behaviours: the room every location's tests stand in, with the pool manager that the
// spawners of its bowls and cupboards hand their things out of.
#pragma once

#include "core/pools/mw_pool_manager.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class PreschoolTest : public LocationTest {
protected:
    PreschoolTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~PreschoolTest() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }

    Core::MWPoolManager* pools = nullptr;
};

} // namespace Mirrowen::Locations::Testing
