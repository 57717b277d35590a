/*
 * Runs the shop's tappable props and the sockets that react to what is put in or taken off. Each
 * prop subscribes to its events in `WhenStarted` and keeps its state in a small index or flag that
 * the handlers advance. The arrow sign and the television run an endless routine in a slot, which
 * a tap restarts or stops. The bins act before the socket has received the object, the shelf after
 * it has left. The two sparkle classes share `PlayAt` and `System` but react to taps differently.
 */
#include "locations/street/skate_shop/shop_props.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/wearables/wig.hpp"
#include "locations/street/shared/prop_controller.hpp"

namespace Mirrowen::Locations {

// --- The arrow sign.

void MWCStreetArrowLight::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStreetArrowLight::Tapped>(this);
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCStreetArrowLight::RoomChanged>(this);
}

// The light is shown or hidden along with the routine. `index` is not reset, so a sign switched on
// again carries on from the pose it had reached.
void MWCStreetArrowLight::Tapped() {
    turnOn = !turnOn;
    if (lightSprite)
        lightSprite->Owner().SetActive(turnOn);
    if (turnOn)
        BlinkCoroutine.Restart(this, BlinkLight());
    else
        BlinkCoroutine.Stop();
}

// After the last pose one round passes that merely resets `index`, so that pose lasts two waits.
// With three poses and a wait of 0.3 seconds, the light moves at 0, 0.3 and 0.6, and is back at
// the first pose at 1.2. An empty list just keeps waiting, because the wait stands outside both
// branches.
Routine MWCStreetArrowLight::BlinkLight() {
    for (;;) {
        if (index < static_cast<int>(poses.size())) {
            if (lightSprite)
                lightSprite->SetPosition(poses[index]);
            ++index;
        } else {
            index = 0;
        }
        co_await Seconds(waitTime);
    }
}

// Halts the movement alone: `turnOn`, `index` and the light's visibility keep their values, and
// the next tap continues from them.
void MWCStreetArrowLight::RoomChanged() {
    BlinkCoroutine.Stop();
}

// --- The traffic light.

void MWCStreetTrafficLight::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCStreetTrafficLight::Tapped>(this);
    if (lightSprite)
        sR = lightSprite->Owner().Get<Engine::SpriteRenderer>();
}

void MWCStreetTrafficLight::Tapped() {
    // Returns before `index` advances, so a prop without its light or renderer stays at the same
    // step.
    if (!lightSprite || !sR)
        return;
    const Vec3 p = lightSprite->Position();
    // `index` names the state the next tap will show. From 0, four taps give red, yellow, green
    // and dark, and the fifth gives red again. The light keeps its x and takes its height from the
    // matching position.
    switch (index) {
    case 0:
        sR->SetColor(redColor);
        lightSprite->SetPosition({p.x, redPos.y, 0});
        break;
    case 1:
        sR->SetColor(yellowColor);
        lightSprite->SetPosition({p.x, yellowPos.y, 0});
        break;
    case 2:
        sR->SetColor(greenColor);
        lightSprite->SetPosition({p.x, greenPos.y, 0});
        break;
    default:
        // Zero alpha makes the light invisible without moving it or switching its object off.
        sR->SetColor({1, 1, 1, 0});
        break;
    }
    index = index >= 3 ? 0 : index + 1;
}

// --- The television.

void MWCStreetSkateTV::WhenStarted() {
    index = 0;
    clickable->OnPointerDown.Add<&MWCStreetSkateTV::Tapped>(this);
}

void MWCStreetSkateTV::Tapped() {
    if (!isOn) {
        TvOnCoroutine.Restart(this, TvOn());
    } else {
        // A stopped routine cannot hide its picture itself, so it is done here. `index` still
        // points at that picture because `TvOn` advances it after hiding, and the next switch-on
        // resumes there.
        TvOnCoroutine.Stop();
        if (index < static_cast<int>(screens.size()) && screens[index])
            screens[index]->SetActive(false);
    }
    isOn = !isOn;
}

Routine MWCStreetSkateTV::TvOn() {
    for (;;) {
        // Must come before the remainder below, which would divide by zero for an empty list.
        if (screens.empty())
            co_return;
        // Brings an index beyond the list back into range: with three screens, 4 becomes 1.
        index %= static_cast<int>(screens.size());
        // Kept across the wait, so the object hidden afterwards is the one that was shown, even if
        // `index` or the list changes meanwhile. An empty entry leaves the screen blank for one
        // wait.
        Ref<Engine::SceneObject> shown = screens[index];
        if (shown)
            shown->SetActive(true);
        co_await Seconds(waitTime);
        if (shown)
            shown->SetActive(false);
        index = (index + 1) % static_cast<int>(screens.size());
    }
}

// --- The speakers.

void MWCStreetSpeakers::WhenStarted() {
    Engine::Transform& t = GetTransform();
    // Needs two children, one for each speaker's sound. With fewer, no controllers are borrowed
    // and `ac1` and `ac2` stay empty.
    if (sound && t.ChildCount() > 1) {
        ac1 = BorrowSound(*this, sound, {.keep = true, .at = t.Child(0)});
        ac2 = BorrowSound(*this, sound, {.keep = true, .at = t.Child(1)});
        for (const Ref<MWAudioController>& ac : {ac1, ac2})
            if (ac) {
                ac->SetIs3D(true);
                ac->SetLockZToCamera(true);
                ac->SetLoop(true);
            }
    }
    clickable->OnPointerDown.Add<&MWCStreetSpeakers::Tapped>(this);
    Play(true);
}

