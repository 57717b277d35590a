/*
 * Lets the player drag a sticker onto its place in the album, keeps each place's look in step with
 * the card records, and adds a fuel icon flight and a swipe reader. A drag opens the album at the
 * sticker's page and then raises OnPointerDown, on which the matching StickerSocket blinks. The
 * release searches the enabled places for one with the same stickerID under the finger, and
 * OnPointerUp follows shortly after to end the drag for the places. Sticker and places meet
 * through static events and a shared list, with stickerID as the key.
 */
#include "features/album/sticker.hpp"

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/machine/actions.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/clip_rect.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/album/album_scroller.hpp"
#include "features/album/album_table.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(Sticker, Engine::Behaviour, cardDatabase, onDragParent, originalParent, cardsInHand, bookID, pageID,
             stickerID, _colliderSize, _colliderOffset, stickerTuorial);
MW_REGISTER(StickerSocket, Engine::Behaviour) {
    MW_FIELDS(StickerSocket, cardDatabase, shopBehaviour, stickerImage, stickerSprite, fuelCurrency, placeSound,
              shopObject, scale);
    type.Event<&StickerSocket::NewStickerPlaced>("NewStickerPlaced");
    type.Event<&StickerSocket::OnStickerPlaced>("OnStickerPlaced");
    type.Operation<&StickerSocket::OnEmptySocketClick>("OnEmptySocketClick");
}
MW_COMPONENT(AlbumRewardFuelAnimation, Engine::Behaviour, rewardTemplate, endPosition, parentObject);
MW_COMPONENT(SwipeDetection, Engine::Behaviour, timeThreshold, swipeThreshold, targetArea, swipeTarget, leftOperation,
             rightOperation, upOperation, downOperation);

namespace {

// Holds the enabled places as plain pointers, so a place has to leave before it is gone. Being
// local to the function, the list is built on first use.
Engine::LiveList<StickerSocket>& Sockets() {
    static Engine::LiveList<StickerSocket> list;
    return list;
}

} // namespace

// --- The sticker

void Sticker::WhenStarted() {
    Instance = Ref<Sticker>(this);
    // Local to the resting parent; ReturnToRest puts the sticker back here.
    defaultPosition = GetTransform().LocalPosition();
}

void Sticker::WhenDestroyed() {
    // A newer sticker may have taken Instance over, and destroying the older one must not clear
    // it.
    if (Instance.Get() == this)
        Instance = {};
}

// Without a stickerID no drag begins: dragged_ stays false, and WhenDrag and WhenEndDrag then
// ignore the gesture.
void Sticker::WhenBeginDrag(const Engine::PointerEventData& e) {
    if (stickerID.empty())
        return;
    dragged_ = true;
    lastScreen_ = e.position;
    if (stickerTuorial)
        stickerTuorial->SetActive(false);
    if (onDragParent)
        GetTransform().SetParent(onDragParent.Get(), true);
    GetTransform().SetLocalRotation(Engine::Quat::Identity());
    GetTransform().SetAsLastSibling();
    goToStickerSocketRoutine.Restart(this, GoToStickerSocket());
}

void Sticker::WhenDrag(const Engine::PointerEventData& e) {
    if (!dragged_)
        return;
    lastScreen_ = e.position;
    if (Ref<Engine::Canvas> canvas = Engine::Canvas::RootOf(Owner())) {
        const Vec3 at = canvas->ScreenToWorld(e.position);
        // Only x and y follow the finger; the sticker keeps its own depth.
        GetTransform().SetPosition({at.x, at.y, GetTransform().Position().z});
    }
}

// Runs in order: open the album, turn to the page, wait a moment, then announce the sticker.
// WhenEndDrag stops the routine, so after a quick release OnPointerDown may never be raised for
// that drag.
Routine Sticker::GoToStickerSocket() {
    if (Ref<AlbumScroller> scroller = AlbumScroller::Instance) {
        // The scroller runs the opening itself, so that it ends well even when the drag ends first.
        const Engine::RoutineHandle opening = Engine::StartRoutine(*scroller, scroller->FindStickerPlace(bookID));
        co_await Until([opening] { return !opening.IsRunning(); });
    }
    if (AlbumUtility::Instance)
        AlbumUtility::Instance->TurnToPage(bookID, pageID);
    co_await Seconds(0.1f);
    OnPointerDown.Raise(stickerID);
}

