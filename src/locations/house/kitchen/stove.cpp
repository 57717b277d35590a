/*
 * Drives a burner's fire, teapots and pan from one switch. A tap, or an object landing on or
 * leaving the socket, sets isOn and goes through SetState to Switch, which stops what was running
 * and, when lit, starts the teapots and the cooking routine YCook afresh. receivedDraggables tells
 * Teapots what to act on, so an object must be listed while Switch runs. pan is the one whose
 * socket is heard, so that food added to it starts cooking too.
 */
#include "locations/house/kitchen/stove.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/food/food.hpp"
#include "extensions/liquids/bottle.hpp"

namespace Mirrowen::Locations {

namespace {
// Goes by the object's name, and case matters: "red_teapot" is one, "Teapot" is not.
bool IsTeapot(const MWDraggableObject& d) {
    return d.Owner().Name().find("teapot") != std::string::npos;
}
Ref<Core::MWAudioController> StoveController(MWBehaviour& host, const Ref<Engine::AudioClip>& clip, bool loop) {
    if (!clip)
        return {};
    auto c = Core::BorrowSound(host, clip, {.keep = true, .at = &host});
    if (c)
        c->SetLoop(loop);
    return c;
}
// Food without sprites counts as full size, so YCook does not wait for it forever. The limit of
// 0.99 allows for a scale that ends just short of 1.
bool FullSize(Extensions::MWEFoodItem& food) {
    auto d = food.DraggableObject();
    auto sprites = d ? d->Sprites() : Ref<Core::MWSprites>();
    return !sprites || sprites->GetTransform().LocalScale().x >= 0.99f;
}
} // namespace

void MWCHomeStove::WhenStarted() {
    if (auto clickable = Get<Core::MWClickableObject>())
        clickable->OnPointerDown.Add<&MWCHomeStove::HandleOnPointerDown>(this);
    stoveSocket = rStoveSocket;
    if (pan)
        ListenToPan(true);
    if (stoveSocket) {
        stoveSocket->OnReceivedObject.Add<&MWCHomeStove::HandleOnReceivedObject>(this);
        stoveSocket->OnRemovedObject.Add<&MWCHomeStove::HandleOnRemovedObject>(this);
    }
    teapotAudioController = StoveController(*this, teapotWhistleSound, true);
    panCookingAudioController = StoveController(*this, panCookingSound, false);
    // What stands on the burners from the start counts as put there. A stove saved lit comes back lit: its fire,
    // a teapot's steam and whistle, a pan's sizzle, all but the click of switching on.
    if (stoveSocket) {
        Engine::Transform& burners = stoveSocket->GetTransform();
        // Looks at direct children of the socket only. A pan already set is kept; otherwise the
        // first child that is one is taken and listened to.
        for (int i = 0; i < burners.ChildCount(); ++i)
            if (auto d = burners.Child(i)->Owner().Get<MWDraggableObject>();
                d && std::find(receivedDraggables.begin(), receivedDraggables.end(), d) == receivedDraggables.end()) {
                receivedDraggables.push_back(d);
                if (!pan && d->Get<MWCHomeStovePan>()) {
                    pan = d->Get<MWCHomeStovePan>();
                    ListenToPan(true);
                }
            }
    }
    if (isOn)
        Switch(true, false);
}

// Acts on the current pan, so it has to be called with false before pan is replaced; the old pan's
// socket would otherwise keep calling this stove.
void MWCHomeStove::ListenToPan(bool listen) {
    if (!pan || !pan->socket)
        return;
    pan->socket->OnReceivedObject.Remove<&MWCHomeStove::PanSocket_OnReceivedObject>(this);
    pan->socket->OnRemovedObject.Remove<&MWCHomeStove::PanSocket_OnRemovedObject>(this);
    if (!listen)
        return;
    pan->socket->OnReceivedObject.Add<&MWCHomeStove::PanSocket_OnReceivedObject>(this);
    pan->socket->OnRemovedObject.Add<&MWCHomeStove::PanSocket_OnRemovedObject>(this);
}

void MWCHomeStove::HandleOnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    SetState(isOn);
}

// Leaves isOn alone: callers set it themselves.
void MWCHomeStove::SetState(bool on) {
    Switch(on, true);
}

