// The unicorn ride before the stores: a doll put in its saddle sets it rocking, lit and to its tune; a tap with a
// doll in the saddle starts it again when it stands, and any other tap, or the doll leaving, stops it.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCStoresUnicornRide : public MWBehaviour {
public:
    Ref<Engine::SceneObject> on, off;
    Ref<MWSocket> socket; // the saddle
    Ref<Engine::Animator> anim;
    bool isOn = false;
    Ref<Engine::AudioClip> loop;

protected:
    void WhenStarted() override;

private:
    void Tapped();
    void StartRide();
    void StopRide();
    void Ride(bool going);
    bool HasRider() const;

    Required<MWClickableObject> clickable{this};
    OwnSound audContr;
};

} // namespace Mirrowen::Locations
