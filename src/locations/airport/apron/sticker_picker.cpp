/*
 * Runs the sticker screen: the row picks a sticker, a small plane previews it, and the green
 * button puts it on the aeroplane. Sticker numbers are child indices shared by the swatch
 * container, the preview and the big plane, and 0 is stored when none is worn. The skin saver
 * holds the worn number, from which a load dresses the aeroplane and the control room's monitor
 * again. The unlock list reaches the row as a copy, through ApplyIndices.
 */
#include "locations/airport/apron/sticker_picker.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/ease.hpp"
#include "locations/airport/control_room/plane_skin.hpp"
#include "locations/airport/flight/plane_lookup.hpp"

namespace Mirrowen::Locations {

namespace {

// Null for an index out of range, so callers can pass a negative selection without checking it
// first.
Engine::SceneObject* ChildOf(const Ref<Engine::SceneObject>& container, int i) {
    if (!container || i < 0 || i >= container->GetTransform().ChildCount())
        return nullptr;
    return &container->GetTransform().Child(i)->Owner();
}

// The control room's monitor wears the same sticker, or none.
void OnMonitor(int sticker) {
    const Ref<MWCAirportControlRoomPlaneManager> monitor = MWCAirportControlRoomPlaneManager::Instance;
    if (!monitor)
        return;
    // The old sticker comes off first in every case, so passing 0 simply leaves the monitor bare.
    monitor->RemoveSticker();
    if (sticker > 0)
        monitor->SetSticker(sticker);
}

// Passing -1 matches no child and so hides them all.
void ShowOnly(const Ref<Engine::SceneObject>& container, int i) {
    if (!container)
        return;
    for (int k = 0; k < container->GetTransform().ChildCount(); ++k)
        container->GetTransform().Child(k)->Owner().SetActive(k == i);
}

} // namespace

void MWCAirportStickerChanger::WhenStarted() {
    stick.Attach(this, sound, {.spatialBlend = 1});
    if (greenButton)
        greenButton->OnPointerDown.Add<&MWCAirportStickerChanger::ClickedGreen>(this);
    if (leftArrow)
        leftArrow->OnPointerDown.Add<&MWCAirportStickerChanger::ClickedLeft>(this);
    if (rightArrow)
        rightArrow->OnPointerDown.Add<&MWCAirportStickerChanger::ClickedRight>(this);
    ApplyIndices();
}

void MWCAirportStickerChanger::WhenLoaded() {
    row.first = row.selectPos = 0;
    LoadStickersOnPlanes();
    ApplyIndices();
}

void MWCAirportStickerChanger::ApplyIndices() {
    // ShowPreview finds its child through the current selection, so the old preview must be hidden
    // before the indices or position change; afterwards the old number is lost and that sticker
    // would stay on.
    ShowPreview(false);
    row.indices = stickerIndices;
    row.first = std::clamp(row.first, -std::max(row.Count() - 1, 0), std::max(row.Count() - 1, 0));
    // With two stickers and five slots, selectPos stays within 0 and 1; with an empty list it is
    // 0.
    row.selectPos = std::clamp(row.selectPos, 0, std::max(std::min(row.Count(), Carousel::Slots) - 1, 0));
    RenderStickers();
    ShowPreview(true);
}

// Does not touch the preview, so the paint machine can call it whenever the screen opens.
void MWCAirportStickerChanger::RenderStickers() {
    Carousel::Lay(row, unlockables ? &unlockables->GetTransform() : nullptr, stickerPoses, parkedAt);
    if (selector && row.selectPos < static_cast<int>(stickerPoses.size()) && stickerPoses[row.selectPos])
        selector->GetTransform().SetPosition(stickerPoses[row.selectPos]->GetTransform().Position());
}

void MWCAirportStickerChanger::ShowPreview(bool on) {
    if (Engine::SceneObject* s = ChildOf(stickersOnPlane, row.Selected()))
        s->SetActive(on);
}

void MWCAirportStickerChanger::PopulateStickers(int dir) {
    if (row.Count() == 0)
        return;
    arrowsDeaf.clear();
    for (const auto& c : {leftArrow, rightArrow, greenButton})
        if (const Ref<Engine::Collider2D> collider = c ? c->Get<Engine::Collider2D>() : nullptr)
            arrowsDeaf.push_back(Hold(collider));
    // Stepping from sticker 2 to sticker 4 turns child 2 off, moves the row, then turns child 4
    // on.
    ShowPreview(false);
    row.Step(dir);
    RenderStickers();
    ShowPreview(true);
    pausing.Restart(this, Pause());
}

Routine MWCAirportStickerChanger::Pause() {
    co_await Seconds(0.2f);
    arrowsDeaf.clear();
}

void MWCAirportStickerChanger::ClickedGreen() {
    const int sel = row.Selected();
    const Ref<MWCAirportPlaneSkinSaver> skin = MWCAirportPlaneSkinSaver::Instance;
    // Nothing selected, or the sticker already worn: the tap is ignored and the growing does not
    // play again.
    if (sel < 0 || (skin && skin->stickerIndex == sel))
        return;
    // All stickers are hidden before the new one is checked, so choosing a switched-off entry
    // leaves the aeroplane bare and stores 0.
    ShowOnly(stickersOnBigPlane, -1);
    Engine::SceneObject* entry = ChildOf(unlockables, sel);
    Engine::SceneObject* onPlane = ChildOf(stickersOnBigPlane, sel);
    const bool usable = entry && entry->ActiveSelf() && onPlane;
    if (usable)
        Engine::StartRoutine(*this, ChangeSticker(Ref<Engine::SceneObject>(onPlane)));
    // The number is stored at once, while the sticker is still growing, so a save in between
    // already has the new one.
    if (skin)
        skin->stickerIndex = usable ? sel : 0;
    OnMonitor(usable ? sel : 0);
}

// The sticker grows onto the aeroplane from nothing with a little turn.
Routine MWCAirportStickerChanger::ChangeSticker(Ref<Engine::SceneObject> sticker) {
    stick.Play();
    sticker->SetActive(true);
    Engine::Transform& t = sticker->GetTransform();
    // A negative duration from the settings is treated as 0.
    const float duration = std::max(animDuration, 0.f);
    // OutBack overshoots, so the sticker grows a little past full size before settling. The turn
    // runs evenly: -40 degrees at k = 0, -20 at 0.5 and 0 at 1.
    co_await Over(duration, [&t](float k) {
        const float s = Engine::Evaluate(Engine::Ease::OutBack, k);
        t.SetLocalScale({s, s, 1});
        t.SetLocalEulerAngles({0, 0, (1 - k) * -40});
    });
    // Sets the exact resting pose, whatever the last step of the animation left.
    t.SetLocalScale({1, 1, 1});
    t.SetLocalEulerAngles({0, 0, 0});
}

void MWCAirportStickerChanger::LoadStickersOnPlanes() {
    const Ref<MWCAirportPlaneSkinSaver> skin = MWCAirportPlaneSkinSaver::Instance;
    const int i = skin ? skin->stickerIndex : 0;
    const int count = unlockables ? unlockables->GetTransform().ChildCount() : 0;
    // With six swatches, 1 to 5 are worn; 0, or a stored number of 6 or more, shows no sticker on
    // the aeroplane or the monitor.
    const bool wears = i >= 1 && i < count;
    ShowOnly(stickersOnBigPlane, wears ? i : -1);
    OnMonitor(wears ? i : 0);
}

bool MWCAirportStickerUnlockableSaver::Unlock(int index) {
    // A sticker unlocked before is not added twice, and false tells the caller nothing changed.
    if (std::find(unlockedIndices.begin(), unlockedIndices.end(), index) != unlockedIndices.end())
        return false;
    unlockedIndices.push_back(index);
    UpdateIndices();
    return true;
}

void MWCAirportStickerUnlockableSaver::UpdateIndices() {
    if (!sticker)
        return;
    // ApplyIndices must follow the copy, as the row reads stickerIndices only there. A longer list
    // only widens the bounds, so unlocking leaves first and selectPos as they were.
    sticker->stickerIndices = unlockedIndices;
    sticker->ApplyIndices();
}

MW_COMPONENT(MWCAirportStickerChanger, MWBehaviour, leftArrow, rightArrow, greenButton, stickersOnPlane, unlockables,
             stickerPoses, stickersOnBigPlane, sound, animDuration, selector, parkedAt, stickerIndices);
MW_COMPONENT(MWCAirportStickerUnlockableSaver, MWBehaviour, unlockedIndices, sticker);

} // namespace Mirrowen::Locations
