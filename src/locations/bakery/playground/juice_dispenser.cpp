/*
 * Pours juice from a tank into the cup in the socket. A button tap sets pouring to the button's
 * index and starts the Fill routine, which lowers the tank and fills the cup step by step. The
 * value -1 means that nothing is being poured, and Fill ends when it sees it. Taking the cup away
 * stops the pour and may start Refill, which a new cup interrupts.
 */
#include "locations/bakery/playground/juice_dispenser.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/liquid_container.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr float FillWait = 0.1f;
constexpr float RefillStep = 0.1f;
constexpr float RefillWait = 0.2f;
constexpr float RefillUntil = 0.96f;

Ref<MWAudioController> TapSound(const MWBehaviour& host, Ref<Engine::AudioClip> clip) {
    Ref<MWAudioController> controller = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (controller) {
        controller->SetIs3D(true);
        controller->SetLockZToCamera(true);
    }
    return controller;
}

} // namespace

void MWCBakeryJuiceDispenserWithLevel::WhenStarted() {
    for (const WaterButton& b : buttons)
        if (b.button)
            b.button->OnPointerDown.Add<&MWCBakeryJuiceDispenserWithLevel::ButtonTapped>(this);
    if (socket) {
        socket->OnReceivedObject.Add<&MWCBakeryJuiceDispenserWithLevel::Received>(this);
        socket->OnRemovedObject.Add<&MWCBakeryJuiceDispenserWithLevel::Removed>(this);
        // A cup already standing in the socket at the start is taken up too, since no received
        // event is awaited for it here.
        if (Ref<MWDraggableObject> held = socket->FirstChild())
            item = held->Get<Extensions::MWELiquidItem>();
    }
    // When particleInstantiate is set, its particle system replaces the one in the particle field.
    if (particleInstantiate)
        particle = particleInstantiate->ParticleSystem();
    if (onSound)
        onSoundController = TapSound(*this, onSound);
    if (loopSound) {
        loopSoundController = TapSound(*this, loopSound);
        if (loopSoundController)
            loopSoundController->SetLoop(true);
    }
}

// The tank's level is the height scale of its juice. With no juice object it reads as 1, so
// Refill's loop ends at once.
float MWCBakeryJuiceDispenserWithLevel::TankLevel() const {
    return juiceLevel ? juiceLevel->GetTransform().LocalScale().y : 1.f;
}

void MWCBakeryJuiceDispenserWithLevel::SetTankLevel(float level) {
    if (!juiceLevel)
        return;
    Engine::Transform& t = juiceLevel->GetTransform();
    const Vec3 s = t.LocalScale();
    t.SetLocalScale({s.x, level, s.z});
}

Ref<Engine::ParticleSystem> MWCBakeryJuiceDispenserWithLevel::Stream() {
    if (particle)
        return particle;
    return GetInChildren<Engine::ParticleSystem>(true);
}

// Resets pouring, so a caller that needs the old index must read it first, as ButtonTapped does.
void MWCBakeryJuiceDispenserWithLevel::StopFill() {
    if (loopSound && loopSoundController)
        loopSoundController->Stop();
    fill.Stop();
    pouring = -1;
}

void MWCBakeryJuiceDispenserWithLevel::StopStream() {
    if (particle) {
        particle->Pause();
        particle->Clear();
    }
}

void MWCBakeryJuiceDispenserWithLevel::OffSound() {
    PlayOnce(*this, offSound);
}

void MWCBakeryJuiceDispenserWithLevel::OnSound() {
    if (loopSound && loopSoundController)
        loopSoundController->Play();
    if (onSoundController && !onSoundController->IsPlaying() && socket && socket->Count() > 0)
        onSoundController->Play();
}

void MWCBakeryJuiceDispenserWithLevel::ButtonTapped(Ref<MWBehaviour> sender) {
    int index = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].button && buttons[i].button.Get() == sender.Get()) {
            index = static_cast<int>(i);
            break;
        }
    isPlaying = !isPlaying;
    if (item && item->IsFilled()) {
        StopFill();
        StopStream();
        return;
    }
    // Kept to tell a second tap on the same button, which ends the pour, from a change of colour:
    // with 1 pouring and a cup not yet full, tapping 1 stops and tapping 2 goes on to pour 2.
    const int was = pouring;
    StopFill();
    StopStream();
    OffSound();
    if (index == was || !item || index < 0)
        return;
    OnSound();
    if (particle)
        particle->Play();
    // Has to be set before Fill starts, since Fill gives up on a negative value.
    pouring = index;
    fill.Restart(this, Fill(item, buttons[static_cast<std::size_t>(index)].color));
}

Routine MWCBakeryJuiceDispenserWithLevel::Fill(Ref<Extensions::MWELiquidItem> cup, Color colour) {
    for (;;) {
        if (pouring < 0) {
            co_await NextFrame();
            co_return;
        }
        if (!cup)
            co_return;
        // A full cup leaves the loop for the clean-up below it; the other two exits return without
        // it.
        if (cup->IsFilled())
            break;
        // An empty tank stays empty: its level is never drawn upside down.
        SetTankLevel(std::max(0.f, TankLevel() - TankStep));
        cup->Fill(FillStep, colour);
        co_await Seconds(FillWait);
    }
    pouring = -1;
    StopStream();
    OffSound();
    if (loopSoundController)
        loopSoundController->Stop();
}

void MWCBakeryJuiceDispenserWithLevel::Received(Ref<MWDraggableObject> object) {
    // Stops a refill halfway; the tank keeps the level it has reached.
    refill.Stop();
    item = object->Get<Extensions::MWELiquidItem>();
    if (item && isPlaying && !buttons.empty() && buttons.front().button) {
        MWClickableObject& first = *buttons.front().button;
        const Vec3 at = first.GetTransform().Position();
        first.PointerDown({at.x, at.y});
        StopFill();
        StopStream();
    }
    if (item && !buttons.empty())
        if (Ref<Engine::ParticleSystem> stream = Stream(); stream && stream->IsPlaying() && !stream->IsPaused())
            fill.Restart(this, Fill(item, buttons.front().color));
}

void MWCBakeryJuiceDispenserWithLevel::Removed() {
    item = nullptr;
    pouring = -1;
    StopStream();
    StopFill();
    // Above RefillBelow the tank is left as it is for the next cup.
    if (TankLevel() <= RefillBelow)
        refill.Restart(this, Refill());
    fill.Stop();
}

// Adds 0.1 every 0.2 seconds until the level is at least 0.96, then sets the scale to exactly 1.
// From 0.25 the level climbs to 0.95, still below the limit, and then to 1.05, which the last line
// brings back to 1.
Routine MWCBakeryJuiceDispenserWithLevel::Refill() {
    while (TankLevel() < RefillUntil) {
        SetTankLevel(TankLevel() + RefillStep);
        co_await Seconds(RefillWait);
    }
    if (juiceLevel)
        juiceLevel->GetTransform().SetLocalScale({1, 1, 1});
}

MW_STRUCT(MWCBakeryJuiceDispenserWithLevel::WaterButton, button, color);
MW_COMPONENT(MWCBakeryJuiceDispenserWithLevel, MWBehaviour, buttons, particle, socket, juiceLevel, onSound, offSound,
             loopSound, particleInstantiate, isPlaying);

} // namespace Mirrowen::Locations
