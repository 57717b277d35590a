/*
 * Drives three props worked by touch: tiles recoloured from a shrinking pool of colours, a beam
 * that a press toggles and a drag aims, and a smoke machine. Each finds its clickable when started
 * and hooks its handlers to it. The reflector and the smoke machine take their state at the start
 * from which scene objects are active; afterwards the reflector goes by its own flag, while the
 * smoke machine reads its switch again at each tap.
 */
#include "locations/fashionshow/catwalk/stage_effects.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/fashionshow/shared/custom_sound.hpp"

namespace Mirrowen::Locations {

void MWCFashionShowCatwalkColorChange::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFashionShowCatwalkColorChange::ChangeColor>(this);
    // The tiles get a random mix at the start too, before any tap.
    ChangeColor();
}

void MWCFashionShowCatwalkColorChange::ChangeColor() {
    if (colorToChange.empty())
        return;
    temp = colorToChange;
    for (const Ref<Engine::SpriteRenderer>& tile : changeTargets) {
        // With three colours and five tiles, the first three tiles use up the pool, it is filled
        // again before the fourth, and the last two take two of the three.
        if (temp.empty())
            temp = colorToChange;
        const int i = Engine::GameRandom().Range(0, static_cast<int>(temp.size()));
        if (tile)
            tile->SetColor(temp[i]);
        // Taking the drawn entry out is what keeps it from coming up again before the next refill.
        // An unset tile uses up its colour as well.
        temp.erase(temp.begin() + i);
    }
}

void MWCFashionShowReflectorRotating::WhenStarted() {
    // The beam as the last game left it.
    isOn = lightt && lightt->ActiveSelf();
    clickable = Get<MWClickableObject>();
    if (!clickable)
        return;
    clickable->OnPointerDown.Add<&MWCFashionShowReflectorRotating::Clickable_OnPointerDown>(this);
    clickable->OnPointerDrag.Add<&MWCFashionShowReflectorRotating::Clickable_OnPointerDrag>(this);
}

void MWCFashionShowReflectorRotating::Clickable_OnPointerDown() {
    // The beam gets the new state before the flag flips, so the two end up equal.
    if (lightt)
        lightt->SetActive(!isOn);
    isOn = !isOn;
}

void MWCFashionShowReflectorRotating::Clickable_OnPointerDrag(Vec2 position) {
    if (!rotatingPart)
        return;
    const Vec2 at = WorldPosition();
    // The finger's direction from this object in degrees, 0 pointing right and 90 straight up: a
    // finger one unit right and one up gives 45.
    const float angle = std::atan2(position.y - at.y, position.x - at.x) * 180 / std::numbers::pi_v<float>;
    // Beyond its reach the head stops at the nearer limit: a finger at 60 degrees turns it to 45,
    // or to 10 when flipped; one at -60 turns it to -10, or to -45 when flipped.
    const float turned = isFlipped ? std::clamp(angle, -45.f, 10.f) : std::clamp(angle, -10.f, 45.f);
    rotatingPart->GetTransform().SetEulerAngles({0, 0, turned});
}

void MWCFashionShowSmokeMachine::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFashionShowSmokeMachine::Clickable_OnPointerDown>(this);
    onContr = FashionShow::CustomSound(*this, onSound);
    offContr = FashionShow::CustomSound(*this, offSound);
    // Left on by the last game, it smokes again.
    if (psInstantiate && buttonOff && !buttonOff->ActiveSelf())
        psInstantiate->Play();
}

void MWCFashionShowSmokeMachine::Clickable_OnPointerDown() {
    // Whether the machine runs is read from its switch.
    const bool off = buttonOff && buttonOff->ActiveSelf();
    // The state was read before either button changes, so the buttons, the smoke and the sound all
    // act on the same value.
    if (buttonOn)
        buttonOn->SetActive(off);
    if (buttonOff)
        buttonOff->SetActive(!off);
    if (psInstantiate) {
        if (off)
            psInstantiate->Play();
        else
            psInstantiate->Stop();
    }
    // The second argument is the sound of the new state, and whether it exists decides if Switch
    // is called.
    if (off && onContr)
        FashionShow::Switch(offContr, onContr);
    else if (!off && offContr)
        FashionShow::Switch(onContr, offContr);
}

MW_COMPONENT(MWCFashionShowCatwalkColorChange, MWBehaviour, colorToChange, changeTargets);
MW_COMPONENT(MWCFashionShowReflectorRotating, MWBehaviour, rotatingPart, lightt, isFlipped);
MW_COMPONENT(MWCFashionShowSmokeMachine, MWBehaviour, buttonOn, buttonOff, psInstantiate, onSound, offSound);

} // namespace Mirrowen::Locations
