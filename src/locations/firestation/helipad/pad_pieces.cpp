/*
 * Gives the pad its small moving parts, each a component of its own that calls none of the others
 * here. The looping ones keep their motion in a RoutineSlot, and stopping the slot is what ends
 * their endless loops. A loop can be cut at any of its waits, so lamps and windsock sprite are put
 * back explicitly afterwards. The rotor and windsock sounds are borrowed once at start through one
 * helper that returns null when there is no clip, hence the checks before Play and Stop.
 */
#include "locations/firestation/helipad/pad_pieces.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {
Ref<MWAudioController> Loop(MWBehaviour& host, const Ref<Engine::AudioClip>& clip) {
    if (!clip)
        return {};
    Ref<MWAudioController> ac = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (ac) {
        ac->SetLockZToCamera(true);
        ac->SetLoop(true);
    }
    return ac;
}
} // namespace

void MWCFireStationBottomBlade::WhenStarted() {
    ac = Loop(*this, sound);
}

void MWCFireStationBottomBlade::StartRotating() {
    turning.Restart(this, RotatingWind());
    if (ac)
        ac->Play();
}

// The blade stays at the angle it had reached, and the next start takes that angle as its
// beginning.
void MWCFireStationBottomBlade::StopRotating() {
    turning.Stop();
    if (ac)
        ac->Stop();
}

Routine MWCFireStationBottomBlade::RotatingWind() {
    if (!rotatingblade)
        co_return;
    Engine::Transform& blade = rotatingblade->GetTransform();
    while (true) {
        const Vec3 from = blade.LocalEulerAngles();
        co_await Over(rotatingwind, [&](float t) { blade.SetLocalEulerAngles({from.x, from.y, from.z - 359 * t}); });
        // A whole turn back to where it began, so that the angle never grows.
        const Vec3 now = blade.LocalEulerAngles();
        blade.SetLocalEulerAngles({now.x, now.y, now.z + 360});
    }
}

MW_COMPONENT(MWCFireStationBottomBlade, MWBehaviour, rotatingwind, rotatingblade, sound);

// Steps through the palette and wraps to the first colour past the end: with three colours, index
// 1 and offset 1 give 2, and one more step gives 3, which is out of range, so 0. An offset of 0
// repaints the current colour, which is how a saved index is applied at start. The offset is
// expected to be zero or more.
void MWCFireStationHelicopterColor::ChangeParts(int offset) {
    const int count = static_cast<int>(colors.size());
    index = (index >= 0 && index + offset < count) ? index + offset : 0;
    // True only for an empty palette, where index has just become 0. The parts then keep the
    // colours they have.
    if (index >= count)
        return;
    for (const Ref<Engine::SpriteRenderer>& part : parts)
        if (part)
            part->SetColor(colors[static_cast<std::size_t>(index)]);
}

MW_COMPONENT(MWCFireStationHelicopterColor, MWBehaviour, parts, colors, index);

// Has two modes. Normally each tap moves on one step, 0, 1, 2, 3 and round again, where 3 has no
// pattern and so is the dark step. With playJustOneType a tap switches the one pattern typeToPlay
// on or off; only this mode touches playing, so isPlaying() stays false in the other.
void MWCFireStationLightsColor::LightsController() {
    if (!playJustOneType) {
        animationType = (animationType + 1) % 4;
        Start(animationType);
        return;
    }
    if (playing) {
        playing = false;
        pattern.Stop();
        ResetAnimation();
        return;
    }
    playing = true;
    animationType = typeToPlay;
    Start(animationType);
}

// The stopped pattern leaves its lamps as they were at its last wait, so they are all put out
// before the next one begins. A type outside 0 to 2 leaves the pad dark.
void MWCFireStationLightsColor::Start(int type) {
    pattern.Stop();
    ResetAnimation();
    // With no lights a pattern has nothing to wait on: none starts.
    if (lightsList.empty())
        return;
    switch (type) {
    case 0:
        pattern.Restart(this, LightAnimation1());
        break;
    case 1:
        pattern.Restart(this, LightAnimation2());
        break;
    case 2:
        pattern.Restart(this, LightAnimation3());
        break;
    default:
        break;
    }
}

// Missing lamps and indexes past the end are ignored, so a gap in the list keeps its place in the
// rhythm of a pattern.
void MWCFireStationLightsColor::Light(std::size_t i, bool on) {
    if (i < lightsList.size() && lightsList[i])
        lightsList[i]->SetEnabled(on);
}

void MWCFireStationLightsColor::ResetAnimation() {
    for (std::size_t i = 0; i < lightsList.size(); ++i)
        Light(i, false);
}

// One lamp at a time, 0.3 seconds lit and 0.3 dark: five lamps take 3 seconds a round.
Routine MWCFireStationLightsColor::LightAnimation1() {
    while (true)
        for (std::size_t i = 0; i < lightsList.size(); ++i) {
            Light(i, true);
            co_await Seconds(0.3f);
            Light(i, false);
            co_await Seconds(0.3f);
        }
}

// Even and odd lamps take turns every half second; of five lamps, 0, 2 and 4 alternate with 1 and
// 3. The even ones are lit before the loop because each round begins by putting them out.
Routine MWCFireStationLightsColor::LightAnimation2() {
    auto every = [this](std::size_t parity, bool on) {
        for (std::size_t i = parity; i < lightsList.size(); i += 2)
            Light(i, on);
    };
    every(0, true);
    co_await Seconds(0.5f);
    while (true) {
        every(0, false);
        every(1, true);
        co_await Seconds(0.5f);
        every(1, false);
        every(0, true);
        co_await Seconds(0.5f);
    }
}

