/*
 * Runs a light and sound desk from the disc in its slot. The first class answers the socket: a
 * disc sets the beat, starts particles, speakers and the moving sliders, and may change the
 * lights, and taking it out stops the movement. The second class recolours the lights for one
 * colour and can be set off by a tap or by a disc whose name holds its colour word.
 */
#include "locations/fashionshow/catwalk/dj_desk.hpp"

#include <algorithm>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/fashionshow/shared/custom_sound.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEClickObjectAnimation;

namespace {

// The disc's colour word, tested in this order, chooses the lights and the beat.
constexpr float RedBeat = 0.3f, GreenBeat = 0.2f, BlueBeat = 0.15f;

Ref<MWEClickObjectAnimation> Pulse(const Ref<Engine::SceneObject>& speaker) {
    return speaker ? speaker->Get<MWEClickObjectAnimation>() : nullptr;
}

} // namespace

void MWCFashionShowCdSocketChangeLights::WhenStarted() {
    socket = Get<MWSocket>();
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCFashionShowCdSocketChangeLights::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCFashionShowCdSocketChangeLights::Socket_OnRemovedObject>(this);
    // A disc left in the slot by the last game beats again; the lights kept their colour.
    if (const Ref<MWDraggableObject> disc = socket->GetDraggableAtIndex(0))
        StartBeat(*disc, false);
}

void MWCFashionShowCdSocketChangeLights::Socket_OnReceivedObject(Ref<MWDraggableObject> disc) {
    StartBeat(*disc, true);
}

// Looks for a colour word anywhere in the disc's name and takes the first that fits: "blue_disc"
// gives 0.15 seconds, while a name with both "red" and "green" counts as red. A name with none of
// them leaves waitTime as it was. At start setColour is false, so a disc found in the slot neither
// repaints the lights nor plays the changer's click.
void MWCFashionShowCdSocketChangeLights::StartBeat(MWDraggableObject& disc, bool setColour) {
    const std::string& name = disc.Owner().Name();
    const struct {
        const char* word;
        const Ref<MWCFashionShowLightColorChanger>& changer;
        float beat;
    } beats[] = {{"red", red, RedBeat}, {"green", green, GreenBeat}, {"blue", blue, BlueBeat}};
    for (const auto& b : beats)
        if (name.find(b.word) != std::string::npos) {
            waitTime = b.beat;
            if (b.changer && setColour)
                b.changer->ChangeColor();
            break;
        }
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& effect : particles)
        if (effect)
            effect->Play();
    disk = Ref<Engine::Transform>(&disc.GetTransform());
    // Centres the disc in its slot a moment after the event instead of within it. The call goes by
    // name, so the text must match the operation registered for SetPosition below, and disk must
    // be set beforehand.
    Engine::Invoke(*this, "SetPosition", 0.01f);
    for (const Ref<Engine::SceneObject>& speaker : speakers)
        if (const Ref<MWEClickObjectAnimation> pulse = Pulse(speaker); pulse && !pulse->isPlaying)
            pulse->PlayAnimation(true); // a speaker already pulsing goes on
    Engine::StartRoutine(*this, ButtonsMove());
}

void MWCFashionShowCdSocketChangeLights::SetPosition() {
    if (disk)
        disk->SetLocalPosition({0, 0, 0});
}

// Moves each slider to a random place on one side of where it stands, then changes sides for the
// next beat. With limits -2 and 2 and a slider at 0.5, the target lies between -2 and 0.5 when
// sideToGo is true and between 0.5 and 2 when it is false. The loop ends only from outside,
// through StopAllRoutines.
Routine MWCFashionShowCdSocketChangeLights::ButtonsMove() {
    for (;;) {
        for (const DJButtons& slider : buttonList) {
            if (!slider.rButton)
                continue;
            const float now = slider.rButton->GetTransform().LocalPosition().x;
            const float from = sideToGo ? slider.limits.x : now;
            const float to = sideToGo ? now : slider.limits.y;
            // Sorting the two ends keeps the range in order even if the slider stands outside its
            // limits.
            const float x = Engine::GameRandom().Range(std::min(from, to), std::max(from, to));
            // The move lasts as long as the wait below, so a slider arrives about when its next
            // target is drawn.
            Engine::Tween::Move(*slider.rButton, {x, 0, 0}, waitTime)
                .Axes(Engine::Axes::X)
                .Local()
                .Ease(Engine::Ease::Linear);
        }
        // Before any coloured disc the beat has no length: the sliders then step every frame.
        if (waitTime > 0)
            co_await Seconds(waitTime);
        else
            co_await NextFrame();
        sideToGo = !sideToGo;
    }
}

// Ends ButtonsMove along with this object's other routines. The lights and waitTime stay as the
// disc left them.
void MWCFashionShowCdSocketChangeLights::Socket_OnRemovedObject() {
    StopAllRoutines();
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& effect : particles)
        if (effect)
            effect->Stop();
    for (const Ref<Engine::SceneObject>& speaker : speakers)
        if (const Ref<MWEClickObjectAnimation> pulse = Pulse(speaker)) {
            pulse->StopAnimation(true);
            pulse->ResetAnimation(true);
        }
}

void MWCFashionShowLightColorChanger::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFashionShowLightColorChanger::ChangeColor>(this);
    click = FashionShow::CustomSound(*this, clickSound);
}

void MWCFashionShowLightColorChanger::ChangeColor() {
    if (lights)
        for (const Ref<Engine::SpriteRenderer>& lamp : lights->GetAllInChildren<Engine::SpriteRenderer>(true))
            lamp->SetColor(colorToChange);
    // All buttons are switched on before the own one is switched off; the other way round, an own
    // button lying among them would light up again.
    if (buttons)
        for (const Ref<Engine::SpriteRenderer>& button : buttons->GetAllInChildren<Engine::SpriteRenderer>())
            button->SetEnabled(true);
    for (const Ref<Engine::SceneObject>& beam : reflectorLights)
        if (beam)
            if (const Ref<Engine::SpriteRenderer> sprite = beam->Get<Engine::SpriteRenderer>())
                sprite->SetColor(colorToChange);
    if (ownButton)
        if (const Ref<Engine::SpriteRenderer> sprite = ownButton->Get<Engine::SpriteRenderer>())
            sprite->SetEnabled(false);
    FashionShow::Play(click);
}

MW_STRUCT(MWCFashionShowCdSocketChangeLights::DJButtons, rButton, limits);

MW_REGISTER(MWCFashionShowCdSocketChangeLights, MWBehaviour) {
    MW_FIELDS(MWCFashionShowCdSocketChangeLights, red, green, blue, particles, speakers, buttonList);
    type.Operation<&MWCFashionShowCdSocketChangeLights::SetPosition>("SetPosition");
}

MW_REGISTER(MWCFashionShowLightColorChanger, MWBehaviour) {
    MW_FIELDS(MWCFashionShowLightColorChanger, lights, colorToChange, buttons, ownButton, clickSound, reflectorLights);
    type.Operation<&MWCFashionShowLightColorChanger::ChangeColor>("ChangeColor");
}

} // namespace Mirrowen::Locations
