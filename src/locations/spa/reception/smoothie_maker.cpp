/*
 * StartMixing checks that a blend can begin, holds the blender and notes whether the lid is on;
 * WorkingBlender then uses up the fruit, colours the jug and waits for the sound's length. The
 * splash fades in a slot of its own, because its six seconds need not match the blend.
 * ResetAndEnableColliders brings the machine back to rest, both after a blend and on a save.
 */
#include "locations/spa/reception/smoothie_maker.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sensitive/sensitive_targets.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/bottle.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

namespace {

Ref<Engine::Collider2D> DragCollider(const MWDraggableObject& d) {
    const Ref<Core::MWPhysics> physics = d.Physics();
    return physics ? physics->DraggableCollider() : nullptr;
}

} // namespace

void MWCSpaSmoothieMaker::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCSpaSmoothieMaker::StartMixing>(this);
    if (onSound)
        audContr = BorrowSound(*this, onSound, {.keep = true, .at = this});
    if (audContr)
        audContr->SetLoop(false);
    // autoStart is read only here, so changing it later does not add or remove the subscription.
    if (autoStart && foodSocket)
        foodSocket->OnReceivedObject.Add<&MWCSpaSmoothieMaker::StartMixing>(this);
}

// The two lists work crosswise: while working, the second of onButtons and the first of offButtons
// show; at rest, the other two. Missing entries are skipped.
void MWCSpaSmoothieMaker::ShowButtons(bool working) {
    const auto show = [](const std::vector<Ref<Engine::SceneObject>>& looks, std::size_t i, bool shown) {
        if (i < looks.size() && looks[i])
            looks[i]->SetActive(shown);
    };
    show(onButtons, 1, working);
    show(offButtons, 0, working);
    show(onButtons, 0, !working);
    show(offButtons, 1, !working);
}

void MWCSpaSmoothieMaker::StartMixing() {
    // A second tap, or fruit arriving during a blend, ends here, so a running blend is never
    // restarted.
    if (!socket || blending.IsRunning())
        return;
    // Needs something draggable on the base and something with a data holder, which is what the
    // blend takes its colour and number from.
    if (!socket->GetInChildren<MWDraggableObject>(true) || !socket->GetInChildren<Extensions::MWEDataHolder>(true))
        return;
    blenderOff = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    ShowButtons(true);
    bool hasLid = false;
    // The lid counts as on when a draggable object sits under the target found on the base. This
    // is settled before the blend and handed over by value.
    if (const Ref<Core::MWSimpleSensitiveTarget> lidPlace = socket->GetInChildren<Core::MWSimpleSensitiveTarget>(true))
        hasLid = static_cast<bool>(lidPlace->GetInChildren<MWDraggableObject>(true));
    blending.Restart(this, WorkingBlender(hasLid));
}

