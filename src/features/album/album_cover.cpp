/*
 * Sets up each album cover as locked, open or completed, and runs the small effects around the
 * covers. At start a cover works out its state from its progress, the previous album and the
 * shared album table, then sets its picture, lock and button to match. Opening an album for the
 * first time can show a one-off animation, which later asks the cover's scroller to move on.
 * Separate behaviours show a mark while packs are owned and shake the locks at random intervals.
 */
#include "features/album/album_cover.hpp"

#include "engine/animation/animator.hpp"
#include "engine/device/preferences.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "features/album/album_scroller.hpp"
#include "features/album/album_table.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(AlbumBehaviour, Engine::Behaviour, bookid, isCompleated, albumScroller, corespondingAlbum, progress,
             middleprogressBar, startProgressBar, endProgressBar, progressBarObject, albumButton, closedBook,
             interactable, nonInteractable, bookImage, interactableFalsiIfPreviousAlbumIsCompleated,
             previousAlbumCardDatabase, locker, albumFirsOpen, albumFirsOpenTemplate, firstOpenParent);
MW_COMPONENT(AlbumExclamationMarkBehaviour, Engine::Behaviour, commonPackCurrency, rarePackCurrency,
             veryRarePackCurrency, exlamationMark);
MW_COMPONENT(FirstAlbumOpenAnimation, Engine::Behaviour, _albumBehaviour, timeToBeDestroyed, sound);
MW_COMPONENT(LockAlbums, Engine::Behaviour, lockerAnimator);

void AlbumBehaviour::WhenStarted() {
    if (!bookImage)
        bookImage = Get<Engine::Image>();
    if (albumButton)
        albumButton->OnClick.Add<&AlbumBehaviour::OnClick>(this);
    // The bar shows nothing until the book comes to the middle.
    ResetFill();
    // Only a progress of exactly 1 counts as completed; 0.99 still shows the open book.
    if (progress == 1)
        SetCompleatedAlbum();
    else if (closedBook)
        closedBook->SetActive(false);

    const AlbumUtility* table = AlbumUtility::Instance.Get();
    // Without a table the length is 0, which makes the range checks below fail before any entry is
    // read.
    const int length = table ? static_cast<int>(table->albums.size()) : 0;
    const bool previousComplete = previousAlbumCardDatabase && previousAlbumCardDatabase->isCompleated;
    if (previousComplete && bookid < length)
        interactableFalsiIfPreviousAlbumIsCompleated = false;
    if (interactableFalsiIfPreviousAlbumIsCompleated) {
        // Still locked with the previous album complete means bookid is at or past the table's
        // length, for example 5 with five albums. Such a cover is left just as the scene set it
        // up.
        if (previousComplete)
            return;
        // With six albums, books 1 to 4 listen, to entries 0 to 3. The lower bound keeps the index
        // from going negative.
        if (table && bookid >= 1 && bookid < length - 1)
            if (Ref<ObjectUniqueTag> tag = table->albums[static_cast<std::size_t>(bookid - 1)].albumCompleatedUniqueTag)
                ObjectUniqueTag::Live(tag)->OnUnlockedStatusChanged.Add<&AlbumBehaviour::TagChanged>(this);
        if (bookImage && nonInteractable)
            bookImage->sprite = Picture(nonInteractable);
        if (locker)
            locker->SetActive(true);
        if (albumButton)
            albumButton->interactable = false;
        return;
    }
    // Book 2 looks at entry 0, book 3 at entry 1. Book 1 has no entry before it and keeps its
    // picture.
    if (bookImage && interactable && table && bookid > 1 && bookid - 2 < length)
        if (Ref<RewardsData> reward = table->albums[static_cast<std::size_t>(bookid - 2)].albumReward;
            reward && reward->FirstIsUnlocked())
            bookImage->sprite = Picture(interactable);
    if (locker)
        locker->SetActive(false);
    if (albumButton)
        albumButton->interactable = true;
}

