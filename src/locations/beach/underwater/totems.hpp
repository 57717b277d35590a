// The row of tiki totems on the sea floor: one at a time, in turn and for ever, a totem glows up with its own drum
// sound and fades again. A tap on the row, while its sparkles are not already flying, sets them off with a sound.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCUnderwaterTotems : public MWBehaviour {
public:
    float time = 7; // seconds between two totems, and the length of one glow
    Ref<Engine::AudioClip> clickSound;
    std::vector<Ref<Engine::AudioClip>> totemsSounds; // one a totem, in their order

    int Index() const { return index; }
    const std::vector<Ref<Engine::SpriteRenderer>>& Totems() const { return totems; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCUnderwaterTotems);
    void PlayAnimation();
    void FadeIn();
    void FadeOut();
    void OnColorUpdated(Color colour);
    void PlayTikiSound(int i);
    void HandleOnPointerUp();

    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    Ref<MWClickableObject> clickable;
    int index = 0;
    std::vector<Ref<Engine::SpriteRenderer>> totems;
    Ref<Engine::SpriteRenderer> currentSpriteRenderer;
    TimedCall glow;
};

} // namespace Mirrowen::Locations
