// The red fold-out bed: a tap unfolds it and the next folds it away again, but only while nobody lies or sits on it
// and no pillow is in it. Folded, its sockets are off and whoever was left in them gets up.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "extensions/household/bed_with_pillows.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCRedbed : public Extensions::MWEBed {
public:
    enum class AnimState : std::int32_t { START = 0, END = 1 };

    Ref<Engine::AudioClip> openSound, closeSound;
    bool open = false;
    Ref<Engine::Animator> anim;

    Ref<MWClickableObject> Click();
    // Nothing lies, sits or rests in the bed.
    bool Checksockets() const;
    void ShowSockets();
    void HideSockets();
    // Called by the bed's animations as they begin and end.
    void SetColliderState(AnimState state);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCRedbed);
    void HandleClick();
    void ChangeBedState(bool toOpen);
    void SetColliderStateInt(int state) { SetColliderState(static_cast<AnimState>(state)); }
    void SetTappable(bool on);

    Ref<MWClickableObject> click;
    Held untappable;
};

} // namespace Mirrowen::Locations
