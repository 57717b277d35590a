// The pharaoh of the museum: a mask whose hidden part (its opened eyes) comes out with a bang when its jewel socket
// is full, and stays out.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEPharaohOpeningEyes : public MWBehaviour {
public:
    Ref<Core::MWSocket> jewelSocket;
    Ref<Engine::AudioClip> explosionSound;
    Ref<Engine::Transform> moveThis; // the hidden part
    bool hasPlayed = false;          // the bang has been heard
    bool sendItAway = true;          // the hidden part is still hidden

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEPharaohOpeningEyes);
    void Received();
};

} // namespace Mirrowen::Extensions
