/*
 * Eggs, mother bird and flowers each run their own timed routines, held in slots so that a new one
 * replaces the old. A hatched egg reports to the mother through her static Instance; she counts,
 * and at the fourth report plays her animation and sends one delay to the flowers and the eggs.
 * That delay closes the flowers and starts the eggs over, ready for another round.
 */
#include "locations/preschool/playground/bird_nest.hpp"

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {
namespace {

// The renderer of the first child: the open eye drawn over a face.
Ref<Engine::SpriteRenderer> EyeOf(const MWBehaviour& b) {
    Engine::Transform& t = b.GetTransform();
    return t.ChildCount() > 0 ? t.Child(0)->Owner().Get<Engine::SpriteRenderer>() : nullptr;
}

void Enable(const Ref<Engine::SpriteRenderer>& r, bool on) {
    if (r)
        r->SetEnabled(on);
}

// Opens the eye for a moment every few seconds, for as long as `awake` holds.
template <class Awake>
Routine Blinking(Ref<Engine::SpriteRenderer> eye, Awake awake) {
    // The condition is looked at only between blinks: after a wait of 2 to 6 s the eye still opens
    // for its 0.2 s, even if `awake` has failed meanwhile.
    while (awake()) {
        co_await Seconds(Engine::GameRandom().Range(MWCPreschoolEgg::blinkMin, MWCPreschoolEgg::blinkMax));
        Enable(eye, true);
        co_await Seconds(MWCPreschoolEgg::blinkTime);
        Enable(eye, false);
    }
}

} // namespace

void MWCPreschoolEgg::WhenStarted() {
    spr = Get<Engine::SpriteRenderer>();
    eye = EyeOf(*this);
    Whole();
    clickable = false;
    life.Restart(this, Spawn());
}

void MWCPreschoolEgg::Whole() {
    if (spr && !frames.empty())
        spr->SetSprite(frames[0]);
    Enable(spr, false);
    Enable(eye, false);
}

// Nothing of the nest is kept: after a load every egg is whole and hidden again.
void MWCPreschoolEgg::WhenLoaded() {
    life.Restart(this, ResetEgg(0));
}

// Spawn, Hatch and ResetEgg share the slot `life`, so an egg is in one of these stages at a time.
void MWCPreschoolEgg::Despawn(float timer) {
    life.Restart(this, ResetEgg(timer));
}

void MWCPreschoolEgg::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    if (clickable)
        life.Restart(this, Hatch());
}

Routine MWCPreschoolEgg::Spawn() {
    co_await Seconds(activateIn);
    Enable(spr, true);
    clickable = true;
}

Routine MWCPreschoolEgg::Hatch() {
    // Cleared before the pictures run, so a second tap does not start the hatching over.
    clickable = false;
    PlayOnce(*this, sound);
    // The mother hears of it only after the last picture: five frames at 0.1 s make half a second.
    for (const Ref<Engine::Sprite>& f : frames) {
        if (spr)
            spr->SetSprite(f);
        co_await Seconds(animationSpeed);
    }
    if (MWCPreschoolMotherBird::Instance)
        MWCPreschoolMotherBird::Instance->EggHatched();
    blinking.Restart(this, Blink());
}

Routine MWCPreschoolEgg::Blink() {
    // The renderer is copied into the lambda because the blinking goes on long after this call has
    // returned.
    const Ref<Engine::SpriteRenderer> shell = spr;
    return Blinking(eye, [shell] { return shell && shell->Enabled(); });
}

// A reset egg cannot be hatched while it waits hidden: it becomes touchable only when it shows again.
Routine MWCPreschoolEgg::ResetEgg(float timer) {
    clickable = false;
    // The egg stays as it is during this wait. With a timer of 8 and activateIn of 2 it hides
    // after 8 s and shows whole again at 10 s.
    co_await Seconds(timer);
    Whole();
    blinking.Stop();
    Enable(eye, false);
    co_await Spawn();
}

