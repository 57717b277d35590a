// A torch: it lights up when a character takes it in either hand, goes dark when it leaves the hand, and a tap
// while it is held switches it on or off. A torch put back into a hand while the room is being restored keeps the
// state it was saved with.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

class MWEFlashLight : public Core::MWInteractive {
public:
    Core::MWSocketTag leftHand, rightHand;   // the first enterClip among them is the switch sound
    Ref<Engine::SpriteRenderer> lightSprite; // the beam

    bool isOn = false;
    // A load has completed since it started, or it came into a running game: receives are then the child's doing.
    bool isLoaded = false;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnTapped(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEFlashLight);
    void HandleLoad();
    bool IsHand(const MWSocket& socket) const;
    void Show(bool on, bool sound);

    Ref<Core::MWAudioController> aud;
};

} // namespace Mirrowen::Extensions
