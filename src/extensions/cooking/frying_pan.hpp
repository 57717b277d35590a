// A frying pan that hangs on a hook, fries an egg on a hob and slides the cooked egg onto a plate held below it for
// a second. It has two looks, hanging and in use, each with the two box colliders that the pan takes on with it.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEEgg;

class MWEFryingPan : public Core::MWInteractive {
public:
    static constexpr float SlideDelay = 1; // seconds over a plate before the egg slides onto it

    Ref<Engine::Transform> hangedState, notHangedState;
    Core::MWSocketTag hangedSocket, stoveSocket, plateSocket; // their tags name the hook, the hob and the plate
    bool isOver = false;
    bool alreadyCalled = false;
    Ref<MWSocket> tempSock; // the plate it is held over

    bool IsHanging() const;
    // The egg in the pan's own socket, if any.
    Ref<MWEEgg> Egg() const;
    // Slides the egg onto the plate it is held over.
    void DiscardingEgg();

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEFryingPan);
    Ref<MWSocket> OwnSocket() const;
    void TakeLook(Engine::Transform& look);

    Engine::TimedCall sliding; // the egg slides onto the plate a second after the pan is held over it
};

} // namespace Mirrowen::Extensions
