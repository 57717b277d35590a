/*
 * Puts stickers on cars, sorts returned ones onto the shelf's strip, pages that strip and brings
 * the won gift sticker into view. The strip's x position and scrollPos describe the same page and
 * have to change together; the arrows, the delayed start and the gift each write both. The arrows
 * and the gift find the shelf component on the strip's parent object, so that nesting must be kept
 * in the scene.
 */
#include "locations/garage/paint_shop/stickers.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/rewards/hidden_gift.hpp"

namespace Mirrowen::Locations {

void MWCGarageSticker::WhenStarted() {
    draggable->OnBeforeSocketReceieve.Add<&MWCGarageSticker::BeforeReceived>(this);
}

void MWCGarageSticker::BeforeReceived(Ref<MWSocket> socket) {
    // Sockets without the mark in their name are left alone, and the sticker lives on there.
    if (socket->Owner().Name().find(MWCGarageStickerSocket::NameMark) == std::string::npos)
        return;
    if (Ref<MWCGarageStickerSocket> place = socket->Get<MWCGarageStickerSocket>()) {
        if (place->stickerClosed)
            place->stickerClosed->SetSprite(stickerClosedSprite);
        if (place->stickerOpen)
            place->stickerOpen->SetSprite(stickerOpenSprite);
    }
    // The pictures have been handed over by now, so the sticker object is no longer needed.
    Engine::Destroy(Owner());
}

void MWCGarageStickerScroller::WhenStarted() {
    socket->draggableIgnoreInterogations.Add<&MWCGarageStickerScroller::IgnoreInterogation>(this);
    socket->OnReceivedObject.Add<&MWCGarageStickerScroller::Received>(this);
}

// True means that the shelf ignores the object. A name is accepted when it contains one of the
// kinds.
bool MWCGarageStickerScroller::IgnoreInterogation(Ref<MWDraggableObject> draggable, Vec2) {
    if (!draggable)
        return true;
    const std::string& name = draggable->Owner().Name();
    for (const std::string& kind : names)
        if (!kind.empty() && name.find(kind) != std::string::npos)
            return false;
    return true;
}

void MWCGarageStickerScroller::Received(Ref<MWDraggableObject> sticker) {
    if (!scroller)
        return;
    // The slots in pos are local to the strip, so the sticker has to hang below the strip before
    // it is placed.
    sticker->GetTransform().SetParent(scroller.Get(), true);
    // Names and slots are paired by index; the shorter list sets the limit.
    const std::size_t kinds = std::min(names.size(), pos.size());
    for (std::size_t i = 0; i < kinds; ++i)
        if (names[i] == sticker->Owner().Name())
            sticker->GetTransform().SetLocalPosition(pos[i]);
}

void MWCGarageScroller::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCGarageScroller::Pressed>(this);
    startList = After(*this, StartDelay, &MWCGarageScroller::SetOnStartList);
}

Ref<MWCGarageStickerScroller> MWCGarageScroller::Shelf() const {
    Engine::Transform* shelf = scroller ? scroller->GetTransform().Parent() : nullptr;
    return shelf ? shelf->Owner().Get<MWCGarageStickerScroller>() : Ref<MWCGarageStickerScroller>();
}

// The strip goes to its first page and the counter with it: a page restored or set by the gift would otherwise
// count from a strip that is no longer there, and the arrows would slide it off the shelf.
void MWCGarageScroller::SetOnStartList() {
    if (scroller)
        scroller->GetTransform().SetLocalPosition({MWCGarageStickerScroller::FirstPageX, 0, 0});
    if (Ref<MWCGarageStickerScroller> shelf = Shelf())
        shelf->scrollPos = 0;
}

