// The sticker on the front card of the hand, and the sticker places of the album's pages. Dragging the sticker opens
// its album at its page and makes its place blink; dropped over its place while that page shows, it stays there for
// good and pays fuel; dropped anywhere else it goes back to the card.
#pragma once

#include <string>
#include <vector>

#include "engine/object/live_list.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_events.hpp"
#include "features/album/cards.hpp"
#include "features/album/hand.hpp"
#include "features/album/open_book.hpp"
#include "features/album/rewards_data.hpp"
#include "features/album/screen_scale.hpp"
#include "features/album/star_shop.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"

namespace Mirrowen::Engine {
class Canvas;
class Collider2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class Sticker : public Engine::Behaviour, public Engine::DragHandler, public ICardSticker {
public:
    static inline Ref<Sticker> Instance;
    // Shared by every sticker, so that places hear them whichever started first.
    static inline Engine::Event<std::string> OnPointerDown;     // the place blinks
    static inline Engine::Event<std::string, bool> OnPointerUp; // reset: the sticker was not placed

    Ref<CardDatabase> cardDatabase;
    Ref<Engine::Transform> onDragParent, originalParent;
    Ref<CardsInHand> cardsInHand;
    int bookID = 0, pageID = 0;
    std::string stickerID;
    Vec2 _colliderSize{2, 2};
    Vec2 _colliderOffset;
    Ref<Engine::SceneObject> stickerTuorial;

    void SetCardSticker(const std::string& id, int bookNum, int pageNum) override {
        stickerID = id, bookID = bookNum, pageID = pageNum;
    }
    Routine GoToStickerSocket();
    Routine SendPointerUpEvent(bool reset);
    bool IsDragged() const { return dragged_; }

    void WhenBeginDrag(const Engine::PointerEventData& e) override;
    void WhenDrag(const Engine::PointerEventData& e) override;
    void WhenEndDrag(const Engine::PointerEventData& e) override;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(Sticker);
    void ReturnToRest();
    RoutineSlot goToStickerSocketRoutine;
    Vec3 defaultPosition;
    Vec2 lastScreen_;
    bool dragged_ = false;
};

class StickerSocket : public Engine::Behaviour, public Engine::LiveListed<StickerSocket>, public IStickerPlace {
public:
    Ref<CardDatabase> cardDatabase;
    Ref<ShopBehaviour> shopBehaviour;
    Engine::Event<int> NewStickerPlaced;     // the page
    Engine::Event<int, int> OnStickerPlaced; // book, page
    Ref<Engine::Image> stickerImage;
    Ref<Engine::Sprite> stickerSprite;
    Ref<CurrencyType> fuelCurrency;
    std::string stickerID; // the place's object's name
    Ref<Engine::AudioClip> placeSound;
    Ref<Engine::SceneObject> shopObject;
    bool isDragingSticker = false;
    bool scale = false;

    void PlaceSicker(bool shouldInvokeEvent);
    void PlaceAsPurchase() override { PlaceSicker(true); }
    void ShopClosed() override {}
    void UpdateSocketState();
    Routine StartMarker();
    void Sticker_OnPointerDown(std::string id);
    void Sticker_OnPointerUp(std::string id, bool reset);
    void OnEmptySocketClick();
    void ShowShopPopup();
    bool IsPlaced() const { return placed_; }
    bool IsBlinking() const { return markerRoutine.IsRunning(); }

    // The places of the pages that are there now.
    static const std::vector<StickerSocket*>& All();

    ~StickerSocket() override;

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    MW_REFLECTED(StickerSocket);
    Ref<Engine::Button> stickerSocketButton;
    RoutineSlot markerRoutine;
    bool placed_ = false;
};

// Flies fuel icons from a sticker place to the fuel counter.
class AlbumRewardFuelAnimation : public Engine::Behaviour {
public:
    static inline Ref<AlbumRewardFuelAnimation> Instance;
    Ref<Engine::SceneObject> rewardTemplate;
    Ref<Engine::Transform> endPosition;
    Ref<Engine::SceneObject> parentObject;

    void RewardAnimation(int amount, Engine::SceneObject& start);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(AlbumRewardFuelAnimation);
};

// Quick finger strokes over a region, as left, right, up and down swipes.
class SwipeDetection : public Engine::Behaviour {
public:
    enum class Direction : int { Left = 0, Right = 1, Up = 2, Down = 3 };
    float timeThreshold = 0.3f;
    float swipeThreshold = 50;
    Ref<Engine::RectTransform> targetArea; // where a stroke must begin
    Engine::Event<> SwipeLeft, SwipeRight, SwipeUp, SwipeDown;
    // What a scene binds to each swipe, as to a button's click: an operation called by name on the target's
    // components after the swipe's events.
    Ref<Engine::SceneObject> swipeTarget;
    std::string leftOperation, rightOperation, upOperation, downOperation;
    Engine::Event<Direction> OnSwipe;

    void CheckSwipe();
    // A stroke that began and ended at these screen points and times.
    void Stroke(Vec2 start, double startTime, Vec2 end, double endTime);

protected:
    void EachFrame() override;

private:
    MW_REFLECTED(SwipeDetection);
    void Call(const std::string& operation) const;
    Vec2 start_, end_;
    double startTime_ = -1e9, endTime_ = 0;
};

} // namespace Mirrowen::Features
