// Guards that keep a carrier from being picked up while somebody sits on it, by switching off the box collider by
// which it is lifted: one for a carrier with one seat, one for a carrier with two.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDaycareNotDraggableIfSocket : public MWBehaviour {
public:
    Ref<Engine::BoxCollider2D> bc2d;

protected:
    void WhenStarted() override;

private:
    void Received();
    void Removed();

    Required<MWSocket> socket{this};
};

// The two-seat guard starts from whether each seat really holds a rider, so that a carrier emptied after its first
// rider can be picked up again.
class MWCDaycareSeeSawSockets : public MWBehaviour {
public:
    Ref<MWSocket> socket1, socket2;
    Ref<Engine::BoxCollider2D> bc2d;

    bool Soc1() const { return soc1; }
    bool Soc2() const { return soc2; }

protected:
    void WhenStarted() override;

private:
    void Received(Ref<MWBehaviour> sender);
    void Removed(Ref<MWBehaviour> sender);
    void Lift(bool on);

    bool soc1 = false, soc2 = false; // the seat counts as free
};

} // namespace Mirrowen::Locations
