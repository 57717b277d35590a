/*
 * Turns one flag, isOpen, over on every tap and makes the lid, the socket's collider and the tune
 * follow it. WhenStarted finds the parts among the children and borrows the tune once; HandleTap
 * then just plays or stops it. Each part is optional, and a missing one leaves the others working.
 */
#include "locations/grandparents/hallway/jewellery_box.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsJewelryBox::WhenStarted() {
    lidAnim = GetInChildren<Extensions::MWEObjectAnimation>(true);
    socket = GetInChildren<MWSocket>(true);
    clickable = GetInChildren<MWClickableObject>(true);
    if (clickable)
        clickable->OnPointerUp.Add<&MWCGrandparentsJewelryBox::HandleTap>(this);
    if (music) {
        ac = BorrowSound(*this, music, {.at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetVolume(MusicVolume);
        }
    }
}

// ac stays null when no music is set or none could be borrowed, and the box then counts as not
// playing.
bool MWCGrandparentsJewelryBox::Playing() const {
    return ac && ac->IsPlaying();
}

void MWCGrandparentsJewelryBox::HandleTap() {
    isOpen = !isOpen;
    if (lidAnim)
        lidAnim->PlayTheAnimation();
    if (socket)
        if (const Ref<Engine::Collider2D> collider = socket->Collider())
            collider->SetEnabled(isOpen);
    if (ac) {
        if (isOpen)
            ac->Play();
        else
            ac->Stop();
    }
}

MW_COMPONENT(MWCGrandparentsJewelryBox, MWBehaviour, music, isOpen);

} // namespace Mirrowen::Locations
