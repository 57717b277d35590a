// A pen in the museum that scribbles, tilted and with a looping sound, while it is dragged over the standing book.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;
using Engine::Vec2;

class MWEMuseumPen : public Core::MWInteractive {
public:
    static constexpr const char* BookName = "BookMuseumStanding";
    Ref<Engine::AudioClip> scriblingSound;
    bool soundIsPlaying = false;

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEMuseumPen);
    void StopScribbling();
    Ref<Core::MWAudioController> ac;
};

} // namespace Mirrowen::Extensions
