/*
 * Carries bags past on a looping belt and lets one at a time be taken to the table and opened. A
 * tap on a hook raises OnTapped; the table's handler takes the bag, blocks the other hooks through
 * their _isBagOnTable flag and flies it over. Only when it has landed can a second tap open it,
 * and the end of the opening brings the prize panel and frees the hooks. Dragging on a hook or on
 * the belt changes the belt's speed.
 */
#include "features/rewards/gift_shop.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "features/rewards/gift_prizes.hpp"
#include "features/rewards/gift_trip.hpp"

namespace Mirrowen::Features {

MW_ENUM(GiftShopBag::BagColor, Blue, Green, Purple, Red, Yellow, Pink);
MW_REGISTER(GiftShopBag, MWBehaviour) {
    MW_FIELDS(GiftShopBag, color, _closeRenderer, _openRenderer, _ps, _animator);
    type.Event<&GiftShopBag::OnBagOpened>("OnBagOpened");
    type.Operation<&GiftShopBag::Open>("Open");
    type.Operation<&GiftShopBag::StartPS>("StartPS");
    type.Operation<&GiftShopBag::AnimationDone>("AnimationDone");
}
MW_COMPONENT(GiftShopHook, MWBehaviour, conveyorBelt, Bag, _isBagOnTable);
MW_COMPONENT(GiftShopConveyorBelt, MWBehaviour, _beltStart, _beltEnd, _beltArch, _itemsSpread, _speed, _acceleration,
             _maxSpeed, _closedSprites, _openSprites, _bagColors, backgroundSource);
MW_COMPONENT(GiftShopBagHandler, MWBehaviour, _belt, _ui, giftDatabase, bagsTapAudipSource, bagsOpenSource);
MW_COMPONENT(ConvayorBeltSwipeBehaviour, MWBehaviour, conveyorBelt);
MW_REGISTER(GiftCloseButton, MWBehaviour) {
    MW_FIELDS(GiftCloseButton, giftShopUI);
    type.Operation<&GiftCloseButton::CloseButtonPressed>("CloseButtonPressed");
}

// --- A bag

void GiftShopBag::Init(const std::vector<Ref<Engine::Sprite>>& closedSprites,
                       const std::vector<Ref<Engine::Sprite>>& openSprites, const std::vector<BagColor>& colors) {
    if (closedSprites.empty())
        return;
    // The pool holds the looks not used yet and is refilled only when empty, so a look does not
    // come back until the others have been drawn. With three looks, a first draw of index 1 leaves
    // 0 and 2.
    if (_rnd.empty())
        for (int i = 0; i < static_cast<int>(closedSprites.size()); ++i)
            _rnd.push_back(i);
    const int pick = Engine::GameRandom().Range(0, static_cast<int>(_rnd.size()));
    const int look = _rnd[pick];
    _rnd.erase(_rnd.begin() + pick);
    if (look >= static_cast<int>(closedSprites.size()))
        return; // a look of a longer list from an earlier belt
    if (_closeRenderer)
        _closeRenderer->SetSprite(closedSprites[look]);
    if (_openRenderer && look < static_cast<int>(openSprites.size()))
        _openRenderer->SetSprite(openSprites[look]);
    // The colour goes with the look, and it later chooses the gift list. A look with no colour
    // listed leaves the bag's own colour as it was.
    if (look < static_cast<int>(colors.size()))
        color = colors[look];
}

void GiftShopBag::Open() {
    if (_animator)
        _animator->SetTrigger("open");
    // The table does not hear this raise, because it subscribes only after Open has returned.
    OnBagOpened.Raise();
}

void GiftShopBag::StartPS() {
    if (_ps)
        _ps->Play();
}

// --- A hook

void GiftShopHook::WhenStarted() {
    _clickable->OnPointerDown.Add<&GiftShopHook::Pressed>(this);
    _clickable->OnPointerHold.Add<&GiftShopHook::Held>(this);
}

void GiftShopHook::Pressed(Vec2 position) {
    previousPosition = position;
    // The speed is noted before the check below, so a hook can still drag the belt while a bag
    // lies on the table.
    if (conveyorBelt)
        startSpeed = conveyorBelt->Speed();
    if (_isBagOnTable)
        return;
    // Switched off before the event, so the same hook cannot offer its bag twice.
    _clickable->SetEnabled(false);
    OnTapped.Raise(Ref<GiftShopHook>(this), Bag);
}

// Compares the finger with its last position, not with where the press began. From a speed of 2, a
// step of -0.3 asks for 1 and a step of 0.3 asks for 2.5, while a finger that has moved by 0.1 or
// less asks for the speed at the press again.
void GiftShopHook::Held(Vec2 position) {
    if (!conveyorBelt)
        return;
    const float moved = position.x - previousPosition.x;
    if (moved < -0.1f)
        conveyorBelt->SetSpeed(conveyorBelt->Speed() - 1);
    else if (moved > 0.1f)
        conveyorBelt->SetSpeed(conveyorBelt->Speed() + 0.5f);
    else
        conveyorBelt->SetSpeed(startSpeed);
    previousPosition = position;
}

// --- The belt

void GiftShopConveyorBelt::WhenStarted() {
    backgroundSoundController = PlayOnce(*this, backgroundSource, {.volume = 0.2f, .loop = true});
    hooks.clear();
    _xPositions.clear();
    for (const Ref<GiftShopHook>& hook : Owner().GetAllInChildren<GiftShopHook>(false)) {
        if (!hook->conveyorBelt)
            hook->conveyorBelt = Ref<GiftShopConveyorBelt>(this);
        if (hook->Bag)
            hook->Bag->Init(_closedSprites, _openSprites, _bagColors);
        hooks.push_back(hook);
    }
    if (!_beltStart || !_beltEnd)
        return;
    _y = _beltStart->Position().y;
    _endPoint = _beltEnd->Position().x;
    _distance = _endPoint - _beltStart->Position().x;
    _startPoint = _endPoint;
    // Hooks are laid out backwards from the belt's end, one gap apart, and may reach back beyond
    // its start. With a belt from -6 to 6, a spread of 4 and six hooks, the gap is 3, the places
    // are 3, 0, -3, -6, -9 and -12, and _startPoint ends at -12. The loop is then 18 long, six
    // gaps, so the spacing holds across the wrap. A spread of zero or less puts all hooks at the
    // end.
    const float gap = _itemsSpread > 0 ? _distance / static_cast<float>(_itemsSpread) : 0;
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        _xPositions.push_back(_endPoint - static_cast<float>(i + 1) * gap);
        _startPoint = _xPositions.back();
    }
}

