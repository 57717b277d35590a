/*
 * Runs a pour as a small state machine around the flag pouring. The first accepted hover report
 * sets the flag, tilts the bowl and starts two clocks, one for the stream and one for the
 * emptying; later reports only keep the bowl pinned. Letting go stops the emptying and clears the
 * flag, and leaving the socket also ends the stream and its sound. Bind has to come before the
 * other steps, which need the host machine. The free functions at the end serve the machine's
 * display and its arrows.
 */
#include "locations/bakery/baking_room/batter.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/scalar.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/recipes/recipe_machine.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void BatterPour::Bind(MWBehaviour& host, std::function<void()> whenEmptied, bool upright) {
    // Only a plain pointer is kept, so the host must outlive its use by the pour.
    machine = &host;
    emptied = std::move(whenEmptied);
    uprightAtOnce = upright;
}

void BatterPour::MakeSound(Ref<Engine::AudioClip> clip) {
    if (!machine)
        return;
    Engine::Transform* parent = machine->GetTransform().Parent();
    // A machine at the top of the hierarchy has no parent, so the sound is then placed at the
    // machine itself.
    ac = BorrowSound(*machine, clip, {.keep = true, .at = parent ? parent : &machine->GetTransform()});
    if (!ac)
        return;
    ac->SetLoop(true);
    ac->SetLockZToCamera(true);
}

bool BatterPour::IgnoresAllButBowls(Ref<MWDraggableObject> draggable) {
    return !draggable || !draggable->Get<Extensions::MWECrafting>();
}

void BatterPour::TurnUpright(MWDraggableObject& bowl) {
    // Ends a tilt still in progress, so that it can't work against the turn back.
    Tween::Stop(bowl);
    Tween::Turn(bowl, {0, 0, 0}, TILT_TIME);
}

void BatterPour::HeldOver(Ref<MWDraggableObject> bowl, const MWSocket& socket, bool machineFull,
                          Ref<Extensions::MWEInstantiateParticleSystem> stream) {
    if (machineFull || !machine)
        return;
    Ref<Extensions::MWECrafting> crafting = bowl->Get<Extensions::MWECrafting>();
    if (!crafting || !crafting->GetLastRecipe())
        return;
    // Set before the check on pouring, so the bowl is pinned again on each report, during the pour
    // as well.
    bowl->GetTransform().SetPosition(socket.GetTransform().Position() + PIN_OFFSET);
    // From here on the steps run once per pour; without this return each report would restart the
    // tilt and both clocks, and the bowl would never empty.
    if (pouring)
        return;
    Tween::Stop(*bowl);
    Tween::Turn(*bowl, {0, 0, TILT}, TILT_TIME);
    // White stands in when the bowl has no fill picture, so the colour of an earlier pour doesn't
    // carry over.
    liquidColor = Color{1, 1, 1, 1};
    if (crafting->fillObject)
        if (Ref<Engine::SpriteRenderer> fill = crafting->fillObject->Get<Engine::SpriteRenderer>())
            liquidColor = fill->GetColor();
    // A start still pending from an earlier pour would otherwise open the stream too soon in this
    // one.
    streamStart.Cancel();
    streamStart = After(*machine, STREAM_AFTER, [this, stream] { StartStream(stream); });
    emptying.Restart(machine, EmptyBowl(bowl, stream));
    // Drops the previous bowl first, so Released is registered on one bowl at a time, and once
    // only.
    Unlisten();
    listened = bowl;
    bowl->OnPointerUp.Add<&BatterPour::Released>(this);
    pouring = true;
}

void BatterPour::StartStream(Ref<Extensions::MWEInstantiateParticleSystem> stream) {
    if (stream) {
        // The colour is applied just before playing, from the value saved when the pour began.
        if (Ref<Engine::ParticleSystem> ps = stream->ParticleSystem())
            ps->startColor = liquidColor;
        stream->Play();
    }
    if (ac)
        ac->Play();
}

void BatterPour::StopStream(Ref<Extensions::MWEInstantiateParticleSystem> stream, Ref<MWAudioController> ac) {
    if (stream)
        stream->Stop();
    if (ac)
        ac->Stop();
}

