// The store's trash can with a lid: the lid lifts for anything carried over it and drops half a second after the
// thing has gone in or away. A tap lifts it too, for a second.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeachTrashCanWithLid : public MWBehaviour {
public:
    static constexpr float CLOSE_AFTER_USE = 0.5f, CLOSE_AFTER_TAP = 1, VOLUME = 0.8f;

    Ref<Engine::AudioClip> openSound, closeSound;
    Ref<MWSocket> socket;             // the opening
    Ref<MWClickableObject> clickable; // the lid
    Ref<Engine::SpriteRenderer> closedState, opennedState;
    bool isOpen = false;

    bool ClosePending() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeachTrashCanWithLid);
    void HandleOnDraggableEnterOverMe();
    void HandleOnDraggableExitOverMe();
    void HandleOnReceivedObject();
    void HandleOnPointerUp();
    void CloseLid();
    void ShowLid();
    void CloseLater(float seconds);
    void CancelClose();
    static void PlayUnlessPlaying(const Ref<MWAudioController>& controller);

    Ref<MWAudioController> openController, closeController;
    std::vector<TimedCall> closing; // a tap may add a close to one already on its way
};

} // namespace Mirrowen::Locations