Routine MWCSpaSmoothieMaker::WorkingBlender(bool hasLid) {
    if (audContr)
        audContr->Play();
    const Ref<Extensions::MWEBottle> jug = socket->GetInChildren<Extensions::MWEBottle>(true);
    const Ref<MWDraggableObject> jugDrag = jug ? jug->Get<MWDraggableObject>() : nullptr;
    if (jugDrag)
        jugOff = Hold(DragCollider(*jugDrag));

    const Ref<Extensions::MWEDataHolder> data = socket->GetInChildren<Extensions::MWEDataHolder>(true);
    const Ref<MWDraggableObject> food = data ? data->Get<MWDraggableObject>() : nullptr;
    // Number and colour are copied out now because the fruit is destroyed further down. Without
    // data the blend falls back to 0 and white.
    animNum = data ? data->ints : 0;
    const Color colour = data ? data->colors : Color{1, 1, 1, 1};

    if (food) {
        // The socket around the fruit is emptied before the fruit itself is destroyed, while the
        // way to it through the fruit's parent still exists.
        if (Engine::Transform* holder = food->GetTransform().Parent())
            if (const Ref<MWSocket> inJug = holder->Owner().Get<MWSocket>())
                inJug->DiscardAll();
        if (Core::MWPoolManager::Instance)
            Core::MWPoolManager::Instance->DestroyGameObject(*food, false);
        else
            Engine::Destroy(food->Owner());
    }

    if (jug) {
        jug->color = colour;
        if (jug->waterSprite)
            jug->waterSprite->SetColor(colour);
        if (const Ref<Extensions::MWEInstantiateParticleSystem> drops =
                jug->GetInChildren<Extensions::MWEInstantiateParticleSystem>(true))
            drops->color = colour;
        jug->FillAll(0.3f);
    }

    if (!hasLid) {
        // A number below zero or past the end of the list shows no blending look, but the splash
        // below still appears.
        if (animNum >= 0 && animNum < static_cast<int>(anims.size()) && anims[static_cast<std::size_t>(animNum)]) {
            Engine::SceneObject& look = *anims[static_cast<std::size_t>(animNum)];
            look.SetActive(true);
            if (const Ref<Extensions::MWEObjectAnimation> a = look.Get<Extensions::MWEObjectAnimation>())
                a->PlayTheAnimation();
        }
        if (splash)
            if (const Ref<Engine::SpriteRenderer> sr = splash->Get<Engine::SpriteRenderer>())
                sr->SetColor(colour);
        // Restarting drops a fade still running from an earlier blend, which would otherwise wipe
        // out the new splash too soon.
        fading.Restart(this, ResetSplashAlpha());
    }

    // Without a sound the wait is zero, so the blend has no length of its own.
    co_await Seconds(onSound ? onSound->Length() : 0.f);
    ResetAndEnableColliders();
    // Raised after the reset, so listeners find the buttons at rest and the colliders let go.
    OnBlenderDone();
}

void MWCSpaSmoothieMaker::SplashAlpha(float alpha) {
    if (!splash)
        return;
    if (const Ref<Engine::SpriteRenderer> sr = splash->Get<Engine::SpriteRenderer>()) {
        Color c = sr->GetColor();
        c.a = std::clamp(alpha, 0.f, 1.f);
        sr->SetColor(c);
    }
}

// The splash stays a while, then fades over its last 1.2 s.
Routine MWCSpaSmoothieMaker::ResetSplashAlpha() {
    co_await Seconds(splashWait);
    // The remaining seconds are divided by 1.2 and clamped: at t = 0.5 that is 2.5 / 1.2, still
    // full; at t = 0.76 it is exactly 1; at t = 0.88 it is 0.6 / 1.2, half faded.
    co_await Over(splashTime, [this](float t) { SplashAlpha((splashTime - t * splashTime) / splashFade); });
    SplashAlpha(0);
}

void MWCSpaSmoothieMaker::ResetAndEnableColliders() {
    // Goes through all the looks, not just the one in animNum, so it does not depend on which
    // blend ran, or whether one did.
    for (const Ref<Engine::SceneObject>& look : anims) {
        if (!look)
            continue;
        if (const Ref<Extensions::MWEObjectAnimation> a = look->Get<Extensions::MWEObjectAnimation>()) {
            a->StopAnimation(true);
            a->ResetAnimation(true);
        }
        look->SetActive(false);
    }
    jugOff.Release();
    blenderOff.Release();
    ShowButtons(false);
}

// Saved at rest, the splash wiped away.
void MWCSpaSmoothieMaker::WhenSaving() {
    // Both routines stop before anything is put back, so neither can change it afterwards. A blend
    // cut short here does not raise OnBlenderDone.
    blending.Stop();
    fading.Stop();
    SplashAlpha(0);
    ResetAndEnableColliders();
}

MW_REGISTER(MWCSpaSmoothieMaker, MWBehaviour) {
    MW_FIELDS(MWCSpaSmoothieMaker, onButtons, offButtons, socket, foodSocket, anims, onSound, splash, autoStart)
    type.Operation<&MWCSpaSmoothieMaker::StartMixing>("StartMixing");
}

} // namespace Mirrowen::Locations
