// A dart. Thrown fast it flies over every socket; falling over a dart board (an object named with "Darts" on the
// physics layer "Water") it sticks there. Distances are world units a frame.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEDarts : public Core::MWInteractive {
public:
    static constexpr float PassOverSpeed = 0.35f;

    Vec2 last, vel;                        // its place at the last hold, and its move since
    bool hasBeenRemoved = false;           // it has begun to fall
    Ref<MWSocket> removeSocket;            // unused
    Core::MWSocketTag socketTagProperties; // unused

    bool ShouldIgnoreSocket(Ref<MWSocket> socket);

protected:
    void WhenCreated() override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnAir(Ref<MWBehaviour> sender) override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}

private:
    MW_REFLECTED(MWEDarts);
};

} // namespace Mirrowen::Extensions