// The parent is restored first because defaultPosition is local; set earlier, it would be measured
// from onDragParent.
void Sticker::ReturnToRest() {
    if (originalParent)
        GetTransform().SetParent(originalParent.Get(), true);
    GetTransform().SetLocalRotation(Engine::Quat::Identity());
    GetTransform().SetLocalPosition(defaultPosition);
}

void Sticker::WhenEndDrag(const Engine::PointerEventData& e) {
    if (!dragged_)
        return;
    dragged_ = false;
    goToStickerSocketRoutine.Stop();
    // The sticker's offset is added to the finger's position, and this shifted point is what must
    // lie inside a place.
    const Vec2 at = e.position + _colliderOffset;
    const int p = AlbumUtility::Instance ? AlbumUtility::Instance->GetCurrentPage(bookID) : 0;
    // Value p stands for the pages 2p - 1 and 2p: with p = 3, a sticker of page 5 or 6 can be
    // dropped, others go back to rest.
    const bool showing = 2 * p == pageID || 2 * p == pageID + 1;
    if (showing)
        for (StickerSocket* socket : StickerSocket::All()) {
            if (socket->stickerID != stickerID || !socket->IsActiveAndEnabled())
                continue;
            Ref<Engine::RectTransform> r = socket->Get<Engine::RectTransform>();
            // Being inside the rectangle is not enough: the point must also pass the clipping
            // around the place, so a part that is cut off takes no sticker.
            if (!r || !r->ContainsScreenPoint(at) || !Engine::ClipRect::PassesAt(socket->Owner(), at))
                continue;
            socket->PlaceSicker(true);
            ReturnToRest();
            if (CardsInHand::Instance)
                CardsInHand::Instance->UpdateCardsInHandNormal(true);
            // False says the sticker was placed; the call at the end of the method passes true, so
            // that a blinking place clears its picture.
            Engine::StartRoutine(*this, SendPointerUpEvent(false));
            return;
        }
    ReturnToRest();
    Engine::StartRoutine(*this, SendPointerUpEvent(true));
}

Routine Sticker::SendPointerUpEvent(bool reset) {
    // Copied before the wait, so the event names the released sticker even if stickerID changes in
    // those 0.2 seconds.
    const std::string id = stickerID;
    co_await Seconds(0.2f);
    OnPointerUp.Raise(id, reset);
}

// --- The sticker places

const std::vector<StickerSocket*>& StickerSocket::All() {
    return Sockets().Items();
}

void StickerSocket::WhenEnabled() {
    Sockets().Join(*this);
}

void StickerSocket::WhenDisabled() {
    Sockets().Leave(*this);
}

// Leaves here as well, so the list keeps no dangling pointer if the place was not disabled before
// its destruction.
StickerSocket::~StickerSocket() {
    Sockets().Leave(*this);
}

void StickerSocket::WhenStarted() {
    isDragingSticker = false;
    // The scene object's name is the key: it must equal a card's stickerID, or the place matches
    // no card and no drag.
    stickerID = Owner().Name();
    stickerSocketButton = Get<Engine::Button>();
    Sticker::OnPointerDown.Add<&StickerSocket::Sticker_OnPointerDown>(this);
    Sticker::OnPointerUp.Add<&StickerSocket::Sticker_OnPointerUp>(this);
    if (!stickerImage)
        stickerImage = Get<Engine::Image>();
    // Comes after the stickerImage fallback, because restoring a placed sticker draws into that
    // image.
    UpdateSocketState();
    if (stickerSocketButton)
        stickerSocketButton->OnClick.Add<&StickerSocket::OnEmptySocketClick>(this);
}

void StickerSocket::UpdateSocketState() {
    if (!cardDatabase)
        return;
    for (CardDatabase::CardInfo& card : cardDatabase->cards)
        if (card.stickerID == stickerID) {
            // Kept for ShowShopPopup, which hands it to the shop as shoudScale.
            scale = card.isFullSize;
            if (card.isPlaced) {
                PlaceSicker(false);
                return;
            }
        }
}

