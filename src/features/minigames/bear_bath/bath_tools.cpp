/*
 * Turns pointer and hover events into calls on the bear, the tub and the tools' own effects. A
 * tool reacts in up to three ways: on entering a region, on each drag event and on release; the
 * bear keeps the state of the wash, so a tool mostly holds just its pose, sound and timers. The
 * shower also drives the tub, whose switch is a toggle, so its enter and exit calls must stay
 * paired. The lever and the candle listen to a clickable object instead.
 */
#include "features/minigames/bear_bath/bath_tools.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/minigames/bear_bath/bath_tub.hpp"
#include "features/minigames/bear_bath/bear.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(DirtLever, Engine::Behaviour, leverUpPosition, leverDwonPosition, bearController, controller_Bear,
             clickable, sound, mud_1, mud_2);
MW_COMPONENT(SoapController, BathTool, foamObjects, collider);
MW_COMPONENT(ShowerController, BathTool, flipPosition, waterParticleSystem, bathTub, backSprite, frontSprite,
             spriteRenderer, particleGO, particlePosition);
MW_COMPONENT(HairdryerController, BathTool, socketTransform, spriteRenderer, airParticleSystem);
MW_COMPONENT(TowelController, BathTool, spriteRenderer, animation);
MW_COMPONENT(BrushController, BathTool, spriteRenderer);
MW_COMPONENT(ToothBrushController, BathTool, spriteRenderer, toothPastaTrigger, animation, targetSocket);
MW_COMPONENT(CandleBehaviour, Engine::Behaviour, clickable, flameSprite, onSound, offSound);

namespace {

// std::atan2 gives radians, while the transforms here are turned in degrees.
constexpr float Degrees = 180 / std::numbers::pi_v<float>;

void SetActive(const Ref<Engine::SceneObject>& o, bool on) {
    if (o)
        o->SetActive(on);
}

} // namespace

// The mud lever: a pull splashes mud over the teddy.

void DirtLever::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&DirtLever::Pull>(this);
}

void DirtLever::Pull() {
    PlayOnce(*this, sound);
    pulling.Restart(this, Pulling());
}

// The lever stays down for a second with its clickable off, so a second pull can't begin before
// this one ends. The splash needs 0.25 s and then 0.15 s, so it is over well before the lever can
// be pulled again.
Routine DirtLever::Pulling() {
    splash.Restart(this, Splash());
    if (clickable)
        clickable->SetEnabled(false);
    SetActive(leverUpPosition, false);
    SetActive(leverDwonPosition, true);
    if (bearController)
        bearController->MakeBearDirty();
    co_await Seconds(1);
    SetActive(leverUpPosition, true);
    SetActive(leverDwonPosition, false);
    if (clickable)
        clickable->SetEnabled(true);
    // The bear was dirtied when the pull began; this comes a second later, so a bear washed clean
    // in between counts as unclean again.
    if (controller_Bear)
        controller_Bear->isClean = false;
}

// The drop is shown and hidden by its active flag, the splat only by its scale. Both pieces must
// be there, or nothing moves.
Routine DirtLever::Splash() {
    if (!mud_1 || !mud_2)
        co_return;
    Engine::Transform& drop = mud_1->GetTransform();
    Engine::Transform& splat = mud_2->GetTransform();
    // Placed at the top before it is shown, so the drop doesn't appear for a moment where the last
    // splash left it.
    drop.SetLocalPosition({-2.25f, 5.2f, 0});
    mud_1->SetActive(true);
    // The drop falls for 0.15 s; from 0.1 s the splat grows for 0.15 s.
    co_await Over(0.25f, [&](float t) {
        // Halfway through, at t = 0.5, 0.125 s have passed: the drop has fallen 0.83 of its way,
        // to a height of about 1.26, and the splat has grown to 0.17. The two overlap by 0.05 s,
        // and the clamps hold each at its end while the other moves.
        const float seconds = t * 0.25f;
        const float fall = std::min(1.f, seconds / 0.15f);
        drop.SetLocalPosition({-2.25f, 5.2f + (0.47f - 5.2f) * fall, 0});
        const float grow = std::clamp((seconds - 0.1f) / 0.15f, 0.f, 1.f);
        splat.SetLocalScale({grow, grow, grow});
    });
    mud_1->SetActive(false);
    co_await Over(0.15f, [&](float t) { splat.SetLocalScale({1 - t, 1 - t, 1 - t}); });
}

// The soap: rubbed over the teddy, it leaves foam.

