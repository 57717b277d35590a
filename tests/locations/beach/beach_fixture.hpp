// What the beach's tests share: the pool manager that takes back what goes home, rooms whose things are given their
// sounds before they start, and the sounds that play now, by their clip.
#pragma once

#include <string_view>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/audio/audio_source.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class BeachTest : public LocationTest {
protected:
    BeachTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~BeachTest() override {
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    // Room, with `setUp` run between the objects' making and their start: for the sounds a thing takes up when it
    // starts.
    template <class F>
    void RoomThen(std::string_view yaml, F setUp) {
        LoadRoom(yaml);
        setUp();
        Frames(2);
    }
    // Whether a finger holds the thing now.
    static bool Held(const Core::MWDraggableObject& thing) {
        for (const auto& finger : Core::MWCameraManager::Instance->InputsWithObjects())
            if (finger.data.holder.Get() == &thing)
                return true;
        return false;
    }
    // How many controllers play this clip now, pooled or kept by a thing.
    static int Playing(const Ref<Engine::AudioClip>& clip) {
        int n = 0;
        for (const Ref<Core::MWAudioController>& c :
             Core::MWUtilities::FindAllComponentsOfType<Core::MWAudioController>())
            if (c && c->Source() && c->Source()->Clip() == clip && c->IsPlaying())
                ++n;
        return n;
    }

    Core::MWPoolManager* pools = nullptr;
};

} // namespace Mirrowen::Locations::Testing