// Lamps light up one after another and stay lit, then go out in the same order. Five lamps need
// 1.5 seconds to fill, hold for another 0.5 and take 1.5 to empty.
Routine MWCFireStationLightsColor::LightAnimation3() {
    while (true) {
        for (std::size_t i = 0; i < lightsList.size(); ++i) {
            Light(i, true);
            co_await Seconds(0.3f);
        }
        co_await Seconds(0.5f);
        for (std::size_t i = 0; i < lightsList.size(); ++i) {
            Light(i, false);
            co_await Seconds(0.3f);
        }
    }
}

MW_COMPONENT(MWCFireStationLightsColor, MWBehaviour, lightsList, animationType, playJustOneType, typeToPlay);

void MWCFireStationHeliTopRotorSound::WhenStarted() {
    if (click)
        click->OnPointerDown.Add<&MWCFireStationHeliTopRotorSound::Tapped>(this);
    ac = Loop(*this, sound);
}

void MWCFireStationHeliTopRotorSound::Tapped() {
    if (ac) {
        if (isOn)
            ac->Stop();
        else
            ac->Play();
    }
    // Flips even when there is no sound to play, so the flag follows the taps.
    isOn = !isOn;
}

MW_COMPONENT(MWCFireStationHeliTopRotorSound, MWBehaviour, click, sound, isOn);

void MWCFireStationWindShock::WhenStarted() {
    ren = Owner().GetInChildren<Engine::SpriteRenderer>(true);
    if (ren) {
        // A sprite already set is kept; otherwise the one showing at start becomes the resting
        // sprite.
        if (!Original)
            Original = ren->GetSprite();
        originalT = ren->GetTransform().LocalPosition();
    }
    if (Ref<MWClickableObject> click = Get<MWClickableObject>())
        click->OnPointerDown.Add<&MWCFireStationWindShock::Tapped>(this);
    // Must come before the saved flutter is resumed, because Tapped plays this sound. Tapped also
    // flips isOff, which is why the flag is first set back to true below.
    ac = Loop(*this, sound);
    if (!isOff) { // saved fluttering: it goes on
        isOff = true;
        Tapped();
    }
}

void MWCFireStationWindShock::Tapped() {
    isOff = !isOff;
    if (!isOff) {
        flicker.Restart(this, BeginFlicker());
        if (ac)
            ac->Play();
        return;
    }
    flicker.Stop();
    if (ren) {
        ren->SetSprite(Original);
        ren->GetTransform().SetLocalPosition(originalT);
    }
    if (ac)
        ac->Stop();
}

// Waits first, so the resting sprite stays for one more FlickerTime after the tap. That sprite is
// normally not Sprite1, so the first change shows Sprite1 at x 0.956, the next Sprite2 at 0.966,
// and so on in turn.
Routine MWCFireStationWindShock::BeginFlicker() {
    while (true) {
        co_await Seconds(FlickerTime);
        if (!ren)
            co_return;
        const bool first = ren->GetSprite() == Sprite1;
        ren->GetTransform().SetLocalPosition({first ? 0.966f : 0.956f, 1.769f, -0.01f});
        ren->SetSprite(first ? Sprite2 : Sprite1);
    }
}

MW_COMPONENT(MWCFireStationWindShock, MWBehaviour, Original, Sprite1, Sprite2, FlickerTime, isOff, sound);

void MWCFireStationControlPanelShowHide::WhenStarted() {
    if (buttonUp)
        buttonUp->OnPointerDown.Add<&MWCFireStationControlPanelShowHide::Up>(this);
    if (buttonDown)
        buttonDown->OnPointerDown.Add<&MWCFireStationControlPanelShowHide::Down>(this);
}

// isDown changes only when a slide ends, so the check on sliding is what keeps a second tap from
// restarting a slide under way.
void MWCFireStationControlPanelShowHide::Down() {
    if (!isDown && !sliding.IsRunning())
        sliding.Restart(this, Slide(buttonDown, -offset, true));
}

void MWCFireStationControlPanelShowHide::Up() {
    if (isDown && !sliding.IsRunning())
        sliding.Restart(this, Slide(buttonUp, offset, false));
}

Routine MWCFireStationControlPanelShowHide::Slide(Ref<MWClickableObject> button, float by, bool down) {
    if (!pannel || !button)
        co_return;
    Engine::Transform& panel = pannel->GetTransform();
    Engine::Transform& knob = button->GetTransform();
    const Vec3 panelFrom = panel.Position(), knobFrom = knob.Position();
    Held deaf = Hold(button->Get<Engine::Collider2D>());
    // Both positions are worked out from where the slide began, not added up step by step, so no
    // error gathers. With offset 3 going down, t = 0.5 puts them 1.5 lower and t = 1 exactly 3
    // lower.
    co_await Over(1, [&](float t) {
        panel.SetPosition(panelFrom + Vec3{0, by * t, 0});
        knob.SetPosition(knobFrom + Vec3{0, by * t, 0});
    });
    // Written last: a slide that could not run for want of a panel or button leaves the flag as it
    // was.
    isDown = down;
}

MW_COMPONENT(MWCFireStationControlPanelShowHide, MWBehaviour, pannel, buttonDown, buttonUp, isDown, offset);

} // namespace Mirrowen::Locations