void SoapController::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Pressed();
    if (collider) {
        // The size is read before it is shrunk; the other way round, OnPointerUp would put back
        // 0.2 instead of the real size.
        originalSize = collider->Size();
        collider->SetSize({0.2f, 0.2f});
    }
}

void SoapController::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (collider)
        collider->SetSize(originalSize);
}

// Each drag event over the teddy leaves one blob where the soap is, copied from a template drawn
// at random. The upper bound of Range is not drawn, so the list's size is a fitting bound, and the
// empty list is turned away first.
void SoapController::OnOverHoverDrag(Ref<MWBehaviour>, Ref<MWHovering>) {
    if (!Bear() || foamObjects.empty())
        return;
    const auto& foam = foamObjects[Engine::GameRandom().Range(0, static_cast<int>(foamObjects.size()))];
    Bear()->SoapBear(foam, GetTransform().Position());
}

// The shower head: held over the teddy, it washes and fills the tub.

void ShowerController::WhenStarted() {
    // The base start must run as well: it finds the bear and attaches the sound.
    BathTool::WhenStarted();
    // Replaces whatever the field held before, so SidePose puts the water at this spot.
    particlePosition = {-1.07f, 0.43f, 0};
}

void ShowerController::OnOverHoverEnter(Ref<MWBehaviour>, Ref<MWHovering>) {
    // Coming back within 0.1 s of leaving finds the stop still pending. Without this cancel it
    // would silence the shower while it is over the teddy.
    stopSound.Cancel();
    Pressed();
    if (bathTub)
        bathTub->OnShowerOn();
    audio.SetPlaying(true);
    if (waterParticleSystem)
        waterParticleSystem->Play();
}

void ShowerController::OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering>) {
    if (Bear())
        Bear()->CleanBear();
}

void ShowerController::OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering>) {
    stopSound.Cancel();
    stopSound = After(*this, 0.1f, &ShowerController::StopSound);
    // The same call as on entering: the tub flips its state each time, so this one turns it off.
    if (bathTub)
        bathTub->OnShowerOn();
    if (waterParticleSystem) {
        waterParticleSystem->Stop();
        if (particleGO)
            waterParticleSystem->GetTransform().SetParent(&particleGO->GetTransform(), true);
    }
}

void ShowerController::SidePose() {
    if (!waterParticleSystem)
        return;
    Engine::Transform& water = waterParticleSystem->GetTransform();
    water.SetLocalPosition(particlePosition);
    water.SetLocalEulerAngles({0, 0, 0});
    water.SetLocalScale({1, 1, 1});
}

// Undoes the mirroring of the left side pose, then moves, tilts and widens the water for the back
// picture.
void ShowerController::MiddlePose() {
    GetTransform().SetLocalScale({1, 1, 1});
    if (!waterParticleSystem)
        return;
    Engine::Transform& water = waterParticleSystem->GetTransform();
    water.SetLocalPosition({-0.52f, 0.46f, 0});
    water.SetLocalEulerAngles({0, 30, 0});
    water.SetLocalScale({2, 1, 1});
}

// With the bounds 2 and -2, x = 3 gives the front picture, x = -3 the front picture mirrored and x
// = 0 the back picture. A bound itself belongs to the middle, as both comparisons are strict.
void ShowerController::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    if (flipPosition.size() < 2)
        return;
    const float x = GetTransform().Position().x;
    // A missing picture leaves the old one in place, but the sorting order is still set.
    const auto look = [&](const Ref<Engine::Sprite>& sprite, int order) {
        if (!spriteRenderer)
            return;
        if (sprite)
            spriteRenderer->SetSpriteKeepingSize(sprite);
        spriteRenderer->SetSortingOrder(order);
    };
    if (x < flipPosition[1]) {
        SidePose();
        look(frontSprite, 110);
        GetTransform().SetLocalScale({-1, 1, 1});
    } else if (x > flipPosition[0]) {
        look(frontSprite, 110);
        SidePose();
    } else {
        look(backSprite, 120);
        MiddlePose();
    }
}

// The hair dryer: pointed at the teddy, it dries it; let go, it goes back to its hook.

void HairdryerController::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    audio.SetPlaying(true);
    if (airParticleSystem)
        airParticleSystem->Play();
}

