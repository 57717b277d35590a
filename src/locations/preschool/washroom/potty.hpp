// The potty: it flushes when a child gets off it, and its bowl takes only the pieces thrown into it.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolFlushToiletOnRemove : public MWBehaviour {
public:
    Ref<Engine::AudioClip> flushSound;
    Ref<MWSocket> toiletSocket;      // the seat
    Ref<MWSocket> toiletTrashSocket; // the bowl

    // The bowl's veto: true for anything whose name does not say "piece", in any case.
    bool IgnoreAll(Ref<MWDraggableObject> dho, Vec2 pos);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPreschoolFlushToiletOnRemove);
    void HandleSocketRemove();
};

} // namespace Mirrowen::Locations
