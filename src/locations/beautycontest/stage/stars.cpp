/*
 * Counts the taps on each star and passes a full count on to the whole group. The manager finds
 * the stars below it at start and subscribes to each one's OnCounterReached, so a star reaches its
 * siblings without knowing them.
 */
#include "locations/beautycontest/stage/stars.hpp"

#include "engine/object/scene_object.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCBeautyContestClickableStar::WhenStarted() {
    psInst = Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
}

void MWCBeautyContestClickableStar::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (++clickCounter < TapsToAll) {
        PlayParticleSystem();
        return;
    }
    // Raised before the reset, so the group call still sees a count of 7 and picks sounds[6] for
    // this star.
    OnCounterReached.Raise(Ref<MWBehaviour>(this));
    clickCounter = 0;
    PlaySound();
}

void MWCBeautyContestClickableStar::PlaySound() {
    // A count of 3 picks sounds[2], and a count of 0 wraps to the last clip. An empty list gives
    // -1, which the range check turns into silence.
    const int index = clickCounter - 1 < 0 ? static_cast<int>(sounds.size()) - 1 : clickCounter - 1;
    if (index >= 0 && index < static_cast<int>(sounds.size()))
        PlayOnce(*this, sounds[index]);
}

void MWCBeautyContestClickableStar::PlayParticleSystem() {
    if (!psInst)
        return;
    PlaySound();
    psInst->Play();
}

void MWCBeautyContestStageStarsManager::WhenStarted() {
    stars = Owner().GetAllInChildren<MWCBeautyContestClickableStar>(true);
    for (const Ref<MWCBeautyContestClickableStar>& star : stars)
        star->OnCounterReached.Add<&MWCBeautyContestStageStarsManager::PlayAllParticleSystems>(this);
}

void MWCBeautyContestStageStarsManager::PlayAllParticleSystems() {
    for (const Ref<MWCBeautyContestClickableStar>& star : stars)
        if (star)
            star->PlayParticleSystem();
}

MW_COMPONENT(MWCBeautyContestClickableStar, MWInteractive, sounds);
MW_COMPONENT(MWCBeautyContestStageStarsManager, MWBehaviour);

} // namespace Mirrowen::Locations
