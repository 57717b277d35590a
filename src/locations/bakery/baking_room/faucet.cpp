/*
 * Drives the tap from two sides that meet in Turn: a tap on it and, with autoStart, something held
 * over or leaving the glass socket. Turn flips isOn at once, so isOn is the state aimed at, while
 * handle, stream and water picture catch up through PlayAnimation and then a WaterFader run.
 * Filling a cup depends on isOn and on alreadyCalled, which marks a filling already begun.
 */
#include "locations/bakery/baking_room/faucet.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/scalar.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/cup.hpp"
#include "extensions/liquids/water_sprite.hpp"

namespace Mirrowen::Locations {

namespace {

Ref<MWAudioController> Loop(MWBehaviour& host, Ref<Engine::AudioClip> clip) {
    Ref<MWAudioController> controller = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (controller) {
        controller->SetLoop(true);
        controller->SetLockZToCamera(true);
    }
    return controller;
}

} // namespace

void MWCBakeryFaucet::WhenStarted() {
    // Both sounds are borrowed before SetStream, which plays ac at once when the tap starts out
    // running; in the other order the water would start silent.
    ac = Loop(*this, waterSound);
    pourController = Loop(*this, pourSound);
    SetCollider(true);
    SetStream(isOn);
    if (faucet)
        faucet->SetLocalEulerAngles({0, 0, isOn ? rotation : 0});
    if (glassSocket) {
        glassSocket->OnDraggableHoldOverMe.Add<&MWCBakeryFaucet::GlassSocket_OnDraggableHoldOverMe>(this);
        glassSocket->OnDraggableExitOverMe.Add<&MWCBakeryFaucet::GlassSocket_OnDraggableExitOverMe>(this);
    }
}

bool MWCBakeryFaucet::PourSounding() {
    return pourController && pourController->IsPlaying();
}

bool MWCBakeryFaucet::WaterSounding() {
    return ac && ac->IsPlaying();
}

void MWCBakeryFaucet::SetStream(bool on) {
    if (psInst) {
        if (on)
            psInst->Play();
        else
            psInst->Stop();
    }
    if (ac) {
        if (on)
            ac->Play();
        else
            ac->Stop();
    }
}

void MWCBakeryFaucet::SetCollider(bool on) {
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(on);
}

void MWCBakeryFaucet::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Turn();
}

void MWCBakeryFaucet::Turn() {
    isOn = !isOn;
    // The disabled collider does not stop a held cup from coming or going in mid-turn. Restart
    // covers that: the new run starts from the angle the handle has reached.
    playAnimationCoroutine.Restart(this, PlayAnimation());
}

// The handle turns the short way round while the tap takes no taps; then the water comes or goes.
Routine MWCBakeryFaucet::PlayAnimation() {
    SetCollider(false);
    const bool on = isOn;
    // Going off, stream and sound stop before the handle moves; going on, they start after it has
    // turned.
    if (!on)
        SetStream(false);
    const float a0 = faucet ? faucet->LocalEulerAngles().z : 0;
    // d is brought into 0 to 360, then a turn over 180 is swapped for the shorter one the other
    // way. With rotation 270 and the handle at 0, d is 270 and becomes -90; turning off from 270,
    // fmod gives -270, which becomes 90.
    float d = std::fmod((on ? rotation : 0) - a0, 360.f);
    if (d < 0)
        d += 360;
    if (d > 180)
        d -= 360;
    const Ref<Engine::Transform> handle = faucet;
    const auto turn = [handle, a0, d](float t) {
        if (handle)
            handle->SetLocalEulerAngles({0, 0, a0 + d * t});
    };
    co_await Over(TURN_TIME, turn);
    if (on) {
        SetStream(true);
        // Both faders write the same colour and position, so the opposite one is stopped first, or
        // the two would fight over the picture.
        fadeOutWater.Stop();
        fadeInWater.Restart(this, WaterFader(maxY, 255, ON_WAIT));
    } else {
        fadeInWater.Stop();
        fadeOutWater.Restart(this, WaterFader(minY, 0, OFF_WAIT));
    }
    SetCollider(true);
}

// The water picture fades to the end alpha in 8-bit steps, then slides to its end height.
Routine MWCBakeryFaucet::WaterFader(float endY, std::uint8_t endAlpha, float wait) {
    co_await Seconds(wait);
    const Ref<Engine::SpriteRenderer> picture = water;
    if (!picture)
        co_return;
    // Height and colour are read after the wait, so a fade that replaces a half-done one goes on
    // from where the picture stands.
    const Vec3 p0 = picture->GetTransform().LocalPosition();
    const Vec3 p1{p0.x, endY, p0.z};
    const Engine::Color32 c0 = Engine::Color32::From(picture->GetColor());
    Engine::Color32 c1 = c0;
    c1.a = endAlpha;
    const auto fade = [picture, c0, c1](float t) {
        if (!picture)
            return;
        const auto channel = [t](std::uint8_t a, std::uint8_t b) {
            // The difference is taken in float because it can be negative: alpha from 255 to 0 at
            // t 0.5 gives 127.5, cut to 127.
            return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - a) * t);
        };
        const Engine::Color32 c{channel(c0.r, c1.r), channel(c0.g, c1.g), channel(c0.b, c1.b), channel(c0.a, c1.a)};
        picture->SetColor(c.ToColor());
    };
    co_await Over(FADE_TIME, fade);
    const auto slide = [picture, p0, p1](float t) {
        if (picture)
            picture->GetTransform().SetLocalPosition(Engine::Slerp(p0, p1, t));
    };
    co_await Over(SLIDE_TIME, slide);
}

