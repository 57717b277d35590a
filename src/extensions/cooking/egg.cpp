/*
 * Drives the egg with four routine slots: frying leads to burning and burning to burningAway,
 * while fading is the separate end of a broken egg. Landing in a matching socket cracks the egg
 * and starts the chain if a stove found above that socket is on; otherwise it waits for a call to
 * StartCooking. HandleDestroy, hooked to the draggable's destroy event, undoes what these paths
 * changed so that the same object can be used again.
 */
#include "extensions/cooking/egg.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/cooking/cooking_sound.hpp"
#include "extensions/cooking/frying_pan.hpp"
#include "extensions/cooking/stove.hpp"

namespace Mirrowen::Extensions {

void MWEEgg::WhenCreated() {
    // The raw picture has to be remembered here, before cracking, breaking or eating replaces it;
    // HandleDestroy puts it back.
    if (Ref<Engine::SpriteRenderer> picture = Picture())
        whole = picture->GetSprite();
    if (Ref<Core::MWDraggableObject> d = GetObject<Core::MWDraggableObject>())
        d->OnDestroyEvent.Add<&MWEEgg::HandleDestroy>(this);
}

void MWEEgg::WhenStarted() {
    burningEggSoundAc = CookingLoop(*this, burningEggSound);
}

Ref<Engine::SpriteRenderer> MWEEgg::Picture() const {
    return GetInChildren<Engine::SpriteRenderer>(true);
}

void MWEEgg::SetAlpha(float alpha) {
    if (Ref<Engine::SpriteRenderer> picture = Picture()) {
        Engine::Color c = picture->GetColor();
        c.a = alpha;
        picture->SetColor(c);
    }
}

void MWEEgg::SetPanCollider(bool on) {
    if (Ref<MWEFryingPan> pan = GetInParent<MWEFryingPan>(true))
        pan->SetCollider(on);
}

void MWEEgg::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    onUpY = WorldPositionY();
}

void MWEEgg::OnGroundDroped(Ref<MWBehaviour>, const Engine::Collision2D&) {
    // The fall is measured from the height at release: let go at y 5 and landing at 1.5 is 3.5,
    // which breaks it, while a fall of exactly 3 does not.
    if (onUpY - WorldPositionY() <= BreakHeight)
        return;
    if (Ref<Engine::SpriteRenderer> picture = Picture())
        picture->SetSprite(broken);
    SetCollider(false);
    fading.Restart(this, YFadeOut());
}

// The tag check keeps the egg from cracking in other sockets. A cracked egg loses its colliders
// and stays at alpha 0.6 until frying raises it.
void MWEEgg::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket || socket->socketTag.name != sock.socketTag.name)
        return;
    if (Ref<Engine::SpriteRenderer> picture = Picture())
        picture->SetSprite(done);
    SetAlpha(0.6f);
    SetColliders(false);
    if (Ref<MWEStove> stove = socket->GetInParent<MWEStove>(true); stove && stove->isOn)
        StartCooking(false);
}

// Each call starts the full FryTime again, because YFry takes a new start time; the seconds of an
// interrupted fry are not kept.
void MWEEgg::StartCooking(bool) {
    frying.Restart(this, YFry());
    if (burningEggSoundAc)
        burningEggSoundAc->Play();
}

// Leaves burningAway alone, and also isCooked and the alpha reached so far, so an egg taken off
// the heat keeps its look.
void MWEEgg::StopAllCooking() {
    frying.Stop();
    burning.Stop();
    if (fire)
        fire->Stop();
    if (burningEggSoundAc)
        burningEggSoundAc->Stop();
}

Engine::Routine MWEEgg::YFry() {
    const float start = Engine::Time();
    while (Engine::Time() - start < FryTime) {
        // Runs from 0.7 to 1 over FryTime: 1.5 s in, half of 0.3 is added and the alpha is 0.85.
        SetAlpha(0.7f + 0.3f * std::clamp((Engine::Time() - start) / FryTime, 0.f, 1.f));
        co_await Engine::NextFrame();
    }
    SetAlpha(1);
    isCooked = true;
    burning.Restart(this, YBurn());
}

Engine::Routine MWEEgg::YBurn() {
    co_await Engine::Seconds(BurnDelay);
    if (fire)
        fire->Play();
    // Once burnt, the egg goes on to its pool whatever the hob does: the pan must not stay untouchable.
    burningAway.Restart(this, YBurnAway());
}

Engine::Routine MWEEgg::YBurnAway() {
    // The pan cannot be touched while the burnt egg disappears, and the collider comes back before
    // the egg is destroyed, while the pan can still be found as its parent.
    SetPanCollider(false);
    if (Ref<Engine::SpriteRenderer> picture = Picture())
        picture->SetEnabled(false);
    if (fire)
        fire->Stop();
    if (burningEggSoundAc)
        burningEggSoundAc->Stop();
    co_await Engine::Seconds(BurnAwayTime);
    SetPanCollider(true);
    // Through the draggable, so that its pool, and whoever counts it, hear of it once.
    if (Ref<Core::MWDraggableObject> d = GetObject<Core::MWDraggableObject>())
        d->DestroyMe();
    else
        DestroyMe();
}

Engine::Routine MWEEgg::YFadeOut() {
    const float start = Engine::Time();
    while (Engine::Time() - start < 3) {
        // The clamp holds the egg opaque for the first 2 s and fades it over the last: at 2.5 s
        // the alpha is 0.5.
        SetAlpha(std::clamp(3 - (Engine::Time() - start), 0.f, 1.f));
        co_await Engine::NextFrame();
    }
    // A broken egg is put out of play where it lies, not given back.
    Owner().SetActive(false);
}

// Counts down through eatingState. With three pictures and currState at 2, three calls show
// entries 2, 1 and 0, and the fourth finds -1 and puts the egg away.
void MWEEgg::ChangeState() {
    if (currState < 0) {
        Owner().SetActive(false);
        return;
    }
    if (currState < static_cast<int>(eatingState.size()))
        if (Ref<Engine::SpriteRenderer> picture = Picture())
            picture->SetSprite(eatingState[static_cast<std::size_t>(currState)]);
    --currState;
}

// Back in its pool, it is a whole raw egg again, seen and touchable.
void MWEEgg::HandleDestroy() {
    StopAllCooking();
    burningAway.Stop();
    fading.Stop();
    if (Ref<Engine::SpriteRenderer> picture = Picture()) {
        picture->SetEnabled(true);
        picture->SetSprite(whole);
    }
    SetAlpha(1);
    SetColliders(true);
    isCooked = false;
    currState = static_cast<int>(eatingState.size()) - 1;
}

MW_REGISTER(MWEEgg, Core::MWInteractive) {
    using E = MWEEgg;
    MW_FIELDS(E, burningEggSound, broken, done, fire, eatingState, currState, isCooked, sock, onUpY)
    type.Operation<&E::StopAllCooking>("StopAllCooking");
    type.Operation<&E::ChangeState>("ChangeState");
}

} // namespace Mirrowen::Extensions
