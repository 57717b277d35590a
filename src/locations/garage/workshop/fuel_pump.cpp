/*
 * Counts a price up on five digits while the nozzle is over or in a socket. Hovering starts the
 * count from what is shown; letting go in the socket sets it to zero first, fills the tank and
 * holds the car still. Both go through Restart, which keeps a single Count routine running.
 * Leaving or removing the nozzle stops it, and removal also frees the car.
 */
#include "locations/garage/workshop/fuel_pump.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "locations/garage/car/fuel_inlet.hpp"

namespace Mirrowen::Locations {

void MWCGarageGiveGas::WhenStarted() {
    draggable = Get<MWDraggableObject>();
    gasGun = Get<MWCGarageGasGun>();
    sountCtrl = BorrowSound(*this, sound, {.keep = true, .at = this});
    for (int i = 0; i < Digits; ++i)
        ShowDigit(i);
    if (draggable) {
        draggable->OnOverSocketEnter.Add<&MWCGarageGiveGas::OverSocket>(this);
        draggable->OnOverSocketExit.Add<&MWCGarageGiveGas::LeftSocket>(this);
        draggable->OnRemovedFromSocket.Add<&MWCGarageGiveGas::Removed>(this);
        draggable->OnOverSocketRecieve.Add<&MWCGarageGiveGas::Received>(this);
    }
}

std::string MWCGarageGiveGas::Shown() const {
    std::string s;
    // Adds one character a digit, leading zeros kept; this holds while each digit is 0 to 9, which
    // the carry in Count sees to.
    for (int d : cost)
        s += static_cast<char>('0' + d);
    return s;
}

void MWCGarageGiveGas::ShowDigit(int i) {
    // A display with fewer texts than digits, or with gaps, shows what it can.
    if (i < static_cast<int>(costText.size()) && costText[static_cast<std::size_t>(i)])
        costText[static_cast<std::size_t>(i)]->text = std::to_string(cost[static_cast<std::size_t>(i)]);
}

void MWCGarageGiveGas::OverSocket(Ref<MWSocket> socket) {
    car = socket->Get<MWCGarageGasFillUp>();
    Restart(socket);
}

void MWCGarageGiveGas::LeftSocket() {
    // Only the counting stops: the digits stay, and hovering again goes on from them.
    Engine::StopAllRoutines(*this);
}

void MWCGarageGiveGas::Received(Ref<MWSocket> socket) {
    if (gasGun)
        gasGun->inCarSocket = true;
    car = socket->Get<MWCGarageGasFillUp>();
    if (!car)
        return;
    // The animation and the body's collider are off while the nozzle is in; Removed turns both on
    // again.
    if (car->anim)
        car->anim->SetEnabled(false);
    if (car->car) {
        // For a car with a positive x scale the nozzle's local position is negated on each axis:
        // (0.3, 0.1) becomes (-0.3, -0.1).
        if (car->car->GetTransform().LocalScale().x > 0)
            GetTransform().SetLocalPosition(GetTransform().LocalPosition() * -1.f);
        if (Ref<Engine::PolygonCollider2D> body = car->car->Get<Engine::PolygonCollider2D>())
            body->SetEnabled(false);
    }
    car->gasLvl = MWCGarageGasFillUp::Full;
    // Zeroed before the restart: a display left at 00500 would otherwise only play the sound and
    // end.
    cost.fill(0);
    for (int i = 0; i < Digits; ++i)
        ShowDigit(i);
    Restart(socket);
}

// One count at a time: a nozzle let go over the inlet it hovers counts once, not twice as fast.
void MWCGarageGiveGas::Restart(Ref<MWSocket> socket) {
    Engine::StopAllRoutines(*this);
    Engine::StartRoutine(*this, Count(socket));
}

void MWCGarageGiveGas::Removed(Ref<MWSocket> socket) {
    // Only a nozzle that Received had put in frees the car; the flag is read here, so it is
    // cleared last.
    if (gasGun && gasGun->inCarSocket) {
        car = socket->Get<MWCGarageGasFillUp>();
        if (car) {
            if (car->anim)
                car->anim->SetEnabled(true);
            if (car->car)
                if (Ref<Engine::PolygonCollider2D> body = car->car->Get<Engine::PolygonCollider2D>())
                    body->SetEnabled(true);
        }
        Engine::StopAllRoutines(*this);
    }
    if (gasGun)
        gasGun->inCarSocket = false;
}

Engine::Routine MWCGarageGiveGas::Count(Ref<MWSocket> socket) {
    for (;;) {
        // Index 2 is the hundreds digit. From 00000 in steps of 5 it reaches 5 after 100 steps,
        // one a frame, and the sound plays on the pass after that.
        if (cost[2] == 5) {
            if (sountCtrl)
                sountCtrl->Play();
            co_return;
        }
        // The socket may go away between frames, so it is checked on each pass.
        car = socket ? socket->Get<MWCGarageGasFillUp>() : Ref<MWCGarageGasFillUp>();
        cost[4] += 5;
        ShowDigit(4);
        // Carries to the left until a digit fits: 00095 plus 5 makes the last digit 10, which
        // becomes 0, then the tens likewise, giving 00100. A full digit is exactly 10 here, so
        // setting it to 0 loses nothing.
        for (int i = 4; i > 0; --i) {
            if (cost[static_cast<std::size_t>(i)] <= 9)
                break;
            cost[static_cast<std::size_t>(i)] = 0;
            ShowDigit(i);
            ++cost[static_cast<std::size_t>(i - 1)];
            ShowDigit(i - 1);
        }
        co_await NextFrame();
    }
}

MW_COMPONENT(MWCGarageGiveGas, MWBehaviour, cost, costText, sound);

} // namespace Mirrowen::Locations
