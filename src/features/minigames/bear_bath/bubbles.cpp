/*
 * Moves bottles between sockets and runs the machine while a bottle is in it. Releasing a bottle
 * hands it to a socket; the machine's own socket then reports the arrival to Bubblemaker, which
 * turns the wheel, plays the looping sound and tells the bottle to blow and pay. Two timers of
 * equal length end the blowing, one held by the bottle and one by the machine. The isSpining flag
 * is shared: the machine raises it and either side may clear it. The power-up only fills a bottle
 * template with the scene's references and makes a copy.
 */
#include "features/minigames/bear_bath/bubbles.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "features/minigames/bear_bath/wobble.hpp"
#include "features/minigames/minigame_controller.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BubbleBottle, MWInteractive, defaultSocket, acceptedSocket, particle, rewardAmount, bubblemaker);
MW_COMPONENT(Bubblemaker, Engine::Behaviour, socket, soundController, wheel, isSpining);
MW_COMPONENT(Powerup_RainbowBottle, MinigamePowerups, _defaultSocket, _acceptedSocket, particleSystem, bubblemaker);

// Other sockets are ignored, so passing over one later does not undo the choice; only OnPointerUp
// clears it.
void BubbleBottle::OnOverSocketEnter(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket == acceptedSocket)
        currentSocket = socket;
}

void BubbleBottle::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (auto wobble = Owner().Get<Bounce>())
        wobble->pressed = true;
    auto draggable = GetObject<MWDraggableObject>();
    if (!draggable)
        return;
    // The old subscription goes before the move, so the bottle listens to one socket at most.
    if (listened_)
        listened_->OnDiscardObject.Remove<&BubbleBottle::Discarded>(this);
    // Read before currentSocket is cleared: the next release must pass over the accepted socket
    // again to count.
    const bool intoTheMachine = acceptedSocket && currentSocket == acceptedSocket;
    currentSocket = {};
    if (intoTheMachine)
        acceptedSocket->Receive(*draggable);
    else if (defaultSocket)
        defaultSocket->Receive(*draggable);
    listened_ = {};
    // The nearest socket among the parents is the one listened to. With none above, listened_
    // stays empty and no discard is heard.
    for (Engine::Transform* t = draggable->GetTransform().Parent(); t; t = t->Parent())
        if (auto socket = t->Owner().Get<MWSocket>()) {
            listened_ = socket;
            socket->OnDiscardObject.Add<&BubbleBottle::Discarded>(this);
            break;
        }
}

// Unsubscribing first means one discard is answered once; listening begins again at the next
// OnPointerUp.
void BubbleBottle::Discarded() {
    if (listened_)
        listened_->OnDiscardObject.Remove<&BubbleBottle::Discarded>(this);
    listened_ = {};
    BackToPlace();
}

void BubbleBottle::BackToPlace() {
    if (auto draggable = GetObject<MWDraggableObject>(); draggable && defaultSocket)
        defaultSocket->Receive(*draggable);
}

void BubbleBottle::PlayParticleSystem() {
    if (particle)
        particle->Play();
    // The bottle's amount is a factor: 2 with a game reward of 5 adds 10, and 0 pays nothing.
    if (rewardAmount != 0)
        if (MinigameController* game = MinigameController::Running())
            game->AddReward(rewardAmount * game->rewardAmount);
    // A restart gets its full time: started at second 0 and again at 6, the bottle stops at 16,
    // not at 10.
    stop_.Cancel();
    stop_ = After(*this, BlowSeconds, &BubbleBottle::StopParticleSystem);
}

// Reached from the timer and from Bubblemaker::Removed, so it cancels any stop still pending.
void BubbleBottle::StopParticleSystem() {
    stop_.Cancel();
    if (particle)
        particle->Stop();
    if (bubblemaker)
        bubblemaker->isSpining = false;
}

void Bubblemaker::WhenStarted() {
    sound.Attach(this, soundController, {.loop = true});
    if (socket) {
        socket->OnReceivedObject.Add<&Bubblemaker::Received>(this);
        socket->OnRemovedObject.Add<&Bubblemaker::Removed>(this);
    }
}

// The flag must be up before the routine starts, or Spinning would end at its first test. A thing
// that is no bottle turns the wheel but starts no sound, reward or timer.
void Bubblemaker::Received(Ref<MWDraggableObject> thing) {
    isSpining = true;
    spinning.Restart(this, Spinning());
    if (!thing)
        return;
    if (auto bottle = thing->Owner().Get<BubbleBottle>()) {
        bubbleTarget = bottle;
        bottle->PlayParticleSystem();
        sound.Play();
        stopSound_.Cancel();
        stopSound_ = After(*this, BubbleBottle::BlowSeconds, [this] { sound.Stop(); });
    }
}

void Bubblemaker::Removed() {
    isSpining = false;
    sound.Stop();
    stopSound_.Cancel();
    if (bubbleTarget)
        bubbleTarget->StopParticleSystem();
}

// The flag is read only between sweeps, so a sweep under way is finished. Each is sixty whole
// turns and ends at the angle where the next begins. Without a wheel the loop must still wait a
// frame, or it would never hand back control.
Routine Bubblemaker::Spinning() {
    while (isSpining) {
        if (wheel) {
            Engine::Transform& turning = wheel->GetTransform();
            co_await OverAngle(1, 0, 360 * 60, [&](float a) { turning.SetLocalEulerAngles({0, 0, a}); });
        } else {
            co_await NextFrame();
        }
    }
}

void Powerup_RainbowBottle::WhenStarted() {
    bubbleBottle = Owner().Get<BubbleBottle>();
    MinigamePowerups::WhenStarted();
}

void Powerup_RainbowBottle::Activate() {
    // Every copy carries the scene's sockets and machine, which a template cannot hold.
    if (powerupTemplate)
        if (auto bottle = powerupTemplate->Get<BubbleBottle>()) {
            bottle->acceptedSocket = _acceptedSocket;
            bottle->defaultSocket = _defaultSocket;
            bottle->bubblemaker = bubblemaker;
            bottle->particle = particleSystem;
        }
    PlayOnce(*this, activateSound);
    // The count stops at zero: 3 becomes 2, and 0 stays 0.
    if (powerupCurrency)
        powerupCurrency->SetAmount(std::max(0, powerupCurrency->Amount() - 1));
    UpdateCounter();
    if (powerupBuyButton)
        powerupBuyButton->SetActive(false);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->DropAllObjects();
    if (powerupTemplate) {
        Engine::Transform* parent = socket ? &socket->GetTransform() : &GetTransform();
        Engine::SceneObject* made = Engine::SceneObject::Instantiate(*powerupTemplate, parent);
        made->SetActive(true);
        powerupObject = Ref<Engine::SceneObject>(made);
    }
    if (XButton)
        XButton->Owner().SetActive(true);
    if (MinigameController* game = MinigameController::Running())
        game->activePowerup = Ref<MinigamePowerups>(this);
    // Raised last, so listeners find the new bottle and the active power-up already in place.
    OnPowerUpActivated.Raise(PowerupName());
}

} // namespace Mirrowen::Features