// With true, used for a drop, each matching card also raises the events, pays 5 fuel and plays the
// sound. With false, used to restore a placed sticker at start, these are skipped. Both ways mark
// the card and save.
void StickerSocket::PlaceSicker(bool shouldInvokeEvent) {
    // Stopped first; a marker still running would hide the placed picture again at its next
    // half-second step.
    markerRoutine.Stop();
    placed_ = true;
    if (stickerImage) {
        // The marker leaves the image half transparent, so full colour has to be set again.
        stickerImage->color = Color::White();
        stickerImage->sprite = Picture(stickerSprite);
        stickerImage->SetEnabled(true);
    }
    if (cardDatabase)
        for (CardDatabase::CardInfo& card : cardDatabase->cards) {
            if (card.stickerID != stickerID)
                continue;
            card.isBought = true;
            card.SetPlaced(true);
            if (!shouldInvokeEvent)
                continue;
            OnStickerPlaced.Raise(card.bookNum, card.pageNum);
            if (fuelCurrency)
                fuelCurrency->SetAmount(fuelCurrency->Amount() + 5);
            // The five icons are display only; the fuel was added just above, with or without the
            // animation.
            if (AlbumRewardFuelAnimation::Instance)
                AlbumRewardFuelAnimation::Instance->RewardAnimation(5, Owner());
            PlayOnce(*this, placeSound);
            NewStickerPlaced.Raise(card.pageNum);
        }
    if (CardSaver::Instance)
        CardSaver::Instance->Save();
}

// Blinks without end, half a second shown and half a second hidden, until PlaceSicker or
// Sticker_OnPointerUp stops it.
Routine StickerSocket::StartMarker() {
    for (;;) {
        if (stickerImage) {
            stickerImage->sprite = Picture(stickerSprite);
            stickerImage->color = {1, 1, 1, 0.5f};
            stickerImage->SetEnabled(true);
        }
        co_await Seconds(0.5f);
        if (stickerImage) {
            stickerImage->sprite = {};
            stickerImage->SetEnabled(false);
        }
        co_await Seconds(0.5f);
    }
}

void StickerSocket::Sticker_OnPointerDown(std::string id) {
    // Set on every place, whatever the id, so that OnEmptySocketClick ignores clicks during the
    // drag.
    isDragingSticker = true;
    if (id == stickerID && !placed_)
        markerRoutine.Restart(this, StartMarker());
}

void StickerSocket::Sticker_OnPointerUp(std::string id, bool reset) {
    isDragingSticker = false;
    // After a successful drop PlaceSicker has already stopped the marker, so this return keeps the
    // placed picture from being cleared.
    if (id != stickerID || !markerRoutine.IsRunning())
        return;
    markerRoutine.Stop();
    if (reset && stickerImage) {
        stickerImage->sprite = {};
        stickerImage->SetEnabled(false);
    }
}

// The first card with this stickerID decides: placed does nothing, bought brings the card forward
// in the hand, and not bought opens the shop.
void StickerSocket::OnEmptySocketClick() {
    if (isDragingSticker || !cardDatabase)
        return;
    for (int i = 0; i < static_cast<int>(cardDatabase->cards.size()); ++i) {
        const CardDatabase::CardInfo& card = cardDatabase->cards[static_cast<std::size_t>(i)];
        if (card.stickerID != stickerID)
            continue;
        if (card.isPlaced)
            return;
        if (card.isBought) {
            if (CardsInHand::Instance)
                CardsInHand::Instance->PutCardForward(CardRef(cardDatabase, i));
        } else {
            ShowShopPopup();
        }
        return;
    }
}

void StickerSocket::ShowShopPopup() {
    // A placed sticker is not for sale again.
    if (shopObject || placed_ || !shopBehaviour)
        return;
    shopBehaviour->Owner().SetActive(true);
    shopBehaviour->shoudScale = scale;
    shopBehaviour->cardDatabase = cardDatabase;
    shopBehaviour->cardID = stickerID;
    shopBehaviour->stickerSocket = Ref<Engine::Component>(this);
    // Called last because it reads the fields set above at once. The shop uses stickerSocket
    // afterwards to place the sticker and report its closing.
    shopBehaviour->OpenCard();
}

