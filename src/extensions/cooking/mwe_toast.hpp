// A slice of bread for the toaster, and the toaster. Only a whole slice goes in: one with a bite taken is thrown out
// of any socket at once. Five seconds after the last slice went in, the toaster plays its pop-up, whose event
// browns every slice inside, and the slices can be taken again.
#pragma once

#include <string>
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Core::MWSocket;
using Engine::Ref;

class MWEToast : public Core::MWInteractive {
public:
    // The toasted pictures, entry by entry like the food's bite pictures.
    std::vector<Ref<Engine::Sprite>> toastedStates;
    std::string animationName;
    Core::MWSocketTag toastSocket; // its tag is the toaster's slot
    bool canBetoasted = false;

    // Whether the food is whole.
    bool CheckIfStage();
    // Shows the toasted pictures, now and for every later bite.
    void ChangeSprites();

protected:
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEToast);
};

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
};

} // namespace Mirrowen::Extensions
