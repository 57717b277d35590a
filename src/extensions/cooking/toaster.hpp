// The toaster: five seconds after the last slice went in, it plays its pop-up, whose event browns every slice
// inside, and the slices can be taken again.
#pragma once

#include <string>
#include <vector>

#include "core/tags/mw_socket_tag.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEToaster : public MWBehaviour {
public:
    static constexpr float ToastTime = 5; // seconds from the last slice in to the pop-up

    Ref<Engine::AudioClip> toasterOn;
    std::string animName; // the animator's pop-up state

    // (Re)starts the wait for the pop-up; the slices inside cannot be taken meanwhile.
    void StartAnimation();
    void CancelAnimation();
    void PlayAnimation();
    // The pop-up's event: every slice inside is toasted and can be taken again.
    void ChangeStates();
    // Called by the pop-up animation's last event; the toaster makes no sound of its own there.
    void PlayOffSound() {}
    bool IsWaiting() const;
    // Whether a slice is in one of its slots.
    bool HoldsToast() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEToaster);
    void SetToastColliders(bool on);

    Ref<Engine::Animator> am;
    Engine::TimedCall popUp; // the pop-up, ToastTime after the last slice went in
};

} // namespace Mirrowen::Extensions