// --- The fuel reward's flight

void AlbumRewardFuelAnimation::WhenStarted() {
    // The first one started keeps the slot; later ones do not replace it.
    if (!Instance)
        Instance = Ref<AlbumRewardFuelAnimation>(this);
}

void AlbumRewardFuelAnimation::WhenDestroyed() {
    if (Instance.Get() == this)
        Instance = {};
}

// Icons leave 0.08 seconds apart and fly for 0.6: of five, the last starts after 0.32 seconds and
// lands at 0.92. Without a template or an end position nothing flies.
void AlbumRewardFuelAnimation::RewardAnimation(int amount, Engine::SceneObject& start) {
    if (!rewardTemplate || !endPosition)
        return;
    Engine::Transform* parent = parentObject ? &parentObject->GetTransform() : &GetTransform();
    const Vec3 from = start.GetTransform().Position(), to = endPosition->Position();
    for (int i = 0; i < amount; ++i) {
        Engine::SceneObject* icon = Engine::SceneObject::Instantiate(*rewardTemplate, parent);
        if (!icon)
            continue;
        icon->SetActive(true);
        icon->GetTransform().SetPosition(from);
        Ref<Engine::SceneObject> flying(icon);
        Engine::Tween::Move(*icon, to, 0.6f)
            .Delay(0.08f * static_cast<float>(i))
            .Ease(Engine::Ease::InQuad)
            .OnComplete([flying] {
                // The icon may have been destroyed during its flight, for instance along with its
                // parent.
                if (flying)
                    Engine::World::Current().Destroy(*flying);
            });
    }
}

// --- Swipes

void SwipeDetection::EachFrame() {
    const double now = Engine::Now().time;
    const Vec2 screen = Engine::Canvas::Screen().size;
    for (const Engine::Touch& t : Engine::Input::Touches()) {
        if (t.phase == Engine::TouchPhase::Began) {
            const Vec2 p = t.position;
            // A finger that lands elsewhere starts no stroke; the other fingers are still heard.
            if (p.x < 0 || p.y < 0 || p.x >= screen.x || p.y >= screen.y || !targetArea ||
                !targetArea->ContainsScreenPoint(p))
                continue;
            start_ = end_ = p;
            startTime_ = now;
        } else if (t.phase == Engine::TouchPhase::Ended) {
            end_ = t.position;
            endTime_ = now;
            CheckSwipe();
        }
    }
}

// Judges a stroke given as plain values by the same rules as a touch, overwriting the stored one.
void SwipeDetection::Stroke(Vec2 start, double startTime, Vec2 end, double endTime) {
    start_ = start, startTime_ = startTime, end_ = end, endTime_ = endTime;
    CheckSwipe();
}

void SwipeDetection::CheckSwipe() {
    // A stroke that takes longer than timeThreshold is no swipe, however far it goes.
    if (endTime_ - startTime_ > timeThreshold)
        return;
    const float dx = end_.x - start_.x, dy = end_.y - start_.y;
    // Horizontal movement is tested first and wins: with a threshold of 50, a stroke of dx 60 and
    // dy 200 is a swipe to the right. Exactly 50 is not enough.
    if (std::abs(dx) > swipeThreshold) {
        if (dx > 0) {
            SwipeRight.Raise();
            OnSwipe.Raise(Direction::Right);
            Call(rightOperation);
        } else {
            SwipeLeft.Raise();
            OnSwipe.Raise(Direction::Left);
            Call(leftOperation);
        }
    } else if (std::abs(dy) > swipeThreshold) {
        if (dy > 0) {
            SwipeUp.Raise();
            OnSwipe.Raise(Direction::Up);
            Call(upOperation);
        } else {
            SwipeDown.Raise();
            OnSwipe.Raise(Direction::Down);
            Call(downOperation);
        }
    } else {
        start_ = end_;
    }
}

void SwipeDetection::Call(const std::string& operation) const {
    // A missing target or an empty name skips only this call; the swipe events have been raised by
    // then.
    if (const Engine::SceneObject* target = swipeTarget.Get(); target && !operation.empty())
        Engine::CallByName(*target, operation, nullptr, false);
}

} // namespace Mirrowen::Features
