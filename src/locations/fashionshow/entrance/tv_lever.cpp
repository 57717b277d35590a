/*
 * Drives a lever with three positions, each tap entering the next one and changing the things that
 * go with it. The counter x holds the position to enter next: 1 is off, 2 is standby, 3 is on, and
 * a higher value wraps to 1. A tap runs the method for x first and raises x afterwards, and Blink
 * reads the same counter to decide whether to carry on. Standby sets the disk turning and On halts
 * it, so On can aim the beam by the angle the disk stopped at.
 */
#include "locations/fashionshow/entrance/tv_lever.hpp"

#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/fashionshow/shared/custom_sound.hpp"
#include "locations/fashionshow/shared/light_patterns.hpp"

namespace Mirrowen::Locations {

using FashionShow::Show;

namespace {

// Seconds between two toggles of the camera lamp, so one full blink, lit and dark, takes a second.
constexpr float BlinkStep = 0.5f;

// An empty parent or an index past the last child gives an empty Ref, so a lever with fewer than
// three pictures leaves the rest unset.
Ref<Engine::SceneObject> ChildOf(const Ref<Engine::SceneObject>& o, int i) {
    if (!o || i >= o->GetTransform().ChildCount())
        return {};
    return Ref<Engine::SceneObject>(&o->GetTransform().Child(i)->Owner());
}

Ref<Extensions::MWEInstantiateParticleSystem> Beam(const Ref<Engine::SceneObject>& disk) {
    return disk ? disk->GetInChildren<Extensions::MWEInstantiateParticleSystem>(true) : nullptr;
}

} // namespace

void MWCFashionShowLever::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFashionShowLever::Clickable_OnPointerDown>(this);
    lev1 = ChildOf(leverStates, 0);
    lev2 = ChildOf(leverStates, 1);
    lev3 = ChildOf(leverStates, 2);
    // A restart finds the lever where the save left it: the next tap goes on from there.
    if (lev2 && lev2->ActiveSelf()) {
        x = 3;
    } else if (lev3 && lev3->ActiveSelf()) {
        // Set before Blink is called, because Blink returns at once at the starting value of 2.
        x = 4;
        Blink();
    }
    // The three controllers are made together or not at all: one unset clip leaves all of them
    // empty.
    if (on && off && lever) {
        contrOn = FashionShow::CustomSound(*this, on);
        contrOff = FashionShow::CustomSound(*this, off);
        contrLever = FashionShow::CustomSound(*this, lever);
    }
}

void MWCFashionShowLever::Clickable_OnPointerDown() {
    // From a fresh start the taps run 2 (standby), 3 (on), then 4, which wraps to 1 (off) and
    // leaves 2 again.
    if (x > 3)
        x = 1;
    if (x == 1)
        Off();
    else if (x == 2)
        Standby();
    else
        On();
    // Raised only after the position is entered: On therefore runs with x at 3, which is enough
    // for Blink to start.
    ++x;
}

void MWCFashionShowLever::Off() {
    // The camera lamp's blinking ends here, so that a quick tap on to standby finds it still.
    blinking.Cancel();
    FashionShow::Switch(contrOn, contrLever);
    Show(lev1, true);
    Show(lev2, false);
    Show(lev3, false);
    Show(cameraLight, false);
    Show(greenLight, false);
    Show(redLight, false);
    Show(TV, false);
    if (const Ref<Extensions::MWEInstantiateParticleSystem> beam = Beam(disk))
        beam->Stop();
    for (const Ref<Engine::SceneObject>& screen : screens) {
        if (!screen)
            continue;
        // The screen's own renderer is passed over, since deactivating its owner would hide the
        // whole screen along with the off picture shown next.
        for (const Ref<Engine::SpriteRenderer>& picture : screen->GetAllInChildren<Engine::SpriteRenderer>(true))
            if (&picture->Owner() != screen.Get())
                picture->Owner().SetActive(false);
        Show(ChildOf(screen, screen->GetTransform().ChildCount() - 1), true);
    }
}

void MWCFashionShowLever::Standby() {
    FashionShow::Switch(contrLever, contrOff);
    Show(lev1, false);
    Show(lev2, true);
    Show(lev3, false);
    Show(cameraLight, false);
    Show(redLight, true);
    if (disk)
        if (const Ref<Engine::Animator> turning = disk->Get<Engine::Animator>())
            turning->SetEnabled(true);
}

void MWCFashionShowLever::On() {
    FashionShow::Switch(contrOff, contrOn);
    // Twice at once: the controller's sound and a one-shot of the same clip.
    PlayOnce(*this, on, {.at = this});
    Show(lev1, false);
    Show(lev2, false);
    Show(lev3, true);
    Blink();
    Show(redLight, false);
    Show(greenLight, true);
    if (disk) {
        // The turning ends before the angle is read below, so the beam and the resting disk agree.
        if (const Ref<Engine::Animator> turning = disk->Get<Engine::Animator>())
            turning->SetEnabled(false);
        if (const Ref<Extensions::MWEInstantiateParticleSystem> beam = Beam(disk)) {
            beam->Stop();
            // The beam leaves the disk where it stopped, folded back past 160 degrees.
            float r = std::fmod(disk->GetTransform().LocalEulerAngles().z, 360.f);
            // An angle of -90 becomes 270 here and then folds to 90; 200 folds to 160, while 120
            // stays as it is.
            if (r < 0)
                r += 360;
            if (r > 160)
                r = 360 - r;
            if (const Ref<Engine::ParticleSystem> system = beam->ParticleSystem())
                system->startRotation = {r, r};
            beam->Play();
        }
    }
    Show(TV, true);
    for (const Ref<Engine::SceneObject>& screen : screens) {
        if (!screen)
            continue;
        const int n = screen->GetTransform().ChildCount();
        if (n < 1)
            continue;
        Show(ChildOf(screen, n - 1), false);
        // A screen with one child has nothing but its off picture, so no other is picked.
        if (n > 1)
            Show(ChildOf(screen, Engine::GameRandom().Range(0, n - 1)), true);
    }
}

// Toggles the lamp and books its own next call, which keeps it going until Off cancels the booking
// or x is found at 2 or below.
void MWCFashionShowLever::Blink() {
    if (x <= 2)
        return;
    Show(cameraLight, cameraLight && !cameraLight->ActiveSelf());
    // Dropping the booked call first keeps a single chain of blinks when On runs while one is
    // still pending.
    blinking.Cancel();
    blinking = After(*this, BlinkStep, &MWCFashionShowLever::Blink);
}

MW_REGISTER(MWCFashionShowLever, MWBehaviour) {
    MW_FIELDS(MWCFashionShowLever, TV, disk, redLight, greenLight, leverStates, cameraLight, on, off, lever, screens);
    type.Operation<&MWCFashionShowLever::Blink>("Blink");
}

} // namespace Mirrowen::Locations