// Counted from the start of the pour, the stream opens at 1 s and this resumes at 2 s, so batter
// flows for about a second. The flag pouring stays set afterwards, which keeps a bowl still held
// over the socket from starting another pour.
Routine BatterPour::EmptyBowl(Ref<MWDraggableObject> bowl, Ref<Extensions::MWEInstantiateParticleSystem> stream) {
    co_await Seconds(EMPTY_AFTER);
    if (Ref<Extensions::MWECrafting> crafting = bowl ? bowl->Get<Extensions::MWECrafting>() : nullptr) {
        // Both the contents and the last recipe are cleared; HeldOver refuses a bowl without a
        // last recipe, so an emptied one can't pour again until something new is made in it.
        crafting->ResetAll();
        crafting->ResetLastRecipe();
    }
    if (emptied)
        emptied();
    if (bowl)
        Tween::Turn(*bowl, {0, 0, 0}, TILT_TIME);
    StopStream(stream, ac);
}

void BatterPour::Released() {
    // Stopping the routine before its two seconds are over is what lets the bowl keep its batter.
    // The stream is not handled here but in Left.
    emptying.Stop();
    pouring = false;
    // The turn comes before Unlisten, which empties the reference used here.
    if (listened)
        TurnUpright(*listened);
    Unlisten();
}

void BatterPour::Left(Ref<MWDraggableObject> bowl, Ref<Extensions::MWEInstantiateParticleSystem> stream) {
    emptying.Stop();
    pouring = false;
    Tween::Stop(*bowl);
    if (uprightAtOnce)
        bowl->GetTransform().SetLocalEulerAngles({0, 0, 0});
    else
        Tween::Turn(*bowl, {0, 0, 0}, TILT_TIME);
    // Another bowl may be the one listened to, and its registration must survive this one's
    // leaving.
    if (listened == bowl)
        Unlisten();
    // Let go after 0.5 s, the stream hasn't started yet; without the cancel it would open at 1 s
    // with no bowl there.
    streamStart.Cancel();
    StopStream(stream, ac);
}

void BatterPour::Unlisten() {
    // The destructor comes through here too, so the bowl isn't left calling a pour that no longer
    // exists.
    if (listened)
        listened->OnPointerUp.Remove<&BatterPour::Released>(this);
    listened = {};
}

int StepChoice(int index, int count, bool forward) {
    if (count <= 0)
        return 0;
    const int next = forward ? index + 1 : index - 1;
    // In C++ the remainder keeps the sign of the dividend, hence the added count: back from 0 of 5
    // gives -1, then 4, and 4 stays 4. Forward from 4 gives 5, which wraps to 0.
    return ((next % count) + count) % count;
}

void SetChildActive(const Ref<Engine::Transform>& parent, int index, bool on) {
    if (parent && index >= 0 && index < parent->ChildCount())
        parent->Child(index)->Owner().SetActive(on);
}

void SetTouchable(const Ref<MWClickableObject>& clickable, bool on) {
    if (clickable)
        if (Ref<Engine::BoxCollider2D> box = clickable->Get<Engine::BoxCollider2D>())
            box->SetEnabled(on);
}

// The references are taken by value because the routine goes on after the call returns. The arrows
// are enabled again only by its last two lines, which are reached without a picture as well.
Routine GrowIn(Ref<Engine::SpriteRenderer> picture, Ref<MWClickableObject> arrows, Ref<MWClickableObject> moreArrows) {
    SetTouchable(arrows, false);
    SetTouchable(moreArrows, false);
    const auto scale = [picture](float s) {
        if (picture)
            picture->GetTransform().SetLocalScale(Vec3::One() * s);
    };
    if (picture) {
        scale(0.2f);
        // Halfway through the first stretch the scale is 0.65; the second starts from the same 1.1
        // at which this one ends, so there is no jump between them.
        const auto overshoot = [scale](float k) { scale(Engine::Lerp(0.2f, 1.1f, k)); };
        const auto settle = [scale](float k) { scale(Engine::Lerp(1.1f, 1.f, k)); };
        co_await Over(0.3f, overshoot);
        co_await Over(0.1f, settle);
        scale(1);
    }
    SetTouchable(arrows, true);
    SetTouchable(moreArrows, true);
}

} // namespace Mirrowen::Locations
