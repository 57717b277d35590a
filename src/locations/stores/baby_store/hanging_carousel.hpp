// The hanging carousel over the baby store: it turns to its tune exactly while every one of its hooks holds a toy,
// and stops as soon as any toy is taken off.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCStoresHangingToys : public MWBehaviour {
public:
    Ref<Engine::AudioClip> loop;
    int numberOfToys = 0; // toys hung minus toys taken, since the carousel started
    Engine::Event<> OnCarouselStart;

    bool AllHooksFull() const;

protected:
    void WhenStarted() override;

private:
    void Received();
    void Removed();
    void StartCarousel();

    Ref<Engine::Animator> anim;
    OwnSound audContr;
    std::vector<Ref<MWSocket>> sockets;
};

} // namespace Mirrowen::Locations
