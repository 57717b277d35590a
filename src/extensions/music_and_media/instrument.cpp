/*
 * Plays an instrument's loop and notes while a character holds it directly, and quiets them when
 * that character leaves view. Socket events set the holder, then Listen subscribes to its
 * visibility and Hands may switch its hands off; removal undoes these steps. The holder in
 * character drives the effects, while listened remembers where the handlers were added, so the two
 * can differ for a moment. Audio goes through play, pause and stop, which check the source's state
 * first so that repeated calls do no harm to the music.
 */
#include "extensions/music_and_media/instrument.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* LeftHandTag = "Default\\CharLeftHand";
constexpr const char* RightHandTag = "Default\\CharRightHand";
constexpr const char* AccessoryTag = "Default\\CharAccessory";

bool IsHand(const MWSocket& s) {
    return s.socketTag.name == LeftHandTag || s.socketTag.name == RightHandTag;
}

// Switching off first discards what the hand holds, then disables its collider. Switching on
// restores the collider alone; discarded things are not put back.
void SwitchHand(const Ref<MWSocket>& hand, bool enable) {
    if (!hand)
        return;
    if (!enable)
        hand->DiscardAll();
    if (const Ref<Engine::Collider2D> c = hand->Get<Engine::Collider2D>())
        c->SetEnabled(enable);
}
} // namespace

void MWEInstrument::WhenCreated() {
    if (loopSound) {
        ac = BorrowSound(*this, loopSound, {.keep = true, .at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetLockZToCamera(true);
            // Sets the loudness without starting the music; playing waits for a holder.
            ac->SetVolume(volume);
        }
    }
    psInst = GetInChildren<MWEInstantiateParticleSystem>(true);
}

void MWEInstrument::WhenEnabled() {
    // With no holder recorded yet, enabling the instrument does nothing.
    if (character)
        PlayEffects();
}

void MWEInstrument::WhenStarted() {
    Engine::Transform* parent = GetTransform().Parent();
    const Ref<MWSocket> socket = parent ? parent->Owner().Get<MWSocket>() : nullptr;
    // The direct parent must be a hand or accessory socket, so an instrument started on the floor
    // or in a bag stops here.
    if (!socket || (!IsHand(*socket) && socket->socketTag.name != AccessoryTag))
        return;
    HolderFrom(*this);
    if (!character || character->Get<MWSocket>())
        return;
    Listen(true);
    // Started in a hand, as after a restart: it plays when its character is in view, as a fresh pick-up would.
    if (character->IsInMenu())
        HandleInvisible();
    else
        PlayEffects();
    Hands(false);
}

// A holder counts only when nothing else holds the instrument on the way up to it: in a bag it is not played.
void MWEInstrument::HolderFrom(Engine::Component& from) {
    character = from.GetInParent<MWECharacterController>(true);
    // The count runs from the instrument, whatever component was passed in. Straight in a hand
    // there is 1 socket on the way; in a bag held by that hand there are 2, and the holder is
    // cleared. The instrument must therefore already hang under its socket when this runs.
    if (character && Core::MWUtilities::CountComponentsParents<MWSocket>(this, character.Get()) != 1)
        character = {};
}

void MWEInstrument::Listen(bool on) {
    // Handlers are removed from listened, not character, because character may already have
    // changed to someone else.
    if (listened) {
        listened->OnBecameVisible.Remove<&MWEInstrument::HandleVisible>(this);
        listened->OnBecameInvisible.Remove<&MWEInstrument::HandleInvisible>(this);
        listened->onManualAddToMenu.Remove<&MWEInstrument::HandleInvisible>(this);
        listened = {};
    }
    if (!on || !character)
        return;
    listened = character;
    listened->OnBecameVisible.Add<&MWEInstrument::HandleVisible>(this);
    listened->OnBecameInvisible.Add<&MWEInstrument::HandleInvisible>(this);
    listened->onManualAddToMenu.Add<&MWEInstrument::HandleInvisible>(this);
}

void MWEInstrument::Hands(bool enable) {
    if (disableHands == DisableHands::None || !character)
        return;
    const auto& body = character->socketData;
    // With Left, the left hand drops its contents and stops taking part while the right is
    // untouched; Both handles the left one first.
    if (disableHands == DisableHands::Left || disableHands == DisableHands::Both) {
        if (!body.leftHand)
            return;
        SwitchHand(body.leftHand, enable);
    }
    if (disableHands == DisableHands::Right || disableHands == DisableHands::Both)
        SwitchHand(body.rightHand, enable);
}

void MWEInstrument::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    HolderFrom(*socket);
    if (!character)
        return;
    // Given to a character in the menu, the instrument stays quiet but still listens, so it starts
    // when the character comes into view.
    if (!character->IsInMenu()) {
        play();
        Particles(true);
        isPlaying = true;
    }
    Listen(true);
    Hands(false);
}

void MWEInstrument::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) {
    if (!character)
        return;
    Listen(false);
    Hands(true);
    StopEffects();
    // Cleared last, because Hands returns early without a character and the hands would stay
    // switched off.
    character = {};
}

void MWEInstrument::PlayEffects() {
    // An instrument with no holder passes this test, so a direct call plays it.
    if (character && character->IsInMenu())
        return;
    play();
    Particles(true);
    isPlaying = true;
}

void MWEInstrument::StopEffects() {
    stop();
    Particles(false);
    isPlaying = false;
}

void MWEInstrument::Particles(bool on) {
    if (!psInst)
        return;
    if (on)
        psInst->Play();
    else
        psInst->Stop();
}

void MWEInstrument::play() {
    if (!ac)
        return;
    const Ref<Engine::AudioSource> source = ac->Source();
    // A paused source resumes where it left off, a playing one is left alone, and one that is
    // neither starts with Play.
    if (source && source->IsPaused())
        source->UnPause();
    else if (!ac->IsPlaying())
        ac->Play();
}

void MWEInstrument::pause() {
    if (ac && ac->IsPlaying())
        if (const Ref<Engine::AudioSource> source = ac->Source())
            source->Pause();
}

void MWEInstrument::stop() {
    if (ac && ac->IsPlaying())
        ac->Stop();
}

void MWEInstrument::HandleVisible() {
    PlayEffects();
}

void MWEInstrument::HandleInvisible() {
    // Pausing rather than stopping lets play() pick the music up at the same spot when the
    // character returns.
    pause();
    Particles(false);
    isPlaying = false;
}

// A started instrument is silent while a save is written, and back to its own loudness, not to full, after it.
void MWEInstrument::WhenSaving() {
    if (HasStarted() && ac)
        ac->SetVolume(0);
}

void MWEInstrument::WhenSaved() {
    if (HasStarted() && ac)
        ac->SetVolume(volume);
}

// The order matches the enum's values 0 to 3.
MW_ENUM(MWEInstrument::DisableHands, None, Left, Right, Both);
MW_COMPONENT(MWEInstrument, Core::MWInteractive, loopSound, isPlaying, disableHands, volume);

} // namespace Mirrowen::Extensions
