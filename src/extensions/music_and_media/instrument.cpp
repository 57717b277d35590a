#include "extensions/music_and_media/instrument.hpp"

#include <cmath>
#include <numbers>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_sound_manager.hpp"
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

// The character whose body holds the socket directly: the socket's parent's parent.
Ref<MWECharacterController> BodyOf(const MWSocket& socket) {
    Engine::Transform* p = socket.GetTransform().Parent();
    p = p ? p->Parent() : nullptr;
    return p ? p->Owner().Get<MWECharacterController>() : nullptr;
}

void SwitchHand(const Ref<MWSocket>& hand, bool enable) {
    if (!hand)
        return;
    if (!enable)
        hand->DiscardAll();
    if (const Ref<Engine::Collider2D> c = hand->Get<Engine::Collider2D>())
        c->SetEnabled(enable);
}
} // namespace

// --- Instrument.

void MWEInstrument::WhenCreated() {
    MWInteractive::WhenCreated();
    if (loopSound)
        if (Core::MWSoundManager* sound = Core::MWSoundManager::Instance.Get()) {
            ac = sound->AllocForCustomUse(loopSound, true, true, &GetTransform());
            if (ac) {
                ac->SetLoop(true);
                ac->SetLockZToCamera(true);
                ac->SetVolume(volume);
            }
        }
    psInst = GetInChildren<MWEInstantiateParticleSystem>(true);
}

void MWEInstrument::WhenEnabled() {
    if (character)
        PlayEffects();
}

void MWEInstrument::WhenStarted() {
    Core::MWSharingHooks::onBeforeSave.Add<&MWEInstrument::BeforeSave>(this);
    Core::MWSharingHooks::onAfterSave.Add<&MWEInstrument::AfterSave>(this);
    Engine::Transform* parent = GetTransform().Parent();
    const Ref<MWSocket> socket = parent ? parent->Owner().Get<MWSocket>() : nullptr;
    if (!socket || (!IsHand(*socket) && socket->socketTag.name != AccessoryTag))
        return;
    HolderFrom(*this);
    if (!character || character->Get<MWSocket>())
        return;
    Listen(true);
    // Started in a hand, as after a restart: it plays when its character is in view, as a fresh pick-up would.
    if (character->IsInMenu())
        HandleInvisible(character);
    else
        PlayEffects();
    Hands(false);
}

void MWEInstrument::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    Core::MWSharingHooks::onBeforeSave.Remove<&MWEInstrument::BeforeSave>(this);
    Core::MWSharingHooks::onAfterSave.Remove<&MWEInstrument::AfterSave>(this);
    Listen(false);
}

// A holder counts only when nothing else holds the instrument on the way up to it: in a bag it is not played.
void MWEInstrument::HolderFrom(Engine::Component& from) {
    character = from.GetInParent<MWECharacterController>(true);
    if (character && Core::MWUtilities::CountComponentsParents<MWSocket>(this, character.Get()) != 1)
        character = {};
}

void MWEInstrument::Listen(bool on) {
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
    character = {};
}

void MWEInstrument::PlayEffects() {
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

void MWEInstrument::HandleVisible(Ref<MWBehaviour>) {
    PlayEffects();
}

void MWEInstrument::HandleInvisible(Ref<MWBehaviour>) {
    pause();
    Particles(false);
    isPlaying = false;
}

void MWEInstrument::BeforeSave() {
    if (ac)
        ac->SetVolume(0);
}

// Back to the instrument's own loudness, not to full.
void MWEInstrument::AfterSave() {
    if (ac)
        ac->SetVolume(volume);
}

// --- Drum.

namespace {
Ref<Engine::ParticleSystem> NotesOf(const Core::MWBehaviour& drum) {
    return drum.GetInChildren<Engine::ParticleSystem>(true);
}
bool HoldsDrum(const MWECharacterController& c) {
    const Ref<MWSocket> a = c.socketData.accesory;
    return a && a->GetInChildren<MWEDrum>(true);
}
bool HoldsSticks(const MWECharacterController& c) {
    for (const Ref<MWSocket>& hand : {c.socketData.leftHand, c.socketData.rightHand})
        if (hand && hand->GetInChildren<MWEDrumSticks>(true))
            return true;
    return false;
}
} // namespace

void MWEDrum::WhenStarted() {
    if (loopSound)
        if (Core::MWSoundManager* sound = Core::MWSoundManager::Instance.Get()) {
            ac = sound->AllocForCustomUse(loopSound, false, true, &GetTransform());
            if (ac) {
                ac->SetLoop(true);
                ac->SetLockZToCamera(true);
                ac->SetVolume(0);
                ac->Play();
            }
        }
    Core::MWSharingHooks::onAfterLoad.Add<&MWEDrum::HandleAfterLoad>(this);
    if (const Ref<MWECharacterController> c = GetInParent<MWECharacterController>(true); c && HoldsDrum(*c))
        Follow(c);
}

void MWEDrum::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    Core::MWSharingHooks::onAfterLoad.Remove<&MWEDrum::HandleAfterLoad>(this);
    Sound(false);
    if (isPlaying)
        StopMusic();
    Follow({});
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
    if (!GetInParent<MWECharacterController>(true))
        Silence();
}

