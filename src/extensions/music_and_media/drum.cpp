/*
 * Keeps the drum's loop running at zero volume and makes it heard by raising the volume, together
 * with its note particles. Two conditions matter: the drum sits in a character's accessory socket,
 * and that character has drumsticks in a hand. The drum's own socket handler covers the drum
 * arriving second, and PlayMusic is the way in for sticks that arrive second. While a character is
 * followed, its visibility events mute and restore the sound, and Follow must be given an empty
 * reference to end that.
 */
#include "extensions/music_and_media/instrument.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* AccessoryTag = "Default\\CharAccessory";

// The character whose body holds the socket directly: the socket's parent's parent.
Ref<MWECharacterController> BodyOf(const MWSocket& socket) {
    // Climbs exactly two levels. A socket with fewer ancestors, or one nested elsewhere, such as
    // in a bag, gives null, and the drum stays quiet.
    Engine::Transform* p = socket.GetTransform().Parent();
    p = p ? p->Parent() : nullptr;
    return p ? p->Owner().Get<MWECharacterController>() : nullptr;
}

Ref<Engine::ParticleSystem> NotesOf(const Core::MWBehaviour& drum) {
    return drum.GetInChildren<Engine::ParticleSystem>(true);
}
bool HoldsSticks(const MWECharacterController& c) {
    for (const Ref<MWSocket>& hand : {c.socketData.leftHand, c.socketData.rightHand})
        if (hand && hand->GetInChildren<MWEDrumSticks>(true))
            return true;
    return false;
}
} // namespace

void MWEDrum::WhenStarted() {
    if (loopSound) {
        ac = BorrowSound(*this, loopSound, {.at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetLockZToCamera(true);
            // The loop starts here but at volume 0; Sound later changes just the volume, so
            // turning the drum on does not restart the music.
            ac->SetVolume(0);
            ac->Play();
        }
    }
    // A drum that starts on its wearer follows that character but is not turned up here; a later
    // visible event or PlayMusic does that.
    if (const Ref<MWECharacterController> c = GetInParent<MWECharacterController>(true); c && MWEDrum::WornBy(*c))
        Follow(c);
}

void MWEDrum::WhenDestroyed() {
    // Mutes the borrowed controller, so the loop is not left audible once its drum is gone.
    Sound(false);
}

bool MWEDrum::WornBy(const MWECharacterController& c) {
    const Ref<MWSocket> a = c.socketData.accesory;
    return a && a->GetInChildren<MWEDrum>(true);
}

float MWEDrum::Volume() const {
    return ac ? ac->Volume() : 0;
}

void MWEDrum::Sound(bool on) {
    if (ac)
        ac->SetVolume(on ? 1.f : 0.f);
    if (const Ref<Engine::ParticleSystem> notes = NotesOf(*this)) {
        if (on)
            notes->Play();
        else
            notes->Stop();
    }
    isPlaying = on;
}

// Follows one character's visibility at a time, each handler added once.
void MWEDrum::Follow(Ref<MWECharacterController> who) {
    // The old handlers come off first, so following the same character twice still leaves one of
    // each, and an empty reference simply ends the following.
    if (tempChar) {
        tempChar->OnBecameVisible.Remove<&MWEDrum::HandleVisible>(this);
        tempChar->OnBecameInvisible.Remove<&MWEDrum::HandleInvisible>(this);
        tempChar->onManualAddToMenu.Remove<&MWEDrum::HandleInvisible>(this);
    }
    tempChar = who;
    if (!tempChar)
        return;
    tempChar->OnBecameVisible.Add<&MWEDrum::HandleVisible>(this);
    tempChar->OnBecameInvisible.Add<&MWEDrum::HandleInvisible>(this);
    tempChar->onManualAddToMenu.Add<&MWEDrum::HandleInvisible>(this);
}

void MWEDrum::PlayMusic() {
    // Play comes before the volume is raised, so there is a running loop to hear even if the
    // source had stopped.
    if (ac)
        ac->Play();
    Sound(true);
    Follow(GetInParent<MWECharacterController>(true));
}

void MWEDrum::StopMusic() {
    Sound(false);
    Follow({});
}

void MWEDrum::Silence() {
    Sound(false);
    Follow({});
}

void MWEDrum::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != AccessoryTag)
        return;
    const Ref<MWECharacterController> c = BodyOf(*socket);
    // With no sticks in hand the drum stays silent and follows nobody; the sticks call PlayMusic
    // when they arrive.
    if (!c || !HoldsSticks(*c))
        return;
    Sound(true);
    Follow(c);
}

void MWEDrum::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && socket->GetInParent<MWECharacterController>(true))
        Silence();
}

void MWEDrum::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Silence();
}

void MWEDrum::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // Let go outside a character, the drum is silenced; on a character, the socket handlers
    // decide.
    if (!GetInParent<MWECharacterController>(true))
        Silence();
}

void MWEDrum::HandleVisible() {
    // Both conditions are tested again, since the drum or the sticks may have gone while the
    // character was out of view.
    if (tempChar && MWEDrum::WornBy(*tempChar) && HoldsSticks(*tempChar))
        Sound(true);
}

void MWEDrum::HandleInvisible() {
    // Mutes without unfollowing, so HandleVisible can bring the sound back.
    Sound(false);
}

// A load may leave the silent loop's source switched off: a started drum starts it again, still silent.
void MWEDrum::WhenLoaded() {
    if (!HasStarted() || !ac)
        return;
    const Ref<Engine::AudioSource> source = ac->Source();
    if (source && !source->Enabled()) {
        source->SetEnabled(true);
        ac->Play();
    }
    // A drum that was playing keeps its volume; otherwise it is forced back to 0, as the loop may
    // just have been started again.
    if (!isPlaying)
        ac->SetVolume(0);
}

MW_COMPONENT(MWEDrum, Core::MWInteractive, loopSound, isPlaying);

} // namespace Mirrowen::Extensions
