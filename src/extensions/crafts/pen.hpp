// A pen in the museum that scribbles, tilted and with a looping sound, while it is dragged over the standing book.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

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
