// A torch: it lights up when a character takes it in either hand, goes dark when it leaves the hand, and a tap
// while it is held switches it on or off. A torch put back into a hand while the room is being restored keeps the
// state it was saved with.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFlashLight : public MWInteractive {
public:
    Core::MWSocketTag leftHand, rightHand;   // the first enterClip among them is the switch sound
    Ref<Engine::SpriteRenderer> lightSprite; // the beam

    bool isOn = false;
    // A load has completed since it started, or it came into a running game: receives are then the child's doing.
    bool isLoaded = false;

protected:
    void WhenStarted() override;
    // Only a started torch heard loads.
    void WhenLoaded() override {
        if (HasStarted())
            HandleLoad();
    }
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnTapped(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEFlashLight);
    void HandleLoad();
    bool IsHand(const MWSocket& socket) const;
    void Show(bool on, bool sound);

    Ref<MWAudioController> aud;
};

} // namespace Mirrowen::Extensions
