// The washroom's toilet: a child seated on it makes a funny noise now and then, the first after a second; taken
// off, or the game saved, and it is quiet at once. Its brush scrubs the bowl: held over it, the brush dips in, moves
// only up and down inside, and scrubs with a looping sound until it is lifted out.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolSitOnToilet : public MWInteractive {
public:
    static constexpr float FirstAfter = 1, MinPause = 1.5f, MaxPause = 4;

    std::vector<Ref<Engine::AudioClip>> sounds;
    Ref<MWAudioController> ac;

    void PlayAudio();

protected:
    void WhenStarted() override;
    void WhenSaving() override { Quiet(); }

private:
    MW_REFLECTED(MWCPreschoolSitOnToilet);
    void OnSocketRecieved();
    void Quiet();
    Required<MWSocket> socket{this};
    TimedCall first;
    TimedCall rhythm;
};

class MWCPreschoolToiletBrush : public MWBehaviour {
public:
    static constexpr const char* BrushName = "toiletbrush";
    static constexpr int BelowBowl = 3, Lifted = 32001;

    Ref<Engine::AudioClip> loopSound;
    float minY = 0, maxY = 0; // the brush's world y while it scrubs
    bool isOver = false;
    bool alreadyCalled = false;
    Ref<MWAudioController> ac; // the scrubbing, kept for the bowl

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override { Listen(); }

private:
    MW_REFLECTED(MWCPreschoolToiletBrush);
    void Listen();
    void Sock_OnDraggableHoldOverMe(Ref<MWDraggableObject> draggable, Vec2 position);
    void Sock_OnDraggableExitOverMe(Ref<MWDraggableObject> draggable, Vec2 position);

    Required<MWSocket> sock{this};
};

} // namespace Mirrowen::Locations