void MWCPreschoolMotherBird::WhenStarted() {
    spr = Get<Engine::SpriteRenderer>();
    eye = EyeOf(*this);
    // The first mother bird stays the one in charge; a later one removes her own object and must
    // return before she takes over Instance.
    if (Instance && Instance.Get() != this) {
        Engine::Destroy(Owner());
        return;
    }
    Instance = Ref<MWCPreschoolMotherBird>(this);
    eggsHatched = 0;
    blinking.Restart(this, Blink());
}

Routine MWCPreschoolMotherBird::Blink() {
    return Blinking(eye, [] { return true; });
}

void MWCPreschoolMotherBird::EggHatched() {
    // Hatchings are counted, not particular eggs: the first three return here, the fourth
    // celebrates and sets the count back to 0.
    if (++eggsHatched < eggsToCelebrate)
        return;
    Blossom();
    eggsHatched = 0;
}

void MWCPreschoolMotherBird::Blossom() {
    anim.Restart(this, PlayAnim());
    PlayOnce(*this, soundOnAllEggsHatch);
    // Only direct children are reached, flowers under decorations and eggs under eggs. Both get
    // the same delay, so the flowers begin to close as the eggs hide.
    for (const Ref<Engine::SceneObject>& parent : {decorations, eggs}) {
        if (!parent)
            continue;
        Engine::Transform& t = parent->GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) {
            Engine::SceneObject& child = t.Child(i)->Owner();
            if (const Ref<MWCPreschoolFlower> f = child.Get<MWCPreschoolFlower>(); f && parent == decorations)
                f->TriggerBlossom(despawnTime);
            if (const Ref<MWCPreschoolEgg> e = child.Get<MWCPreschoolEgg>(); e && parent == eggs)
                e->Despawn(despawnTime);
        }
    }
}

Routine MWCPreschoolMotherBird::PlayAnim() {
    blinking.Stop();
    // The blinking may have been stopped with the eye open, which would then stay drawn over the
    // moving pictures.
    Enable(eye, false);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (spr)
            spr->SetSprite(frames[i]);
        co_await Seconds(animationSpeed);
    }
    // The pictures run back to the first, the last one showing twice as long: three frames give 0,
    // 1, 2, 2, 1, 0.
    for (std::size_t i = frames.size(); i-- > 0;) {
        if (spr)
            spr->SetSprite(frames[i]);
        co_await Seconds(animationSpeed);
    }
    blinking.Restart(this, Blink());
}

void MWCPreschoolFlower::WhenStarted() {
    spr = Get<Engine::SpriteRenderer>();
}

void MWCPreschoolFlower::Show(std::size_t i) {
    if (spr && i < frames.size())
        spr->SetSprite(frames[i]);
}

// Both routines start together in slots of their own, so the timer counts from the trigger, not
// from the full bloom. Ten frames at 0.1 s take 1 to 6 s to open, which fits in a delay of 8 s.
void MWCPreschoolFlower::TriggerBlossom(float timer) {
    opening.Restart(this, Blossom());
    closing.Restart(this, UnBlossom(timer));
}

Routine MWCPreschoolFlower::Blossom() {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Each flower draws its own pause before every picture, so flowers triggered together do
        // not open in step.
        co_await Seconds(Engine::GameRandom().Range(0.f, 0.5f));
        Show(i);
        co_await Seconds(animationSpeed);
    }
}

Routine MWCPreschoolFlower::UnBlossom(float timer) {
    co_await Seconds(timer);
    // The index is unsigned, so it is tested before it is lowered; the loop ends after frame 0,
    // the closed flower.
    for (std::size_t i = frames.size(); i-- > 0;) {
        co_await Seconds(Engine::GameRandom().Range(0.f, 0.5f));
        Show(i);
        co_await Seconds(animationSpeed);
    }
}

MW_COMPONENT(MWCPreschoolEgg, MWInteractive, frames, animationSpeed, sound, activateIn, clickable);
MW_COMPONENT(MWCPreschoolMotherBird, MWBehaviour, decorations, eggs, frames, soundOnAllEggsHatch, despawnTime,
             animationSpeed);
MW_COMPONENT(MWCPreschoolFlower, MWBehaviour, frames, animationSpeed);

} // namespace Mirrowen::Locations
