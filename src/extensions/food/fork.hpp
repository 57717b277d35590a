// The fork that eats a fried egg from a plate: held a second over the plate it picks one bite (the egg on the plate
// shows one more bite gone), and carried to a mouth the bite is eaten. One bite per visit to the plate.
#pragma once

#include "core/sockets/mw_hovering.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFork : public Core::MWInteractive {
public:
    static constexpr float BiteDelay = 1; // seconds over the plate before the bite is taken

    Ref<Engine::Transform> egg; // the bite on the fork
    Core::MWSocketTag plateSocket;
    Core::MWHoverTag charMouthHover, petMouthHover;
    bool isOverMouth = false;
    bool alreadyCalledMouth = false;
    bool isOverPlate = false;
    bool alreadyCalledPlate = false;
    Ref<MWSocket> lastSock;

    void EatingEgg();
    bool HoldsBite() const { return egg && egg->Owner().ActiveSelf(); }

protected:
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverHoverDrag(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;
    void OnOverHoverExit(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;
    void OnPointerUp(Ref<MWBehaviour>, Engine::Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Engine::Vec2) override {}

private:
    MW_REFLECTED(MWEFork);
    bool IsMouth(const MWHovering& hover) const;

    Engine::TimedCall eating; // the bite picked a moment after reaching the plate
};

} // namespace Mirrowen::Extensions