void GiftShopConveyorBelt::EachFrame() {
    if (!_beltStart || !_beltEnd)
        return;
    const float startX = _beltStart->Position().x, endX = _beltEnd->Position().x;
    const float dt = Engine::DeltaTime();
    for (std::size_t i = 0; i < hooks.size() && i < _xPositions.size(); ++i) {
        float& x = _xPositions[i];
        x += _speed * dt;
        // Past either limit the place jumps to the other one, so the belt runs in both directions.
        if (x > _endPoint)
            x = _startPoint;
        else if (x < _startPoint)
            x = _endPoint;
        if (!hooks[i])
            continue;
        // A place beyond the visible belt is held at its edge, where the hook waits its turn. On a
        // belt from -6 to 6, -9 becomes -6 with t = 0, and 3 gives t = 0.75 for the arch. The min
        // and max are needed because clamp requires its bounds in order.
        const float clamped = std::clamp(x, std::min(startX, endX), std::max(startX, endX));
        const float t = endX != startX ? (clamped - startX) / (endX - startX) : 0.f;
        hooks[i]->Owner().GetTransform().SetPosition({clamped, _y + _beltArch.Evaluate(t), 0});
    }
}

void GiftShopConveyorBelt::PointerUp(Vec2 position) {
    if (_dragging)
        return;
    _dragging = true;
    _dragOrigin = position;
}

void GiftShopConveyorBelt::PointerDown(Vec2 position) {
    if (!_dragging)
        return;
    _dragging = false;
    if ((position - _dragOrigin).Magnitude() <= 0.5f)
        return;
    _speed += position.x < _dragOrigin.x ? _acceleration : -_acceleration;
    _speed = std::clamp(_speed, -_maxSpeed, _maxSpeed);
}

void GiftShopConveyorBelt::WhenDestroyed() {
    if (backgroundSoundController)
        backgroundSoundController->Stop();
}

// --- The table

void GiftShopBagHandler::WhenStarted() {
    // The table takes no taps until a bag has landed on it.
    _clickable->SetEnabled(false);
    _clickable->OnPointerDown.Add<&GiftShopBagHandler::OpenBag>(this);
    // The hooks are fetched once, here; one added to the belt later would be neither heard nor
    // blocked.
    if (_belt)
        _hooks = _belt->Hooks();
    for (const Ref<GiftShopHook>& hook : _hooks)
        if (hook)
            hook->OnTapped.Add<&GiftShopBagHandler::Take>(this);
}

