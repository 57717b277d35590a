/*
 * Swaps the still skeleton for a randomly chosen animation and back again. The tap hides the still
 * sprite and plays the dance; the animation's own end event restores the sprite and starts a
 * timer, and the timer lets go of the hold in deaf. That hold lasts from the tap to the end of the
 * rest, so one dance runs at a time.
 */
#include "locations/school/classroom/skeleton.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

using Extensions::MWEObjectAnimation;

void MWCSchoolSkeletonAnim::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCSchoolSkeletonAnim::Clickable_OnPointerDown>(this);
    still = GetInChildren<Engine::SpriteRenderer>();
    // A dance cut short by a save stands as the still skeleton again.
    if (still)
        still->SetEnabled(true);
    for (const Ref<MWEObjectAnimation>& dance : animations)
        if (dance) {
            dance->Owner().SetActive(false);
            dance->onEndAnimReached.Add<&MWCSchoolSkeletonAnim::OnEndAnimReached>(this);
            // Reaching either end counts as the end of the dance, so one that finishes on its
            // first frame is handled too.
            dance->onStartAnimReached.Add<&MWCSchoolSkeletonAnim::OnEndAnimReached>(this);
        }
}

void MWCSchoolSkeletonAnim::Clickable_OnPointerDown() {
    if (deaf.Holding() || animations.empty())
        return;
    deaf = Hold(Get<Engine::Collider2D>());
    // The result is used as an index, so Range must leave out its upper bound: with three dances r
    // is 0, 1 or 2.
    r = Engine::GameRandom().Range(0, static_cast<int>(animations.size()));
    const Ref<MWEObjectAnimation>& dance = animations[static_cast<std::size_t>(r)];
    if (!dance) {
        // An empty entry sends no end event, so the hold must be released here or the skeleton
        // would stay deaf.
        deaf.Release();
        return;
    }
    if (still)
        still->SetEnabled(false);
    dancing = true;
    dance->Owner().SetActive(true);
    dance->PlayTheAnimation();
    if (!sounds.empty())
        PlayOnce(*this,
                 sounds[static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(sounds.size())))],
                 {.at = this});
}

void MWCSchoolSkeletonAnim::OnEndAnimReached(Ref<MWBehaviour> sender) {
    if (still)
        still->SetEnabled(true);
    dancing = false;
    if (Ref<MWEObjectAnimation> dance = sender.As<MWEObjectAnimation>()) {
        dance->ResetAnimation(true);
        dance->Owner().SetActive(false);
    }
    // From here Dancing() gives -1 while IsResting() stays true for another half second.
    rest = After(*this, RestAfterDance, &MWCSchoolSkeletonAnim::ReEnableBoxCol);
}

void MWCSchoolSkeletonAnim::ReEnableBoxCol() {
    deaf.Release();
}

MW_COMPONENT(MWCSchoolSkeletonAnim, MWBehaviour, animations, sounds);

} // namespace Mirrowen::Locations
