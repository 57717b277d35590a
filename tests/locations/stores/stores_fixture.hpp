// A room of the stores: the location's room with a pool manager, for the spawners of cones, sticks, foods and fruit.
#pragma once

#include "core/pools/mw_pool_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class StoresTest : public LocationTest {
protected:
    StoresTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~StoresTest() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    // Whether a sound that the thing keeps for itself plays.
    bool Sounding(const std::string& name) {
        for (const Ref<Engine::AudioSource>& s : Named(name).GetAllInChildren<Engine::AudioSource>(true))
            if (s->IsPlaying())
                return true;
        return false;
    }

    Core::MWPoolManager* pools = nullptr;
};

} // namespace Mirrowen::Locations::Testing
