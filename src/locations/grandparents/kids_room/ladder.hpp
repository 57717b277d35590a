// The bunk bed's ladder: a doll put at its foot climbs to the top by herself. A finger can take her again once she
// is up, and taking anyone off the top stops every climb on the way.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsLadder : public MWBehaviour {
public:
    static constexpr float WaitAtTheFoot = 1, ClimbSpeed = 5;

    Ref<MWSocket> topSocket, bottomSocket;
    Ref<Engine::AudioClip> ladderSound;

    bool Climbing() const;

protected:
    void WhenStarted() override;

private:
    void Received(Ref<MWDraggableObject> character);
    void RemovedFromTop();
    Routine Climb(Ref<MWDraggableObject> character);

    std::vector<Engine::RoutineHandle> climbs;
};

} // namespace Mirrowen::Locations
