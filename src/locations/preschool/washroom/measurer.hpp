// The washroom's height measurer: a child stood in it has the ruler slide up to the top of her head, never past the
// top of the scale; taken out, the ruler slides back down.
#pragma once

#include "core/objects/r_component.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolMeasurer : public MWBehaviour {
public:
    static constexpr float Reach = 1.88f; // how far above its rest the ruler goes

    Ref<Engine::AudioClip> inSocketSound, outSocketSound;
    Core::RComponent rRuler;
    Ref<Engine::Transform> ruler;
    float rulerOriginalHeight = 0;
    float maxHeight = 0;

protected:
    void WhenStarted() override { StartRoutine(*this, SetUp()); }
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCPreschoolMeasurer);
    Routine SetUp();
    void HandleOnRecieved(Ref<MWDraggableObject> draggable);
    void HandleOnRemoved();
    Routine SlideRuler(float targetHeight, bool isIn);

    Required<MWSocket> socket{this};
    bool ready = false;
};

} // namespace Mirrowen::Locations
