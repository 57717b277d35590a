// The glass in the shop door: the first tap cracks it, the second shatters it, and after a while it is whole again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBakeryGlasses : public MWInteractive {
public:
    Ref<Engine::AudioClip> glassTap, glassBreak;
    bool isBroken = false;
    int state = 1;                // the child whose picture shows: 1 whole, 0 cracked
    Ref<MWHovering> windowSocket; // switched off while the pane is shattered
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    float respawnTime = 5; // seconds

    void Respawn();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBakeryGlasses);
    void Picture(int child, bool shown);
    void Window(bool on);
};

} // namespace Mirrowen::Locations
