// The pets' carousel: a tap spins its beam eight times round with whatever sits on its seat, to a whirring sound.
// While it spins neither the carousel nor its seat (or the pet on it) can be touched.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "engine/physics/hold.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCPoliceCarousel : public MWBehaviour {
public:
    static constexpr float TURN = -3240, SPEED = 180; // degrees, degrees a second

    Core::RGameObject socket;       // the seat
    Core::RGameObject rotatingBeam; // what turns
    Ref<Engine::AudioClip> rotatingSound;
    bool start = false; // set at a start, cleared by the first load after it

    void OnComplete();
    bool Turning() const { return spinning; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void Clickable_OnPointerDown();
    void Anim_onEndAnimReached();
    Ref<MWDraggableObject> Rider() const;
    Ref<Engine::Collider2D> SeatCollider() const;

    Required<MWClickableObject> clickable{this};
    Ref<Extensions::MWEClickObjectAnimation> anim;
    Ref<MWAudioController> ac;
    Held turning, seatOff;
    bool spinning = false;
};

} // namespace Mirrowen::Locations
