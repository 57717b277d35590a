// A room for the school's behaviours: the location's room, and whether any controller of the scene plays a clip,
// those a thing keeps for its own use too.
#pragma once

#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/audio/audio_source.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {

class SchoolTest : public LocationTest {
protected:
    bool Sounding(const Ref<Engine::AudioClip>& clip) {
        for (const Ref<Core::MWAudioController>& c :
             Core::MWUtilities::FindAllComponentsOfType<Core::MWAudioController>())
            if (c->IsPlaying())
                if (const Ref<Engine::AudioSource> source = c->Source(); source && source->Clip() == clip)
                    return true;
        return false;
    }
};

} // namespace Mirrowen::Locations::Testing
