// A book cover of the album carousel: how full the album is, the closed-book look once it is complete, a padlock
// until the album before it is complete, and a one-time animation when it first opens. Beside it the exclamation
// mark of waiting packs, the first-open animation and the padlock's shake.
#pragma once

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "features/album/cards.hpp"
#include "features/album/hand.hpp"
#include "features/album/open_book.hpp"
#include "features/album/rewards_data.hpp"
#include "features/album/screen_scale.hpp"
#include "features/album/star_shop.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"

namespace Mirrowen::Engine {
class Animator;
class AudioSource;
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class AlbumScroller;

class AlbumBehaviour : public Engine::Behaviour {
public:
    int bookid = 0;
    bool isCompleated = false;
    Ref<AlbumScroller> albumScroller;
    Ref<OpenAlbumBehaviour> corespondingAlbum;
    float progress = 0;
    Ref<Engine::Image> middleprogressBar;
    Ref<Engine::SceneObject> startProgressBar, endProgressBar, progressBarObject;
    Ref<Engine::Button> albumButton;
    Ref<Engine::SceneObject> closedBook;
    Ref<Engine::Sprite> interactable, nonInteractable; // cover pictures
    Ref<Engine::Image> bookImage;
    bool interactableFalsiIfPreviousAlbumIsCompleated = false;
    Ref<CardDatabase> previousAlbumCardDatabase;
    Ref<Engine::SceneObject> locker;
    std::string albumFirsOpen;
    Ref<Engine::SceneObject> albumFirsOpenTemplate;
    Ref<Engine::Transform> firstOpenParent;

    void SetFill();
    bool ResetFill();
    void SetCompleatedAlbum();
    void OpenFirstTimeTheAlbum();
    void OnClick();
    bool IsLocked() const { return interactableFalsiIfPreviousAlbumIsCompleated; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(AlbumBehaviour);
    void TagChanged() { OpenFirstTimeTheAlbum(); }
};

class AlbumExclamationMarkBehaviour : public Engine::Behaviour {
public:
    Ref<CurrencyType> commonPackCurrency, rarePackCurrency, veryRarePackCurrency;
    Ref<Engine::Image> exlamationMark;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(AlbumExclamationMarkBehaviour);
    void Evaluate();
};

class FirstAlbumOpenAnimation : public Engine::Behaviour {
public:
    Ref<AlbumBehaviour> _albumBehaviour;
    float timeToBeDestroyed = 3;
    Ref<Engine::AudioClip> sound;

    void SetAlbum(AlbumBehaviour& book) { _albumBehaviour = Ref<AlbumBehaviour>(&book); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(FirstAlbumOpenAnimation);
    Routine BringNextAlbum();
    Routine PlaySound();
};

class LockAlbums : public Engine::Behaviour {
public:
    Ref<Engine::Animator> lockerAnimator;
    Routine ShakeLocker(int delay);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(LockAlbums);
};

} // namespace Mirrowen::Features
