// The kitchen's toaster. A slice of bread put into its slot sinks with the lever, is toasted, and two seconds later
// pops up again with a ding; it cannot be picked up in between. Toast goes down and up again without toasting twice.
// Lifted out and let go, the slice shows its toasted picture. A save while it toasts finds the toast done and up.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsToaster : public MWBehaviour {
public:
    static constexpr float Sink = 0.3f, SinkSpeed = 1, RiseSpeed = 2;
    static constexpr float LeverTravel = 0.1f, LeverDownSpeed = 0.5f, LeverUpSpeed = 1;
    static constexpr float ToastTime = 2;

    Core::RGameObject lever;
    Ref<Engine::AudioClip> startSound, endSound;

    bool Toasting() const { return locked.Holding(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void HandleReceived(Ref<MWDraggableObject> slice);
    void HandleRemoved();
    void InsertBread(Ref<MWDraggableObject> slice);
    void CookBread(Ref<MWDraggableObject> slice);
    void ExtractBread(Ref<MWDraggableObject> slice);
    void EnableDraggable(bool state);
    void Relock(Ref<MWBehaviour> sender);
    void ChangeSprite();
    void Play(const Ref<Engine::AudioClip>& clip);

    Ref<MWSocket> socket;
    Ref<MWDraggableObject> breadSlice;
    Ref<MWAudioController> ac;
    Held locked;
    // Where the slice and the lever rest, to finish a toast at once before a save.
    Vec3 sliceUp, leverUp;
};

} // namespace Mirrowen::Locations
