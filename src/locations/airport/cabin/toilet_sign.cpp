/*
 * Keeps two states, `isOpen` and `locked`, and colours the lamps from the second. A tap on the
 * door flips the first and derives the second from it and the two seats; a tap on the sign flips
 * the second alone. The door itself is never asked whether it is open, so `isOpen` must start out
 * matching it.
 */
#include "locations/airport/cabin/toilet_sign.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {
void Light(const Ref<Engine::SceneObject>& lamp, Color lit) {
    if (!lamp)
        return;
    if (auto r = lamp->Get<Engine::SpriteRenderer>())
        r->SetColor(lit);
}
// A missing socket counts as an empty seat.
int Seated(const Ref<MWSocket>& s) {
    return s ? s->Count() : 0;
}
} // namespace

void MWCAirportToiletOccupied::WhenStarted() {
    Engine::StartRoutine(*this, FindDoor());
}

// The door may come into the scene after the sign: it is looked for every frame until it is there.
Routine MWCAirportToiletOccupied::FindDoor() {
    while (!doorClickable)
        co_await NextFrame();
    door = doorClickable;
    door->OnPointerDown.Add<&MWCAirportToiletOccupied::SetIcons>(this);
}

void MWCAirportToiletOccupied::Show(bool occupied) {
    Light(occupiedIcon, occupied ? Color{1, 0, 0, 1} : Color::White());
    Light(freeIcon, occupied ? Color::White() : Color{0, 1, 0, 1});
}

void MWCAirportToiletOccupied::SetLock(bool value) {
    Show(value);
    // Compared before `locked` is overwritten, so the click sounds only at a real change, while
    // the lamps are set each time.
    if (locked != value)
        PlayOnce(*this, lockUnlockSound, {.at = this});
    locked = value;
}

void MWCAirportToiletOccupied::SetIcons() {
    const bool wasOpen = isOpen;
    isOpen = !isOpen;
    // Only a tap that closes the door can lock: with one passenger seated, the first tap finds
    // `wasOpen` true and locks, the next finds it false and unlocks.
    SetLock(wasOpen && (Seated(toiletSeatOpen) > 0 || Seated(toiletSeatClosed) > 0));
}

void MWCAirportToiletOccupied::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isOpen)
        return;
    Show(!locked);
    PlayOnce(*this, lockUnlockSound, {.at = this});
    locked = !locked;
}

MW_COMPONENT(MWCAirportToiletOccupied, MWInteractive, doorClickable, toiletSeatOpen, toiletSeatClosed, occupiedIcon,
             freeIcon, isOpen, locked, lockUnlockSound);

} // namespace Mirrowen::Locations
