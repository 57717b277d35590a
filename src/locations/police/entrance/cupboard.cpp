/*
 * Plays a sound for the cupboard door by looking at which picture of its animation is showing when
 * a tap arrives. It only reads the animation and never moves it, so the sounds depend on the order
 * and number of the pictures.
 */
#include "locations/police/entrance/cupboard.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCPoliceCupBoardSounds::WhenStarted() {
    clickable = Get<MWClickableObject>();
    anim = Get<Extensions::MWEClickObjectAnimation>();
    const Core::BorrowOptions own{.keep = true, .at = this};
    openAc = BorrowSound(*this, openSound, own);
    closeAc = BorrowSound(*this, closeSound, own);
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPoliceCupBoardSounds::Clickable_OnPointerDown>(this);
}

bool MWCPoliceCupBoardSounds::Shows(int frame) const {
    const Engine::Transform& t = anim->GetTransform();
    // The pictures are the animation's children. The count is tested first, so with only five
    // children OpenFrame 5 gives false instead of reaching past the last.
    return frame < t.ChildCount() && t.Child(frame)->Owner().ActiveSelf();
}

void MWCPoliceCupBoardSounds::Clickable_OnPointerDown() {
    if (!anim)
        return;
    // A tap while one of the middle pictures shows matches neither case and makes no sound.
    if (Shows(ShutFrame)) {
        if (openAc)
            openAc->Play();
    } else if (Shows(OpenFrame)) {
        if (closeAc)
            closeAc->Play();
    }
}

MW_COMPONENT(MWCPoliceCupBoardSounds, MWBehaviour, openSound, closeSound);

} // namespace Mirrowen::Locations
