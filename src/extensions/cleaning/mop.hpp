// A mop: pushed over the floor it leaves a wet trail and swishes; lifted off the floor it is quiet. While it is
// carried it draws above the room's things.
#pragma once

#include "engine/math/vec.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEMop : public MWInteractive {
public:
    Engine::Color waterColor = Engine::Color::White();
    Ref<MWEInstantiateParticleSystem> particle; // at the mop's head

    bool IsWiping() const { return wiping; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerDrag(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(MWEMop);
    void Carried(bool carried);
    Ref<MWAudioController> aud;
    bool wiping = false;
};

} // namespace Mirrowen::Extensions
