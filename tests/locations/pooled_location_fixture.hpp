// A room of a location whose spawners draw from pools (cones, photos, coins): the location's room with a pool
// manager, and a look at the sounds that things keep for themselves.
#pragma once

#include <string>

#include "core/pools/mw_pool_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class PooledLocationTest : public LocationTest {
protected:
    PooledLocationTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~PooledLocationTest() override {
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
