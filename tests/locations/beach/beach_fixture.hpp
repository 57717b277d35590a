// What the beach's tests share: rooms whose things are given their sounds before they start, and the sounds that
// play now, by their clip.
#pragma once

#include <string_view>

#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/audio/audio_source.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class BeachTest : public LocationTest {
protected:
    // Room, with `setUp` run between the objects' making and their start: for the sounds a thing takes up when it
    // starts.
    template <class F>
    void RoomThen(std::string_view yaml, F setUp) {
        LoadRoom(yaml);
        setUp();
        Frames(2);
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
};

} // namespace Mirrowen::Locations::Testing