void MWCGarageScroller::Pressed() {
    const Ref<MWCGarageStickerScroller> shelf = Shelf();
    if (!shelf || !scroller)
        return;
    // The right arrow goes back a page and the left one forward. Pages run from 0 to 5, so going
    // forward is allowed up to page 4.
    if (right && shelf->scrollPos > 0)
        Engine::StartRoutine(*this, Slide(MWCGarageStickerScroller::PageWidth));
    else if (!right && shelf->scrollPos <= MWCGarageStickerScroller::Pages - 2)
        Engine::StartRoutine(*this, Slide(-MWCGarageStickerScroller::PageWidth));
}

Routine MWCGarageScroller::Slide(float by) {
    // The page number changes only when the slide is over. The blocker has to cover the arrows
    // until then, or a second press would be judged by the old page.
    if (arrow)
        arrow->SetActive(true);
    const Ref<Engine::SceneObject> strip = scroller;
    // The end is reckoned from where the strip stands now: from page 0 at -0.04, a slide by -1.3
    // ends at -1.34.
    const float from = strip->GetTransform().LocalPosition().x;
    co_await Over(SlideTime, [strip, from, by](float t) {
        if (!strip)
            return false;
        Vec3 p = strip->GetTransform().LocalPosition();
        p.x = from + by * t;
        strip->GetTransform().SetLocalPosition(p);
        return true;
    });
    // The sign of the slide tells its direction: a strip moved to the right shows an earlier page.
    if (by > 0)
        NextRight();
    else
        NextLeft();
}

void MWCGarageScroller::NextRight() {
    if (arrow)
        arrow->SetActive(false);
    if (Ref<MWCGarageStickerScroller> shelf = Shelf())
        --shelf->scrollPos;
}

void MWCGarageScroller::NextLeft() {
    if (arrow)
        arrow->SetActive(false);
    if (Ref<MWCGarageStickerScroller> shelf = Shelf())
        ++shelf->scrollPos;
}

void MWCGarageStickerGiftFixer::WhenStarted() {
    gift = giftItem ? giftItem->Get<Features::MWGiftItem>() : Ref<Features::MWGiftItem>();
    if (!gift)
        return;
    gift->GiftUnlocked.Add<&MWCGarageStickerGiftFixer::Unlocked>(this);
    hide = After(*this, HideDelay, &MWCGarageStickerGiftFixer::DeactivateOnStart);
}

// A gift already won (brought back by the load before this half second is up) stays on its shelf.
void MWCGarageStickerGiftFixer::DeactivateOnStart() {
    if (giftItem && !revealed)
        giftItem->SetActive(false);
}

void MWCGarageStickerGiftFixer::Unlocked(Ref<Features::MWGiftItem>, bool chosen) {
    // Set before chosen is tested, so an unlock that was not chosen also keeps the gift from being
    // hidden, though the shelf does not move for it.
    revealed = true;
    if (!chosen)
        return;
    // Only the first chosen unlock moves the shelf.
    gift->GiftUnlocked.Remove<&MWCGarageStickerGiftFixer::Unlocked>(this);
    if (scroller)
        scroller->SetLocalPosition({GiftPageX, 0, 0});
    // The counter must agree with the strip: five pages of 1.3 from -0.04 come to -6.54, which is
    // where GiftPageX puts it.
    if (Ref<Engine::Transform> shelfT = scroller ? Ref<Engine::Transform>(scroller->Parent()) : nullptr)
        if (Ref<MWCGarageStickerScroller> shelf = shelfT->Owner().Get<MWCGarageStickerScroller>())
            shelf->scrollPos = MWCGarageStickerScroller::Pages - 1;
}

MW_COMPONENT(MWCGarageStickerSocket, MWBehaviour, stickerClosed, stickerOpen, socket);
MW_COMPONENT(MWCGarageSticker, MWBehaviour, stickerClosedSprite, stickerOpenSprite);
MW_COMPONENT(MWCGarageStickerScroller, MWBehaviour, pos, names, scroller, scrollPos);
MW_COMPONENT(MWCGarageScroller, MWBehaviour, arrow, scroller, right);
MW_COMPONENT(MWCGarageStickerGiftFixer, MWBehaviour, giftItem, scroller);

} // namespace Mirrowen::Locations
