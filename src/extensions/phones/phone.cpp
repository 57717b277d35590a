/*
 * Starts a looping sound at volume 0 and raises it while the phone is held over the socket named
 * by sock. OnOverSocketHold also tilts or mirrors the phone by its type and by the side of the
 * socket it is on. Leaving the socket or letting go mutes the loop again, and isNotMuted remembers
 * which of the two states the sound is in.
 */
#include "extensions/phones/phone.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/phones/socket_named.hpp"

namespace Mirrowen::Extensions {

Ref<Engine::SpriteRenderer> MWEPhone::Picture() const {
    return GetInChildren<Engine::SpriteRenderer>(true);
}

void MWEPhone::WhenStarted() {
    Engine::StartRoutine(*this, Begin());
}

// The ringing loop runs silently from the start; holding the phone to an ear only turns it up.
Engine::Routine MWEPhone::Begin() {
    // Kept before a hold can tilt the picture, since exit and release go back to it.
    if (const Ref<Engine::SpriteRenderer> p = Picture())
        defaultRot = p->GetTransform().LocalEulerAngles();
    if (phoneSound) {
        ac = BorrowSound(*this, phoneSound, {.keep = true, .at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetLockZToCamera(true);
            ac->SetVolume(0);
            ac->Play();
        }
    }
    // The co_await makes Begin a coroutine; nothing is left to do after it.
    co_await Engine::NextFrame();
}

void MWEPhone::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (type == PhoneTypes::ModernPhone && atMousePosition)
        if (const Ref<Engine::SpriteRenderer> p = Picture())
            p->SetSprite(atMousePosition);
}

void MWEPhone::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || !IsSocketNamed(*socket, sock))
        return;
    // Hold can arrive repeatedly, so isNotMuted lets the volume change and Play through once,
    // until exit or release clears it.
    if (phoneSound && !isNotMuted && ac) {
        ac->SetVolume(1);
        ac->Play();
        isNotMuted = true;
    }
    const Ref<Engine::SpriteRenderer> p = Picture();
    // A phone at x 3 and a socket at x 2 give dx 1, the phone being on the right. With rotatePos
    // 30 an old phone then tilts to -30, and on the left to 30.
    const float dx = WorldPositionX() - socket->WorldPositionX();
    switch (type) {
    case PhoneTypes::WallmountedPhone: {
        // flipIt swaps the two sides exactly: a dx of 0 mirrors without it and does not with it.
        const bool mirror = flipIt ? dx > 0 : dx <= 0;
        GetTransform().SetLocalScale({mirror ? -1.f : 1.f, 1, 1});
        break;
    }
    case PhoneTypes::OldPhone:
        if (p)
            p->GetTransform().SetLocalEulerAngles({0, 0, dx > 0 ? -rotatePos : rotatePos});
        break;
    case PhoneTypes::ModernPhone:
        if (p)
            p->GetTransform().SetLocalScale({-1, dx > 0 ? 1.f : -1.f, -1});
        break;
    }
}

void MWEPhone::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || !IsSocketNamed(*socket, sock))
        return;
    if (phoneSound && ac) {
        ac->SetVolume(0);
        isNotMuted = false;
    }
    if (type == PhoneTypes::OldPhone)
        if (const Ref<Engine::SpriteRenderer> p = Picture())
            p->GetTransform().SetLocalEulerAngles(defaultRot);
}

void MWEPhone::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && IsSocketNamed(*socket, phonePlaceSocket) && type == PhoneTypes::ModernPhone && inPlace)
        if (const Ref<Engine::SpriteRenderer> p = Picture())
            p->SetSprite(inPlace);
}

void MWEPhone::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (ac)
        ac->SetVolume(0);
    isNotMuted = false;
    const Ref<Engine::SpriteRenderer> p = Picture();
    // Only a phone let go outside a socket goes back to its resting picture here; inside one, the
    // socket handlers decide.
    if (!GetInParent<MWSocket>(true) && p) {
        if (type == PhoneTypes::ModernPhone && inPlace)
            p->SetSprite(inPlace);
        if (type == PhoneTypes::OldPhone)
            p->GetTransform().SetLocalEulerAngles(defaultRot);
    }
    // Takes back the mirroring that a modern phone's picture gets in OnOverSocketHold.
    if (p)
        p->GetTransform().SetLocalScale({1, 1, 1});
}

MW_ENUM(MWEPhone::PhoneTypes, ModernPhone, OldPhone, WallmountedPhone);
MW_REGISTER(MWEPhone, Core::MWInteractive) {
    using P = MWEPhone;
    MW_FIELDS(P, type, sock, phoneSocket, rotatePos, phoneSound, inPlace, atMousePosition, phonePlaceSocket, flipIt);
}

} // namespace Mirrowen::Extensions
