/*
 * Steps through a ring of backdrops with a pulled rope, and switches a fan on and off. A tap
 * advances index, brings the coming backdrop to the front and starts a routine that lets the rope
 * back and slides the backdrop down. Finish then settles the positions, and a save during the
 * change stops the routine and goes straight to Finish. The fan is separate and keeps its state in
 * isOn.
 */
#include "locations/fashionshow/photo_room/backdrop_stand.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/fashionshow/shared/custom_sound.hpp"

namespace Mirrowen::Locations {

namespace {

// Local heights and seconds: the rope goes down 1.32 in 0.2 s and takes as long to return.
constexpr float RopePulled = 5.88f, RopeRest = 7.2f, RopeTime = 0.2f;
constexpr float ParkedHeight = 5;
constexpr float SlideFor = 0.8f; // of which the first 0.3 s the backdrop waits at the top
// The coming backdrop is drawn over the shown one while it slides, then drops to the common order
// so that the next can cover it.
constexpr int FrontOrder = 9, ShownOrder = 8;

void SetOrder(const Ref<Engine::SceneObject>& backdrop, int order) {
    if (backdrop)
        if (const Ref<Engine::SpriteRenderer> sprite = backdrop->Get<Engine::SpriteRenderer>())
            sprite->SetSortingOrder(order);
}

void PlaceAt(const Ref<Engine::SceneObject>& backdrop, float y) {
    if (backdrop)
        backdrop->GetTransform().SetLocalPosition({0, y, 0});
}

void MoveRope(const Ref<Engine::SceneObject>& rope, float y) {
    if (rope)
        Engine::Tween::Move(*rope, {0, y, 0}, RopeTime).Axes(Engine::Axes::Y).Local().Ease(Engine::Ease::Linear);
}

} // namespace

void MWCFashionShowChangeBackground::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFashionShowChangeBackground::Clickable_OnPointerDown>(this);
    if (index >= 0 && index < static_cast<int>(sounds.size()))
        audioContr = FashionShow::CustomSound(*this, sounds[index]);
}

void MWCFashionShowChangeBackground::Clickable_OnPointerDown() {
    if (backgrounds.empty())
        return;
    // Held until Finish, so a second tap cannot advance index during a change.
    if (const Ref<Engine::BoxCollider2D> own = Get<Engine::BoxCollider2D>())
        deaf = Hold(Ref<Engine::Collider2D>(own));
    MoveRope(rope, RopePulled);
    // With three backdrops, 2 is followed by 0.
    index = (index + 1) % static_cast<int>(backgrounds.size());
    PlaySound();
    SetOrder(backgrounds[index], FrontOrder);
    changing.Restart(this, MoveRopeBackgrounds());
}

void MWCFashionShowChangeBackground::PlaySound() {
    // There may be fewer sounds than backdrops; one without a sound changes silently.
    if (!audioContr || index < 0 || index >= static_cast<int>(sounds.size()))
        return;
    audioContr->Stop();
    if (const Ref<Engine::AudioSource> source = audioContr->Source())
        source->SetClip(sounds[index]);
    audioContr->Play();
}

// Waits for the rope to be pulled, then lets it rise while the backdrop slides, about 1 s in all
// from the tap.
Routine MWCFashionShowChangeBackground::MoveRopeBackgrounds() {
    co_await Seconds(RopeTime);
    MoveRope(rope, RopeRest);
    const Ref<Engine::SceneObject> coming = backgrounds[index];
    co_await Over(SlideFor, [&](float t) {
        // Linear over the whole time, held at the top for its first 0.3 s and down in the last 0.5 s.
        const float p = std::clamp(1 - 2 * (SlideFor - SlideFor * t), 0.f, 1.f);
        // At t 0.375, 0.3 s in, p is 0 and the height 5; at t 0.5 p is 0.2 and the height 4; at t
        // 1 it is 0.
        PlaceAt(coming, ParkedHeight - ParkedHeight * p);
    });
    Finish();
}

// The new backdrop down, the one before it parked above, and the stand listening again.
void MWCFashionShowChangeBackground::Finish() {
    const int count = static_cast<int>(backgrounds.size());
    PlaceAt(backgrounds[index], 0);
    // Adding count - 1 steps back without going negative: with three backdrops, index 0 gives 2,
    // where -1 % 3 would give -1.
    PlaceAt(backgrounds[(index + count - 1) % count], ParkedHeight);
    SetOrder(backgrounds[index], ShownOrder);
    deaf = {};
    OnBackgroundChanged.Raise(Ref<MWBehaviour>(this));
}

// Completes a running change at once, so that the save holds a settled stand and not a backdrop
// halfway down.
void MWCFashionShowChangeBackground::WhenSaving() {
    if (!changing.IsRunning())
        return;
    changing.Stop();
    if (rope) {
        // The rope's tween runs apart from the routine, so stopping the routine does not stop it;
        // the rope is then set to its rest height directly.
        Engine::Tween::Stop(*rope);
        rope->GetTransform().SetLocalPosition({rope->GetTransform().LocalPosition().x, RopeRest, 0});
    }
    Finish();
}

void MWCFashionShowFan::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFashionShowFan::Clickable_OnPointerDown>(this);
    audioContr = FashionShow::CustomSound(*this, sound, true);
    anim = Get<Extensions::MWEObjectAnimation>();
    // Off at every start, as its switch then shows.
    if (button && off)
        button->SetSprite(off);
    if (anim) {
        anim->StopAnimation(true);
        anim->ResetAnimation(true);
    }
}

// Flips the state first, then brings sound, animation, switch picture and particles in line with
// it. Switching off also resets the animation, as at the start.
void MWCFashionShowFan::Clickable_OnPointerDown() {
    isOn = !isOn;
    if (isOn) {
        FashionShow::Play(audioContr);
        if (anim)
            anim->PlayTheAnimation();
    } else {
        FashionShow::Stop(audioContr);
        if (anim) {
            anim->StopAnimation(true);
            anim->ResetAnimation(true);
        }
    }
    if (button)
        button->SetSprite(isOn ? on : off);
    if (particle) {
        if (isOn)
            particle->Play();
        else
            particle->Stop();
    }
}

MW_REGISTER(MWCFashionShowChangeBackground, MWBehaviour) {
    MW_FIELDS(MWCFashionShowChangeBackground, rope, backgrounds, sounds, index);
    type.Operation<&MWCFashionShowChangeBackground::PlaySound>("PlaySound");
}

MW_COMPONENT(MWCFashionShowFan, MWBehaviour, sound, on, off, button, particle);

} // namespace Mirrowen::Locations
