/*
 * Shows one page of a list by moving pages along local y instead of switching them on and off: the
 * current one sits at 0, the rest at HiddenY. Both arrows report to one handler, which tells them
 * apart by the sender. A turn goes through DisablePages, a step of pageIndex and EnablePage, and
 * EnablePage is where an index that ran off the list is brought back.
 */
#include "locations/beautycontest/makeup_store/sticker_cabinet.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

namespace {

void SetLocalY(Engine::SceneObject& page, float y) {
    Vec3 at = page.GetTransform().LocalPosition();
    at.y = y;
    page.GetTransform().SetLocalPosition(at);
}

} // namespace

void MWCBeautyContestStickerCabinet::WhenStarted() {
    const int count = static_cast<int>(pagesToScroll.size());
    // With no pages the upper bound is max(-1, 0) = 0, which keeps the clamp's range valid; with 3
    // pages a start page of 5 becomes 2.
    pageIndex = std::clamp(pageToStartOn, 0, std::max(count - 1, 0));
    DisablePages();
    EnablePage();
    if (!leftArrow || !rightArrow) {
        Engine::LogError("Null Reference: Left and Right arrows are not assigned!");
        return;
    }
    leftArrow->OnPointerDown.Add<&MWCBeautyContestStickerCabinet::OnPointerDownHandler>(this);
    rightArrow->OnPointerDown.Add<&MWCBeautyContestStickerCabinet::OnPointerDownHandler>(this);
}

void MWCBeautyContestStickerCabinet::OnPointerDownHandler(Ref<MWBehaviour> sender) {
    const Ref<MWClickableObject> arrow = sender.As<MWClickableObject>();
    if (arrow == leftArrow) {
        DisablePages();
        --pageIndex;
        EnablePage();
    } else if (arrow == rightArrow) {
        DisablePages();
        ++pageIndex;
        EnablePage();
    }
}

void MWCBeautyContestStickerCabinet::DisablePages() {
    for (const Ref<Engine::SceneObject>& page : pagesToScroll)
        if (page)
            SetLocalY(*page, HiddenY);
}

void MWCBeautyContestStickerCabinet::EnablePage() {
    const int count = static_cast<int>(pagesToScroll.size());
    if (count == 0)
        return;
    // With 3 pages, -1 becomes 2 and 3 becomes 0.
    if (pageIndex < 0)
        pageIndex = count - 1;
    else if (pageIndex >= count)
        pageIndex = 0;
    if (const Ref<Engine::SceneObject>& page = pagesToScroll[static_cast<std::size_t>(pageIndex)])
        SetLocalY(*page, 0);
}

MW_COMPONENT(MWCBeautyContestStickerCabinet, MWBehaviour, leftArrow, rightArrow, pagesToScroll, pageToStartOn);

} // namespace Mirrowen::Locations