void MWCHomeStove::Switch(bool on, bool click) {
    if (onState)
        onState->SetActive(on);
    if (on && click)
        Core::PlayOnce(*this, turnOnSound, {.at = this});
    // Also done when switching on, so that a stove already lit starts over: steam and whistle
    // begin again, and the old YCook is stopped instead of running beside the new one.
    Teapots(false);
    StopAllRoutines();
    if (on) {
        Teapots(true);
        Engine::StartRoutine(*this, YCook());
    }
}

void MWCHomeStove::Teapots(bool on) {
    for (auto& d : receivedDraggables) {
        if (!d || !IsTeapot(*d))
            continue;
        if (auto steam = d->GetInChildren<Engine::ParticleSystem>(true)) {
            if (on)
                steam->Play();
            else
                steam->Stop();
        }
        // The teapots share this one controller, so they whistle with a single sound.
        if (teapotAudioController) {
            if (on)
                teapotAudioController->Play(0.2f);
            else
                teapotAudioController->Stop();
        }
    }
}

void MWCHomeStove::HandleOnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    // Listed before SetState, so that a teapot just set down steams and whistles at once. Landing
    // lights the stove without a tap.
    if (std::find(receivedDraggables.begin(), receivedDraggables.end(), object) == receivedDraggables.end())
        receivedDraggables.push_back(object);
    ListenToPan(false);
    pan = object ? object->Get<MWCHomeStovePan>() : Ref<MWCHomeStovePan>();
    ListenToPan(true);
    isOn = true;
    SetState(true);
}

void MWCHomeStove::HandleOnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (pan && object && pan == object->Get<MWCHomeStovePan>()) {
        ListenToPan(false);
        StopPanCookingSound();
        pan = {};
    } else if (receivedDraggables.size() <= 1) {
        StopPanCookingSound();
    }
    // Off while the object is still listed, so that a teapot taken away stops steaming and whistling.
    isOn = false;
    SetState(false);
    std::erase(receivedDraggables, object);
    StopAllRoutines();
}

void MWCHomeStove::PanSocket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    // Started beside a YCook already under way, not in its place: that one gathered its foods
    // before this object arrived and would pass it over.
    Engine::StartRoutine(*this, YCook());
}

void MWCHomeStove::PanSocket_OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    if (pan && pan->socket && pan->socket->Count() == 0)
        StopPanCookingSound();
}

void MWCHomeStove::PlayPanCookingSound() {
    if (!panCookingAudioController)
        return;
    // Stopped first so that a sizzle still playing starts over and fades in again.
    panCookingAudioController->Stop();
    panCookingAudioController->Play();
    panCookingAudioController->FadeIn(1);
}

void MWCHomeStove::StopPanCookingSound() {
    if (panCookingAudioController && panCookingAudioController->IsPlaying())
        panCookingAudioController->FadeOut(1.5f);
}

Engine::Routine MWCHomeStove::YCook() {
    if (!stoveSocket)
        co_return;
    // The foods are gathered before the wait, so the routine works on what was there when it
    // began. A food may be gone by its turn, hence the tests below.
    auto foods = stoveSocket->Owner().GetAllInChildren<Extensions::MWEFoodItem>(true);
    if (!foods.empty())
        PlayPanCookingSound();
    co_await Engine::Seconds(cookDelay);
    for (auto& food : foods) {
        // A food still sliding into the pan is cooked once it has arrived at its full size.
        while (food && !FullSize(*food))
            co_await Engine::NextFrame();
        if (food)
            food->CookFood(true);
    }
    // With a cookDelay of 2, food at full size is cooked at 2 s and the sizzle begins to fade at
    // 4.5 s. Foods are taken in turn, so one still growing holds back those after it and the fade.
    co_await Engine::Seconds(2.5f);
    StopPanCookingSound();
}

MW_COMPONENT(MWCHomeStovePan, MWBehaviour, socket);

// receivedDraggables is not registered; WhenStarted fills it again from the burners' children.
MW_COMPONENT(MWCHomeStove, MWBehaviour, cookDelay, rStoveSocket, onState, turnOnSound, teapotWhistleSound,
             panCookingSound, isOn, pan);

} // namespace Mirrowen::Locations
