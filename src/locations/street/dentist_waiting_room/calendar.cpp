/*
 * Ties three sockets to three poster renderers, with the slot number 0 to 2 as the key to poster,
 * socket and pending wait alike. Each socket gets its own pair of small handlers, which pass the
 * slot number on to Receive or Remove. Receive starts a timed call that enables the poster; Remove
 * cancels that call and disables the poster.
 */
#include "locations/street/dentist_waiting_room/calendar.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

Ref<Engine::SpriteRenderer> MWCStreetCalendar::Poster(int slot) const {
    return slot == 0 ? firstPoster : slot == 1 ? secondPoster : thirdPoster;
}

void MWCStreetCalendar::WhenStarted() {
    for (int slot = 0; slot < 3; ++slot) {
        const Ref<Engine::SpriteRenderer> poster = Poster(slot);
        if (!poster)
            continue;
        const Ref<MWSocket> socket = poster->Get<MWSocket>();
        sockets[static_cast<std::size_t>(slot)] = socket;
        if (!socket)
            continue;
        switch (slot) {
        case 0:
            socket->OnReceivedObject.Add<&MWCStreetCalendar::FirstReceive>(this);
            socket->OnRemovedObject.Add<&MWCStreetCalendar::FirstRemove>(this);
            break;
        case 1:
            socket->OnReceivedObject.Add<&MWCStreetCalendar::SecondReceive>(this);
            socket->OnRemovedObject.Add<&MWCStreetCalendar::SecondRemove>(this);
            break;
        default:
            socket->OnReceivedObject.Add<&MWCStreetCalendar::ThirdReceive>(this);
            socket->OnRemovedObject.Add<&MWCStreetCalendar::ThirdRemove>(this);
        }
        // A slot already filled at start shows its picture at once, without the wait.
        if (socket->GetTransform().ChildCount() > 0)
            poster->SetEnabled(true);
    }
}

void MWCStreetCalendar::Receive(int slot) {
    // The handle is kept per slot so that Remove can cancel it: with a wait of 35, a thing taken
    // out at 20 does not bring up its picture.
    waits[static_cast<std::size_t>(slot)] = After(*this, waitTime, [this, slot] {
        if (const Ref<Engine::SpriteRenderer> poster = Poster(slot))
            poster->SetEnabled(true);
    });
}

// Taking the thing out also calls off its picture, which would otherwise show on an empty slot.
void MWCStreetCalendar::Remove(int slot) {
    waits[static_cast<std::size_t>(slot)].Cancel();
    if (const Ref<Engine::SpriteRenderer> poster = Poster(slot))
        poster->SetEnabled(false);
}

MW_COMPONENT(MWCStreetCalendar, Engine::Behaviour, firstPoster, secondPoster, thirdPoster, waitTime);

} // namespace Mirrowen::Locations