void MWCStreetSpeakers::Play(bool on) {
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& notes : insts)
        if (notes) {
            if (on)
                notes->Play();
            else
                notes->Stop();
        }
    for (const Ref<MWAudioController>& ac : {ac1, ac2})
        if (on)
            PlayController(ac);
        else
            StopController(ac);
}

void MWCStreetSpeakers::Tapped() {
    // `isOn` means silenced, so it is passed before it flips: the first tap calls `Play(false)`
    // and sets it to true, the second calls `Play(true)`.
    Play(isOn);
    isOn = !isOn;
}

// --- The bins and the shelf.

void MWCStreetDiscardDeliveryBox::WhenStarted() {
    socket->OnBeforeReceivedObject.Add<&MWCStreetDiscardDeliveryBox::Before>(this);
}

void MWCStreetDiscardDeliveryBox::Before(Ref<MWDraggableObject> draggable) {
    // The match is case-sensitive and may be anywhere in the name, so "Delivery_Box_3" is thrown
    // back but "delivery_box" is not.
    if (draggable->Owner().Name().find("Delivery_Box") != std::string::npos)
        socket->Discard(*draggable);
}

void MWCStreetDiscardWigs::WhenStarted() {
    socket->OnBeforeReceivedObject.Add<&MWCStreetDiscardWigs::Before>(this);
}

void MWCStreetDiscardWigs::Before(Ref<MWDraggableObject> draggable) {
    // Wigs are recognised by their component, so their names do not matter.
    if (draggable->Get<Extensions::MWEWig>())
        socket->Discard(*draggable);
}

void MWCStreetRecalculateZ::WhenStarted() {
    // Looked up by hand and optional: on an object without a socket this behaviour does nothing.
    socket = Get<MWSocket>();
    if (socket)
        socket->OnRemovedObject.Add<&MWCStreetRecalculateZ::Removed>(this);
}

void MWCStreetRecalculateZ::Removed(Ref<MWDraggableObject> draggable) {
    const Vec3 p = draggable->GetTransform().Position();
    draggable->GetTransform().SetPosition({p.x, p.y, newZ});
}

// --- The sparkles.

void MWCStreetParticlePlayOnPointer::WhenStarted() {
    inst = Get<Extensions::MWEInstantiateParticleSystem>();
    aud = KeepController(*this, sound, Loops());
    clickableObj->OnPointerDown.Add<&MWCStreetParticlePlayOnPointer::Tapped>(this);
}

Ref<Engine::ParticleSystem> MWCStreetParticlePlayOnPointer::System() {
    return inst ? inst->ParticleSystem() : Ref<Engine::ParticleSystem>();
}

// The system is moved before it plays, so the sparkles start at the finger. The sound is started
// even when there is no effect to show.
void MWCStreetParticlePlayOnPointer::PlayAt(Vec2 position) {
    Ref<Engine::ParticleSystem> system = System();
    if (system)
        system->GetTransform().SetPosition({position.x, position.y, 0});
    if (inst)
        inst->Play();
    PlayController(aud);
}

void MWCStreetParticlePlayOnPointer::Tapped(Vec2 position) {
    Ref<Engine::ParticleSystem> system = System();
    // A tap during a running burst is ignored, so the burst neither jumps to the new place nor
    // restarts.
    if (system && system->IsPlaying())
        return;
    PlayAt(position);
}

// Does not call the base version, which would subscribe `Tapped` as well and let one tap reach
// both handlers.
void MWCStreetParticlePlayAndStopOnPointer::WhenStarted() {
    inst = Get<Extensions::MWEInstantiateParticleSystem>();
    aud = KeepController(*this, sound, true);
    clickableObj->OnPointerDown.Add<&MWCStreetParticlePlayAndStopOnPointer::Toggled>(this);
}

void MWCStreetParticlePlayAndStopOnPointer::Toggled(Vec2 position) {
    if (isOn) {
        if (inst)
            inst->Stop();
        StopController(aud);
    } else if (Ref<Engine::ParticleSystem> system = System(); !system || !system->IsPlaying()) {
        PlayAt(position);
    }
    isOn = !isOn;
}

MW_COMPONENT(MWCStreetArrowLight, MWBehaviour, lightSprite, poses, waitTime, turnOn, index);
MW_COMPONENT(MWCStreetTrafficLight, MWBehaviour, lightSprite, redColor, yellowColor, greenColor, redPos, yellowPos,
             greenPos, index);
MW_COMPONENT(MWCStreetSkateTV, MWBehaviour, waitTime, screens, index, isOn);
MW_COMPONENT(MWCStreetSpeakers, MWBehaviour, sound, insts, isOn);
MW_COMPONENT(MWCStreetDiscardDeliveryBox, Engine::Behaviour);
MW_COMPONENT(MWCStreetDiscardWigs, Engine::Behaviour);
MW_COMPONENT(MWCStreetRecalculateZ, Engine::Behaviour, newZ);
MW_COMPONENT(MWCStreetParticlePlayOnPointer, MWBehaviour, sound);
MW_COMPONENT(MWCStreetParticlePlayAndStopOnPointer, MWCStreetParticlePlayOnPointer);

} // namespace Mirrowen::Locations
