// A room for the hospital's behaviours: the room every location's tests stand in, with the pool manager that
// dispensers and tidied things go back to.
#pragma once

#include <cstring>
#include <string>

#include "core/pools/mw_pool_manager.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class HospitalTest : public LocationTest {
protected:
    ~HospitalTest() override {
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        Core::MWPoolManager::Instance = nullptr;
    }
    void WakePool() {
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
    }
    // Puts a value in place of the first mark in a scene's text.
    static void Put(std::string& scene, const char* mark, const std::string& value) {
        scene.replace(scene.find(mark), std::strlen(mark), value);
    }
    bool On(const char* name) { return Named(name).ActiveInHierarchy(); }

    Core::MWPoolManager* pool = nullptr;
};

} // namespace Mirrowen::Locations::Testing