// Takes the bag off its hook and flies it to the table's origin. A second bag is refused while one
// is held. All hooks are flagged at once, so that taps during the flight raise nothing.
void GiftShopBagHandler::Take(Ref<GiftShopHook> hook, Ref<GiftShopBag> bag) {
    if (_currentBag || !bag)
        return;
    _currentBag = bag;
    for (const Ref<GiftShopHook>& h : _hooks)
        if (h)
            h->_isBagOnTable = true;
    bag->StartPS();
    PlayOnce(*this, bagsTapAudipSource, {.volume = 0.5f});
    Engine::SceneObject& o = bag->Owner();
    // Whatever still animates the bag would pull against the flight.
    Engine::Tween::Stop(o);
    o.GetTransform().SetParent(&Owner().GetTransform(), true);
    Engine::Tween::Move(o, {0, 0, 0}, 0.6f).Local().Ease(Engine::Ease::InQuart).Name("movement");
    // The move and the turn last equally long, so the end of the turn stands for both.
    Engine::Tween::Turn(o, {0, 0, 0}, 0.6f).Local().Name("movement").OnComplete([self = Ref<GiftShopBagHandler>(this)] {
        if (self)
            self->BagMoveDone();
    });
    (void)hook;
}

void GiftShopBagHandler::BagMoveDone() {
    if (!_currentBag)
        return;
    Engine::SceneObject& o = _currentBag->Owner();
    // The move may not have had its last step yet, so what is left is stopped and the bag is put
    // exactly in place.
    Engine::Tween::Stop(o);
    o.GetTransform().SetLocalPosition({0, 0, 0});
    o.GetTransform().SetLocalRotation(Engine::Quat());
    _clickable->SetEnabled(true);
}

void GiftShopBagHandler::OpenBag() {
    if (!_currentBag)
        return;
    // Off before anything else, so that a quick second tap cannot open the bag again or subscribe
    // twice.
    _clickable->SetEnabled(false);
    _currentBag->Open();
    PlayOnce(*this, bagsOpenSource, {.volume = 0.75f});
    // Heard only from here on: the prize comes when the opening animation ends, not at the tap.
    _currentBag->OnBagOpened.Add<&GiftShopBagHandler::BagOpened>(this);
}

// Ends the bag's turn on the table. A colour without a list, or with an empty one, is logged and
// gives no prize, but the bag is still removed so that the next one can be taken.
void GiftShopBagHandler::BagOpened() {
    if (!_currentBag)
        return;
    for (const Ref<GiftShopHook>& h : _hooks)
        if (h)
            h->_isBagOnTable = false;
    const GiftDatabase::GiftList* list = giftDatabase ? giftDatabase->ListOf(_currentBag->color) : nullptr;
    if (!list || list->gifts.empty())
        Engine::LogError("Gift Shop: no gifts for a bag of colour {}", static_cast<int>(_currentBag->color));
    else if (_ui)
        _ui->ShowPrize(*list);
    // The bag goes last, since its colour is needed for the list and the log.
    Engine::Destroy(_currentBag->Owner());
    _currentBag.Reset();
}

void GiftShopBagHandler::RemoveBag() {
    // The bag may still be in the middle of opening; without this its end would reach the table
    // after the bag was let go.
    if (_currentBag)
        _currentBag->OnBagOpened.Remove<&GiftShopBagHandler::BagOpened>(this);
    _currentBag.Reset();
}

void GiftShopBagHandler::WhenDestroyed() {
    // The flight belongs to the bag's object, not to the table's, so it is stopped there.
    if (_currentBag)
        Engine::Tween::Stop(_currentBag->Owner());
}

// --- The belt under the finger

void ConvayorBeltSwipeBehaviour::WhenBeginDrag(const Engine::PointerEventData& e) {
    prevPos = e.position;
    if (conveyorBelt)
        startSpeed = conveyorBelt->Speed();
}

// Works like the hook's drag, but a step counts only beyond 1. Slowing is twice as strong as
// speeding up: one step left takes off 1, one step right adds 0.5.
void ConvayorBeltSwipeBehaviour::WhenDrag(const Engine::PointerEventData& e) {
    if (!conveyorBelt)
        return;
    const float moved = e.position.x - prevPos.x;
    if (moved < -1)
        conveyorBelt->SetSpeed(conveyorBelt->Speed() - 1);
    else if (moved > 1)
        conveyorBelt->SetSpeed(conveyorBelt->Speed() + 0.5f);
    else
        conveyorBelt->SetSpeed(startSpeed);
    prevPos = e.position;
}

void ConvayorBeltSwipeBehaviour::WhenEndDrag(const Engine::PointerEventData&) {
    // The drag has no lasting effect; the belt returns to the speed it had when the drag began.
    if (conveyorBelt)
        conveyorBelt->SetSpeed(startSpeed);
}

void GiftCloseButton::CloseButtonPressed() {
    FadeScreenIn();
    // The counts cover prizes already put away, as HidePrize does the counting of opened gifts. No
    // room is named, and without a panel both counts are 0.
    if (GiftShopStarter* starter = GiftShopStarter::Instance())
        starter->StartClosing("", giftShopUI ? giftShopUI->numOfGiftsOpened : 0,
                              giftShopUI ? giftShopUI->numOfDuplicate : 0);
}

} // namespace Mirrowen::Features