void AlbumBehaviour::OpenFirstTimeTheAlbum() {
    interactableFalsiIfPreviousAlbumIsCompleated = false;
    Engine::Preferences& prefs = Engine::Preferences::App();
    // The preference key makes the opening animation appear once per album, across restarts. An
    // empty key means it is never shown.
    if (!albumFirsOpen.empty() && !prefs.HasKey(albumFirsOpen)) {
        if (albumFirsOpenTemplate)
            if (Engine::SceneObject* shown = Engine::SceneObject::Instantiate(
                    *albumFirsOpenTemplate, firstOpenParent ? firstOpenParent.Get() : &GetTransform())) {
                shown->SetActive(true);
                if (Ref<FirstAlbumOpenAnimation> animation = shown->Get<FirstAlbumOpenAnimation>())
                    animation->SetAlbum(*this);
            }
        // Written even when there is no template, so one added later will not play for a player
        // who has already passed this point.
        prefs.SetInt(albumFirsOpen, 1);
        prefs.Flush();
    }
    if (bookImage && interactable)
        bookImage->sprite = Picture(interactable);
    if (locker) {
        // The lock is removed for good here, while WhenStarted only hides it. Clearing the
        // reference keeps later code from using the destroyed object.
        Engine::World::Current().Destroy(*locker);
        locker = {};
    }
    if (albumButton)
        albumButton->interactable = true;
}

// Returns false and changes nothing unless all three parts of the bar are set; SetFill relies on
// this before using them.
bool AlbumBehaviour::ResetFill() {
    if (!middleprogressBar || !startProgressBar || !endProgressBar)
        return false;
    startProgressBar->SetActive(false);
    endProgressBar->SetActive(false);
    middleprogressBar->SetFillAmount(0);
    return true;
}

void AlbumBehaviour::SetFill() {
    if (!ResetFill())
        return;
    if (progressBarObject)
        progressBarObject->SetActive(true);
    if (progress == 1) {
        middleprogressBar->SetFillAmount(1);
        endProgressBar->SetActive(true);
    }
    // A progress of 0.4 fills the middle to 0.4 and shows the start piece only, 1 shows both end
    // pieces, and 0 leaves the bar empty.
    if (progress > 0) {
        middleprogressBar->SetFillAmount(progress);
        startProgressBar->SetActive(true);
    }
}

void AlbumBehaviour::SetCompleatedAlbum() {
    if (bookImage)
        bookImage->SetEnabled(false);
    isCompleated = true;
    if (closedBook)
        closedBook->SetActive(true);
}

void AlbumBehaviour::OnClick() {
    if (albumScroller)
        albumScroller->OnAlbumClicked(bookid);
    SetFill();
}

void AlbumExclamationMarkBehaviour::WhenStarted() {
    for (const Ref<CurrencyType>& c : {commonPackCurrency, rarePackCurrency, veryRarePackCurrency})
        if (c)
            c->OnAmountChanged.Add<&AlbumExclamationMarkBehaviour::Evaluate>(this);
    // The amount events report only later changes, so packs already owned are checked once here.
    Evaluate();
}

void AlbumExclamationMarkBehaviour::Evaluate() {
    if (!exlamationMark)
        return;
    bool any = false;
    // One owned pack of any kind is enough, and currencies that are not set are skipped.
    for (const Ref<CurrencyType>& c : {commonPackCurrency, rarePackCurrency, veryRarePackCurrency})
        any = any || (c && c->Amount() > 0);
    exlamationMark->SetEnabled(any);
}

void FirstAlbumOpenAnimation::WhenStarted() {
    // The two routines run side by side, so the sound's delay does not hold up the move.
    Engine::StartRoutine(*this, BringNextAlbum());
    Engine::StartRoutine(*this, PlaySound());
}

Routine FirstAlbumOpenAnimation::BringNextAlbum() {
    co_await Seconds(timeToBeDestroyed);
    // If the last complete album is 2, the scroller goes to 3; without a table it goes to 0.
    const int p = AlbumUtility::Instance ? AlbumUtility::Instance->LastCompleteAlbum() + 1 : 0;
    // The move is started on the scroller and not on this object, so it does not depend on this
    // animation staying alive.
    if (_albumBehaviour && _albumBehaviour->albumScroller)
        Engine::StartRoutine(*_albumBehaviour->albumScroller, _albumBehaviour->albumScroller->MoveToAlbum(p));
}

Routine FirstAlbumOpenAnimation::PlaySound() {
    co_await Seconds(2.5f);
    PlayOnce(*this, sound);
}

void LockAlbums::WhenStarted() {
    // The first wait is short and later ones are longer, drawn anew each time, so several locks do
    // not shake in step.
    Engine::StartRoutine(*this, ShakeLocker(Engine::GameRandom().Range(1, 5)));
}

Routine LockAlbums::ShakeLocker(int delay) {
    for (;;) {
        co_await Seconds(static_cast<float>(delay));
        if (lockerAnimator)
            lockerAnimator->SetTrigger("Start");
        delay = Engine::GameRandom().Range(10, 25);
    }
}

} // namespace Mirrowen::Features
