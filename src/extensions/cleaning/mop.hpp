// A mop: pushed over the floor it leaves a wet trail and swishes; lifted off the floor it is quiet. While it is
// carried it draws above the room's things.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "engine/math/vec.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWEInstantiateParticleSystem;

class MWEMop : public Core::MWInteractive {
public:
    Engine::Color waterColor = Engine::Color::White();
    Ref<MWEInstantiateParticleSystem> particle; // at the mop's head

    bool IsWiping() const { return wiping; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Engine::Vec2) override;
    void OnPointerDrag(Ref<MWBehaviour>, Engine::Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Engine::Vec2) override;

private:
    MW_REFLECTED(MWEMop);
    void Carried(bool carried);
    Ref<Core::MWAudioController> aud;
    bool wiping = false;
};

} // namespace Mirrowen::Extensions
