/*
 * Keeps an animation and a looping sound in step with the sockets found beneath the object. Every
 * hook's two events lead back here: an arrival rechecks all the hooks and may start the carousel,
 * while a removal stops it without any check. The hook list is built once at start, and each later
 * check walks that same list.
 */
#include "locations/stores/baby_store/hanging_carousel.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCStoresHangingToys::WhenStarted() {
    anim = Get<Engine::Animator>();
    for (const Ref<MWSocket>& hook : Owner().GetAllInChildren<MWSocket>(true)) {
        sockets.push_back(hook);
        hook->OnReceivedObject.Add<&MWCStoresHangingToys::Received>(this);
        hook->OnRemovedObject.Add<&MWCStoresHangingToys::Removed>(this);
    }
    audContr.Attach(this, loop, {.loop = true, .spatialBlend = 1});
    // Toys may already hang on every hook before the handlers above are added, so the check runs
    // once here as well.
    if (AllHooksFull())
        StartCarousel();
}

bool MWCStoresHangingToys::AllHooksFull() const {
    // With no hooks the loop below would find nothing missing and report full, so an empty list
    // counts as not full.
    if (sockets.empty())
        return false;
    for (const Ref<MWSocket>& hook : sockets)
        if (!hook || !hook->FirstChild())
            return false;
    return true;
}

void MWCStoresHangingToys::Received() {
    // The count plays no part in the decision; the hooks themselves are looked at.
    ++numberOfToys;
    if (AllHooksFull())
        StartCarousel();
}

void MWCStoresHangingToys::Removed() {
    --numberOfToys;
    if (anim)
        anim->Play("Default");
    audContr.Stop();
}

void MWCStoresHangingToys::StartCarousel() {
    if (anim)
        anim->Play("Play");
    audContr.Play();
    OnCarouselStart.Raise();
}

MW_REGISTER(MWCStoresHangingToys, MWBehaviour) {
    MW_FIELDS(MWCStoresHangingToys, loop, numberOfToys)
    type.Event<&MWCStoresHangingToys::OnCarouselStart>("OnCarouselStart");
}

} // namespace Mirrowen::Locations
