// A room for the hall's behaviours: the location's room with the pool manager that takes back what goes home, and
// the hospital's balloon as the hall makes it (a kind-1 value holder, the hands' places 1.5 below its middle).
#pragma once

#include <string>

#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

// A balloon at a place; `scale` below 1 makes one still to be blown.
inline std::string Balloon(const std::string& name, int id, const std::string& at, float scale = 1,
                           const std::string& extra = "") {
    return "- {name: " + name + ", use: hospital/balloon, at: " + at + ", scale: " + std::to_string(scale) +
           ", with: {id: " + std::to_string(id) + ", picture: \"emoji:🎈\"}" + extra + "}\n";
}

class HallTest : public LocationTest {
protected:
    HallTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~HallTest() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    Engine::Rigidbody2D& Body(const std::string& name) { return *Thing(name).Physics()->Rigidbody2D(); }

    Core::MWPoolManager* pools = nullptr;
};

} // namespace Mirrowen::Locations::Testing
