/*
 * Runs the album carousel and the change between it and an open book. A position p stands for
 * three slots: p on the left, p + 1 in the middle and p + 2 on the right, so bringing a slot to
 * the middle means moving to the slot number minus one. MoveTo does the single steps that the
 * arrows, side taps and sticker search share. Opening a book hides the carousel view and switches
 * the close button to page mode, and closing undoes both. The timed parts are coroutines that test
 * their references again after waiting.
 */
#include "features/album/album_scroller.hpp"

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "features/album/album_table.hpp"
#include "features/rewards/screen_fade.hpp"

namespace Mirrowen::Features {

MW_REGISTER(AlbumScroller, Engine::Behaviour) {
    MW_FIELDS(AlbumScroller, albums, currentPos, albumScroller, openAlbum, closeButtonController, forLeftAlbumPosition,
              leftAlbumPosition, centerAlbumPosition, rightAlbumPosition, forRightAlbumPosition, closeSound,
              closeButton, albumMaxScale, albumMedScale, albumMinScale, albumScale, albumScaler, packButton);
    type.Operation<&AlbumScroller::MoveLeft>("MoveLeft");
    type.Operation<&AlbumScroller::MoveRight>("MoveRight");
    type.Operation<&AlbumScroller::ClosePageView>("ClosePageView");
    type.Operation<&AlbumScroller::ClosePageViewNoAnimation>("ClosePageViewNoAnimation");
}

namespace {

void FadeIn() {
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeIn();
}

void FadeOut() {
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeOut();
}

} // namespace

void AlbumScroller::WhenStarted() {
    Instance = Ref<AlbumScroller>(this);
    // The book sizes follow the screen width: at factor 0 they are 0.9, 0.4 and 0.1, at factor 1
    // they are 1.2, 0.6 and 0.2. They must be set before ScrollerSetup, which applies them.
    const float t = ScreenWidthFactor();
    albumMaxScale = {0.9f + 0.3f * t, 0.9f + 0.3f * t, 1};
    albumMedScale = {0.4f + 0.2f * t, 0.4f + 0.2f * t, 1};
    albumMinScale = {0.1f + 0.1f * t, 0.1f + 0.1f * t, 1};
    if (AlbumUtility::Instance)
        AlbumUtility::Instance->UpdateProgressBars();
    currentPos = 1;
    ShowFill(1);
    // Sets currentPos back to 0, which leaves slot 1 in the middle, the slot whose fill was just
    // shown.
    ScrollerSetup(0);
    albumScale = GetTransform().LocalScale();
}

void AlbumScroller::WhenDestroyed() {
    // A scroller that has already taken over Instance is left in place.
    if (Instance.Get() == this)
        Instance = {};
    // Covers a scroller destroyed between a routine's FadeIn and its FadeOut.
    FadeOut();
}

void AlbumScroller::ShowFill(int slot) {
    if (slot >= 0 && slot < SlotCount())
        if (Ref<AlbumBehaviour> book = albums[static_cast<std::size_t>(slot)])
            book->SetFill();
}

// Gives an empty reference for a slot out of range or without a cover, so callers need to test
// only the result.
Ref<OpenAlbumBehaviour> AlbumScroller::OpenBookOf(int slot) const {
    if (slot < 0 || slot >= SlotCount() || !albums[static_cast<std::size_t>(slot)])
        return {};
    return albums[static_cast<std::size_t>(slot)]->corespondingAlbum;
}

Engine::Vec3 AlbumScroller::FittedScale() const {
    return albumScaler ? albumScaler->GetScreenScaleSize() : Engine::Vec3{1, 1, 1};
}

void AlbumScroller::SetActivateAll(bool active) {
    for (const Ref<AlbumBehaviour>& book : albums)
        if (book)
            book->Owner().SetActive(active);
}

void AlbumScroller::SetOrder(int slot, int order) {
    // The carousel's books share one canvas: a book in front is its last child.
    if (slot >= 0 && slot < SlotCount() && albums[static_cast<std::size_t>(slot)] && order >= 3)
        albums[static_cast<std::size_t>(slot)]->GetTransform().SetAsLastSibling();
}

// Orders below 3 change nothing. From 3 up the books are brought forward in slot order, so the
// last filled slot ends in front.
void AlbumScroller::SetAlbumSortingOrder(int order) {
    if (order >= 3)
        for (int i = 0; i < SlotCount(); ++i)
            SetOrder(i, order);
}

// Lays out a position at once, without sliding: hides the whole row, then shows up to three books
// from pos on. Slots outside the row are skipped, so a short row is no error.
void AlbumScroller::ScrollerSetup(int pos) {
    SetActivateAll(false);
    currentPos = pos;
    auto place = [&](int slot, const Ref<Engine::Transform>& at, Vec3 scale) {
        if (slot < 0 || slot >= SlotCount() || !albums[static_cast<std::size_t>(slot)])
            return;
        AlbumBehaviour& book = *albums[static_cast<std::size_t>(slot)];
        book.Owner().SetActive(true);
        book.GetTransform().SetLocalScale(scale);
        if (at)
            book.GetTransform().SetPosition(at->Position());
        if (book.progressBarObject)
            book.progressBarObject->GetTransform().SetLocalScale(scale);
    };
    place(pos, leftAlbumPosition, albumMedScale);
    place(pos + 1, centerAlbumPosition, albumMaxScale);
    place(pos + 2, rightAlbumPosition, albumMedScale);
}

void AlbumScroller::Animate(int slot, Engine::Transform* place, Vec3 scale, bool hide) {
    if (slot < 0 || slot >= SlotCount() || !albums[static_cast<std::size_t>(slot)] || !place)
        return;
    Engine::SceneObject& book = albums[static_cast<std::size_t>(slot)]->Owner();
    Engine::Tween::Move(book, place->Position(), 0.5f).Ease(Engine::Ease::Linear);
    Engine::Tween::Scale(book, scale, 0.5f).Local();
    // The callback runs half a second later, so it holds a reference it can test rather than the
    // plain book.
    Ref<Engine::SceneObject> shown(&book);
    // The delay equals the length of the tweens, so a leaving book disappears only when its slide
    // is due to end. currentPos is read at that moment and may already belong to a later move.
    After(*this, 0.5f, [this, shown, hide] {
        if (hide && shown)
            shown->SetActive(false);
        if (currentPos == 0 && AlbumUtility::Instance && !AlbumUtility::Instance->albums.empty())
            if (Ref<AlbumBehaviour> first = AlbumUtility::Instance->albums.front().Cover();
                first && first->progressBarObject)
                first->progressBarObject->SetActive(true);
    });
}

// Meant for neighbouring positions, since it animates just the four books that one step touches.
// With 7 slots the positions run from 0 to 4. Going from 1 to 2 sends slot 1 off to the left, slot
// 2 to the left place, slot 3 to the middle, and brings slot 4 in from the far right.
bool AlbumScroller::MoveTo(int p) {
    auto show = [&](int slot, const Ref<Engine::Transform>& at, Vec3 scale) {
        if (slot < 0 || slot >= SlotCount() || !albums[static_cast<std::size_t>(slot)])
            return;
        Engine::SceneObject& book = albums[static_cast<std::size_t>(slot)]->Owner();
        book.SetActive(true);
        if (at)
            book.GetTransform().SetPosition(at->Position());
        book.GetTransform().SetLocalScale(scale);
    };
    auto order = [&](int slot, int index) {
        if (slot >= 0 && slot < SlotCount() && albums[static_cast<std::size_t>(slot)])
            albums[static_cast<std::size_t>(slot)]->GetTransform().SetSiblingIndex(index);
    };
    if (p > currentPos) {
        if (p > SlotCount() - 3)
            return false;
        currentPos = p;
        show(p + 2, forRightAlbumPosition, albumMinScale);
        // The leaving book goes to the back and the new middle book gets the highest index, so it
        // passes in front of its neighbours.
        order(p - 1, 0);
        order(p, 1);
        order(p + 1, 2);
        order(p + 2, 1);
        Animate(p - 1, forLeftAlbumPosition.Get(), albumMinScale, true);
        Animate(p, leftAlbumPosition.Get(), albumMedScale, false);
        Animate(p + 1, centerAlbumPosition.Get(), albumMaxScale, false);
        Animate(p + 2, rightAlbumPosition.Get(), albumMedScale, false);
        return true;
    }
    // Going back mirrors the step: from 2 to 1, slot 1 comes in from the far left and slot 4
    // leaves on the right.
    if (p < 0 || p == currentPos)
        return false;
    currentPos = p;
    show(p, forLeftAlbumPosition, {0.2f, 0.2f, 1});
    order(p, 1);
    order(p + 1, 2);
    order(p + 2, 1);
    order(p + 3, 0);
    Animate(p, leftAlbumPosition.Get(), albumMedScale, false);
    Animate(p + 1, centerAlbumPosition.Get(), albumMaxScale, false);
    Animate(p + 2, rightAlbumPosition.Get(), albumMedScale, false);
    Animate(p + 3, forRightAlbumPosition.Get(), albumMinScale, true);
    return true;
}

void AlbumScroller::MoveRight() {
    if (currentPos >= SlotCount() - 2)
        return;
    SetOrder(currentPos + 2, 3);
    // After the step this slot is the middle one, so its fill is started before it arrives.
    ShowFill(currentPos + 2);
    MoveTo(currentPos + 1);
}

void AlbumScroller::MoveLeft() {
    if (currentPos <= 0)
        return;
    SetOrder(currentPos, 3);
    ShowFill(currentPos);
    MoveTo(currentPos - 1);
}

Routine AlbumScroller::MoveToAlbum(int pos) {
    while (currentPos != pos) {
        // A position no step can reach (past the last album, as when every album is complete) ends the walk.
        if (!MoveTo(pos > currentPos ? currentPos + 1 : currentPos - 1))
            break;
        // Shorter than the half-second slide, so on a long walk the steps overlap and the row runs
        // on without stopping.
        co_await Seconds(0.1f);
    }
    ShowFill(currentPos + 1);
}

void AlbumScroller::OnAlbumClicked(int bookId) {
    // The end slots are left out because they can't be brought to the middle. The number is
    // compared with that of the open book, not of the cover.
    for (int i = 1; i <= SlotCount() - 2; ++i)
        if (Ref<OpenAlbumBehaviour> open = OpenBookOf(i); open && open->bookId == bookId)
            Engine::StartRoutine(*this, ClickSequence(i, bookId));
}

void AlbumScroller::SetButtons(bool interactable, int slot) {
    if (packButton)
        packButton->interactable = interactable;
    if (slot >= 0 && slot < SlotCount() && albums[static_cast<std::size_t>(slot)])
        if (Ref<Engine::Button> own = albums[static_cast<std::size_t>(slot)]->albumButton)
            own->interactable = interactable;
    if (closeButton)
        if (Ref<Engine::Button> b = closeButton->Get<Engine::Button>())
            b->interactable = interactable;
}

// Opens the middle book: the cover grows while the screen fades, the open book is swapped in, and
// the carousel is hidden last. With currentPos 2 the middle is slot 3, so a tap on slot 4 just
// moves to position 3.
Routine AlbumScroller::ClickSequence(int slot, int bookId) {
    (void)bookId;
    if (slot != currentPos + 1) {
        // A side book slides to the middle; nothing opens.
        MoveTo(slot - 1);
        co_return;
    }
    Ref<AlbumBehaviour> cover = albums[static_cast<std::size_t>(slot)];
    if (!cover)
        co_return;
    SetOrder(slot, 3);
    // The buttons stay off until the open book is up, so taps on them can't cut into the sequence.
    SetButtons(false, slot);
    Engine::Tween::Scale(cover->Owner(), albumScale * 2.f, 1).Local();
    FadeIn();
    // Matches the one-second growth of the cover, so the book is swapped in when that ends.
    co_await Seconds(1);
    Ref<OpenAlbumBehaviour> open = OpenBookOf(slot);
    if (open) {
        openAlbum = Ref<Engine::SceneObject>(&open->Owner());
        openAlbum->GetTransform().SetLocalScale({3, 3, 0});
        openAlbum->SetActive(true);
    }
    FadeOut();
    if (openAlbum)
        Engine::Tween::Scale(*openAlbum, FittedScale(), 0.5f).Local();
    co_await Seconds(0.1f);
    SetButtons(true, slot);
    if (albumScroller)
        albumScroller->SetActive(false);
    // The cover was left enlarged. It is reset after the carousel is hidden, so the jump in size
    // is not seen.
    if (cover)
        cover->GetTransform().SetLocalScale(albumScale);
    if (closeButtonController)
        closeButtonController->SetPaageView();
}

Routine AlbumScroller::OpenAlbum(int slot) {
    if (slot < 0 || slot >= SlotCount() || !albums[static_cast<std::size_t>(slot)])
        co_return;
    albums[static_cast<std::size_t>(slot)]->GetTransform().SetLocalScale(albumScale);
    SetOrder(slot, 3);
    Ref<OpenAlbumBehaviour> open = OpenBookOf(slot);
    if (!open)
        co_return;
    openAlbum = Ref<Engine::SceneObject>(&open->Owner());
    openAlbum->GetTransform().SetLocalScale(FittedScale());
    // A book that is already showing needs no fade and no wait.
    if (!openAlbum->ActiveSelf()) {
        FadeIn();
        co_await Seconds(0.5f);
        if (openAlbum)
            openAlbum->SetActive(true);
        FadeOut();
    }
    if (albumScroller)
        albumScroller->SetActive(false);
    if (closeButtonController)
        closeButtonController->SetPaageView();
}

void AlbumScroller::ClosePageView() {
    Engine::StartRoutine(*this, ClosePageViewRoutine());
}

Routine AlbumScroller::ClosePageViewRoutine() {
    // With the carousel already showing there is nothing to close, which lets FindStickerPlace
    // await this in either view.
    if (albumScroller && albumScroller->ActiveSelf())
        co_return;
    Ref<Engine::Button> button = closeButton ? closeButton->Get<Engine::Button>() : Ref<Engine::Button>();
    if (button)
        button->interactable = false;
    FadeIn();
    if (closeButton) {
        Engine::Tween::Scale(*closeButton, {1.2f, 1.2f, 1}, 0.1f).Local();
        co_await Seconds(0.1f);
        Engine::Tween::Scale(*closeButton, {1, 1, 1}, 0.1f).Local();
        co_await Seconds(0.1f);
    }
    if (openAlbum) {
        Engine::Tween::Scale(*openAlbum, FittedScale() * 2.f, 1).Local();
        co_await Seconds(1);
    }
    PlayOnce(*this, closeSound);
    if (openAlbum) {
        co_await Seconds(0.1f);
        if (openAlbum) {
            // The closing zoom doubled the book, so its fitted size is restored before it is
            // hidden.
            openAlbum->GetTransform().SetLocalScale(FittedScale());
            openAlbum->SetActive(false);
        }
    }
    if (albumScroller)
        albumScroller->SetActive(true);
    if (closeButtonController)
        closeButtonController->SetCloseButtonCloseScreen();
    FadeOut();
    if (button)
        button->interactable = true;
    ShowFill(currentPos + 1);
    co_await Seconds(0.1f);
}

// Does the same switch within one call, with no fade, zoom or check of the current view.
void AlbumScroller::ClosePageViewNoAnimation() {
    PlayOnce(*this, closeSound);
    if (openAlbum)
        openAlbum->SetActive(false);
    if (albumScroller)
        albumScroller->SetActive(true);
    ShowFill(currentPos + 1);
    if (closeButtonController)
        closeButtonController->SetCloseButtonCloseScreen();
}

Routine AlbumScroller::FindStickerPlace(int bookId) {
    int slot = -1;
    for (int i = 1; i <= SlotCount() - 2 && slot < 0; ++i)
        if (Ref<OpenAlbumBehaviour> open = OpenBookOf(i); open && open->bookId == bookId)
            slot = i;
    if (slot < 0)
        co_return;
    if (slot == currentPos + 1) {
        co_await OpenAlbum(slot);
        co_return;
    }
    // The walk moves covers in the carousel, so an open book has to be closed first. For slot 5
    // from position 1 the walk goes through 2 and 3 to 4, which puts slot 5 in the middle.
    co_await ClosePageViewRoutine();
    co_await MoveToAlbum(slot - 1);
    // Together with the pause after the last step this gives the final slide 0.4 of its 0.5
    // seconds before the book opens.
    co_await Seconds(0.3f);
    co_await OpenAlbum(slot);
}

} // namespace Mirrowen::Features