void MWEDrum::HandleVisible(Ref<MWBehaviour>) {
    if (tempChar && HoldsDrum(*tempChar) && HoldsSticks(*tempChar))
        Sound(true);
}

void MWEDrum::HandleInvisible(Ref<MWBehaviour>) {
    Sound(false);
}

// A load may leave the silent loop's source switched off: it is started again, still silent.
void MWEDrum::HandleAfterLoad() {
    if (!ac)
        return;
    const Ref<Engine::AudioSource> source = ac->Source();
    if (source && !source->Enabled()) {
        source->SetEnabled(true);
        ac->Play();
    }
    if (!isPlaying)
        ac->SetVolume(0);
}

// --- Sticks.

void MWEDrumSticks::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || !IsHand(*socket))
        return;
    const Ref<MWECharacterController> c = BodyOf(*socket);
    if (!c || !HoldsDrum(*c))
        return;
    if (const Ref<MWEDrum> drum = c->GetInChildren<MWEDrum>(true))
        drum->PlayMusic();
}

void MWEDrumSticks::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    const Ref<MWECharacterController> c = socket ? socket->GetInParent<MWECharacterController>(true) : nullptr;
    if (!c)
        return;
    const Ref<MWEDrum> drum = c->GetInChildren<MWEDrum>(true);
    // Counted while these sticks are still in the hand: the last pair stops the drum.
    if (drum && c->Owner().GetAllInChildren<MWEDrumSticks>(true).size() == 1)
        drum->StopMusic();
}

// --- Flute.

void MWEFlute::WhenStarted() {
    if (const Ref<MWECharacterController> c = GetInParent<MWECharacterController>(true))
        aiming.Restart(this, Aim(c, GetInParent<MWSocket>(true)));
}

void MWEFlute::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (const Ref<MWECharacterController> c = GetInParent<MWECharacterController>(true))
        aiming.Restart(this, Aim(c, socket));
}

void MWEFlute::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket>) {
    if (GetInParent<MWECharacterController>(true)) {
        aiming.Stop();
        Engine::StopAllRoutines(*this);
    }
}

Engine::Routine MWEFlute::Aim(Ref<MWECharacterController> who, Ref<MWSocket> socket) {
    while (who && socket && who->socketData.mouth) {
        const Vec2 mouth = who->socketData.mouth->WorldPosition(), hand = socket->WorldPosition();
        SetLocalRotation(std::atan2(mouth.x - hand.x, mouth.y - hand.y) * 180 / std::numbers::pi_v<float>);
        co_await Engine::NextFrame();
    }
}

MW_ENUM(MWEInstrument::DisableHands, None, Left, Right, Both);
MW_REGISTER(MWEInstrument, Core::MWInteractive) {
    using I = MWEInstrument;
    type.Fields<&I::loopSound, &I::isPlaying, &I::disableHands, &I::volume>("loopSound", "isPlaying", "disableHands",
                                                                            "volume");
}
MW_REGISTER(MWEDrum, Core::MWInteractive) {
    type.Fields<&MWEDrum::loopSound, &MWEDrum::isPlaying>("loopSound", "isPlaying");
}
MW_REGISTER(MWEDrumSticks, Core::MWInteractive) {}
MW_REGISTER(MWEFlute, Core::MWInteractive) {
    type.Fields<&MWEFlute::rightHand>("rightHand");
}

} // namespace Mirrowen::Extensions