void HairdryerController::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    if (!bearTransform)
        return;
    // Only the drying asks for nearness; the dryer turns towards the teddy from any distance.
    if (NearBear() && Bear())
        Bear()->DryBear();
    const Vec3 me = GetTransform().Position();
    const Vec3 bear = bearTransform->Position();
    float angle = std::atan2(bear.y - me.y, bear.x - me.x) * Degrees;
    // On the teddy's right the picture is mirrored, so half a turn is added to keep it upright.
    // From (3, 0) towards a bear at (0, 0) the angle is 180, and 180 more make 360, which is
    // level; from (-3, 0) it is 0 and nothing is added.
    if (me.x > bear.x) {
        angle += 180;
        GetTransform().SetLocalScale({-1, 1, 1});
    } else {
        GetTransform().SetLocalScale({1, 1, 1});
    }
    GetTransform().SetLocalEulerAngles({0, 0, angle});
}

void HairdryerController::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    audio.Stop();
    if (airParticleSystem)
        airParticleSystem->Stop();
    // The mirroring is undone before the socket receives the dryer, so it doesn't hang there
    // flipped.
    GetTransform().SetLocalScale({1, 1, 1});
    if (auto dryer = GetObject<MWDraggableObject>(); dryer && socketTransform)
        socketTransform->Receive(*dryer);
}

// The towel: rubbed on the teddy, it dries it.

void TowelController::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    // Each drag event near the teddy is one step of drying, so the towel dries while it moves, not
    // while it is merely held there.
    if (!NearBear())
        return;
    if (animation)
        animation->SetTrigger("OnOverHoverEnter");
    if (Bear())
        Bear()->DryBear();
}

void TowelController::OnOverHoverEnter(Ref<MWBehaviour>, Ref<MWHovering>) {
    // As with the shower, a quick return must cancel the pending stop, or the sound would end
    // during the new rub.
    stopSound.Cancel();
    audio.SetPlaying(true);
    if (Bear())
        Bear()->WipeBear();
    Pressed();
}

void TowelController::OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering>) {
    stopSound.Cancel();
    stopSound = After(*this, 0.1f, &TowelController::StopSound);
    if (animation) {
        animation->SetBool("OnOverHoverEnter", false);
        animation->SetTrigger("OnOverHoverExit");
    }
}

// The fur brush: it smooths the fluffy tufts that drying raised.

void BrushController::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    if (!bearTransform)
        return;
    const Vec3 me = GetTransform().Position();
    const Vec3 bear = bearTransform->Position();
    const bool right = me.x > bear.x;
    // Level with the teddy both sides come out at 90: on the right 180 - 90, on the left 0 + 90.
    // The vertical flip then tells the sides apart.
    const float angle = std::atan2(bear.y - me.y, bear.x - me.x) * Degrees + (right ? -90.f : 90.f);
    GetTransform().SetLocalEulerAngles({0, 0, angle});
    if (spriteRenderer)
        spriteRenderer->SetFlipY(!right);
}

void BrushController::OnOverHoverEnter(Ref<MWBehaviour>, Ref<MWHovering> region) {
    Pressed();
    audio.SetPlaying(true);
    // The hovered region's own object is the tuft, and BrushBear hides it.
    if (Bear() && region)
        Bear()->BrushBear(region->Owner());
}

void BrushController::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (spriteRenderer)
        spriteRenderer->SetFlipY(false);
}

// The toothbrush: scrubbed by the teddy's mouth, it leaves paste, up to six blobs.

void ToothBrushController::OnOverHoverDrag(Ref<MWBehaviour>, Ref<MWHovering>) {
    Pressed();
    // Drag events come far more often than blobs should, so the trigger is closed before the bear
    // is called and opens again by timer. Steady scrubbing from 0 to 1.2 s calls the bear about
    // three times, near 0, 0.5 and 1 s.
    if (!NearBear() || !toothPastaTrigger)
        return;
    toothPastaTrigger = false;
    if (animation)
        animation->SetTrigger("OnOverHoverEnter");
    if (Bear())
        Bear()->ToothBrushBear();
    After(*this, 0.5f, [this] {
        toothPastaTrigger = true;
        if (animation)
            animation->SetTrigger("OnOverHoverEnter");
    });
}

void ToothBrushController::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (auto brush = GetObject<MWDraggableObject>(); brush && targetSocket)
        targetSocket->Receive(*brush);
}

// The candle: a tap lights or blows it out.

void CandleBehaviour::WhenStarted() {
    if (clickable)
        clickable->OnPointerDown.Add<&CandleBehaviour::Toggle>(this);
}

void CandleBehaviour::Toggle() {
    // The flame's own active flag is the only record of whether the candle burns. It is read
    // before it is changed, as the sound depends on the old state; without a flame the candle
    // counts as unlit.
    const bool lit = flameSprite && flameSprite->ActiveSelf();
    PlayOnce(*this, lit ? offSound : onSound);
    if (flameSprite)
        flameSprite->SetActive(!lit);
}

} // namespace Mirrowen::Features