// A fade under way is shown at its end at once.
void MWCBakeryFaucet::WhenSaving() {
    if (!water)
        return;
    Engine::Transform& t = water->GetTransform();
    const Vec3 p = t.LocalPosition();
    // The slot is running through the wait and the slide as well as the fade, so a save during any
    // of these puts the picture at its end colour and height.
    if (fadeInWater.IsRunning()) {
        water->SetColor(Color{1, 1, 1, 1});
        t.SetLocalPosition({p.x, maxY, p.z});
    } else if (fadeOutWater.IsRunning()) {
        water->SetColor(Color{1.f / 255, 1.f / 255, 1.f / 255, 0});
        t.SetLocalPosition({p.x, minY, p.z});
    }
}

void MWCBakeryFaucet::GlassSocket_OnDraggableHoldOverMe(Ref<MWDraggableObject> held, Vec2) {
    // Turn sets isOn at once, so the next call for the same cup gets past this test and begins to
    // fill, even while the handle is still turning.
    if (autoStart && !isOn) {
        Turn();
        return;
    }
    Ref<Extensions::MWECup> cup = held->Get<Extensions::MWECup>();
    if (!cup)
        return;
    if (isOn) {
        const Ref<Engine::ParticleSystem> stream = psInst ? psInst->ParticleSystem() : nullptr;
        const Color c = stream ? stream->startColor : Color{1, 1, 1, 1};
        if (Ref<Extensions::MWEWaterSpriteController> drink =
                cup->Owner().GetInChildren<Extensions::MWEWaterSpriteController>(true))
            drink->SetColor(c);
        if (alreadyCalled)
            return;
        if (pourController)
            pourController->Play();
        alreadyCalled = true;
        filling = cup;
        cup->OnIsFull.Add<&MWCBakeryFaucet::HandleOnIsFull>(this);
        cup->FillAll(0.05f, c);
    } else {
        // Reached only without autoStart, since the first test returns otherwise. Clearing
        // alreadyCalled lets the filling start again if the tap is turned on with the cup still
        // there.
        alreadyCalled = false;
        cup->StopFilling();
        if (pourController)
            pourController->Stop();
    }
}

void MWCBakeryFaucet::GlassSocket_OnDraggableExitOverMe(Ref<MWDraggableObject> held, Vec2) {
    if (glassSocket && glassSocket->Contains(*held))
        return; // put into the socket: it goes on filling
    if (Ref<Extensions::MWECup> cup = held->Get<Extensions::MWECup>()) {
        cup->StopFilling();
        alreadyCalled = false;
        if (pourController)
            pourController->Stop();
        cup->OnIsFull.Remove<&MWCBakeryFaucet::HandleOnIsFull>(this);
    }
    if (autoStart && isOn)
        Turn();
}

void MWCBakeryFaucet::HandleOnIsFull() {
    // alreadyCalled stays set, so a full cup still held under the running tap does not start the
    // sound again.
    if (pourController)
        pourController->Stop();
}

void MWCBakeryFaucetSocket::WhenCreated() {
    sock->draggableIgnoreInterogations.Add<&MWCBakeryFaucetSocket::IgnoresAllButCups>(this);
}

bool MWCBakeryFaucetSocket::IgnoresAllButCups(Ref<MWDraggableObject> draggable, Vec2) {
    // True makes the socket ignore the draggable; a null one is ignored too.
    return !draggable || !draggable->Get<Extensions::MWECup>();
}

// Nothing of the tap is kept with the room: its other fields are the scene's and never change, and whether it runs
// starts again from the scene's value.
MW_REGISTER(MWCBakeryFaucet, MWInteractive) {
    using C = MWCBakeryFaucet;
    type.Field<&C::faucet>("faucet");
    type.Field<&C::isOn>("isOn").NotStored();
    type.Field<&C::water>("water");
    type.Field<&C::maxY>("maxY");
    type.Field<&C::minY>("minY");
    type.Field<&C::waterSound>("waterSound");
    type.Field<&C::pourSound>("pourSound");
    type.Field<&C::psInst>("psInst");
    type.Field<&C::glassSocket>("glassSocket");
    type.Field<&C::rotation>("rotation");
    type.Field<&C::autoStart>("autoStart");
}
MW_COMPONENT(MWCBakeryFaucetSocket, MWBehaviour);

} // namespace Mirrowen::Locations
