// The second scene of the gift trip: coloured gift bags hang from hooks on a belt that runs in a loop along an arch.
// A finger on the belt speeds it up, slows it or turns it back; a tap on a hook takes its bag down to the table, and
// a tap on the table opens it. The bag's colour decides the list its prize is drawn from.
#pragma once

#include <string>
#include <vector>

#include "engine/math/animation_curve.hpp"
#include "engine/object/event.hpp"
#include "engine/ui/pointer_events.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

class GiftDatabase;
class GiftShopConveyorBelt;
class GiftShopUI;

class GiftShopBag : public MWBehaviour {
public:
    enum class BagColor : int { Blue = 0, Green = 1, Purple = 2, Red = 3, Yellow = 4, Pink = 5 };

    Engine::Event<> OnBagOpened;
    BagColor color = BagColor::Blue;
    Ref<Engine::SpriteRenderer> _closeRenderer;
    Ref<Engine::SpriteRenderer> _openRenderer;
    Ref<Engine::ParticleSystem> _ps;
    Ref<Engine::Animator> _animator;

    // The looks not yet used in this round, shared by every bag and kept from one visit to the next.
    static std::vector<int>& Unused() { return _rnd; }
    // Takes a look that no bag of this round has had yet.
    void Init(const std::vector<Ref<Engine::Sprite>>& closedSprites,
              const std::vector<Ref<Engine::Sprite>>& openSprites, const std::vector<BagColor>& colors);
    // Starts the opening animation, whose end (AnimationDone) tells that the bag is open.
    void Open();
    void StartPS();
    void AnimationDone() { OnBagOpened.Raise(); }

private:
    MW_REFLECTED(GiftShopBag);
    static inline std::vector<int> _rnd;
};

// A hook of the belt and the bag hanging from it. A hook is used once.
class GiftShopHook : public MWBehaviour {
public:
    Engine::Event<Ref<GiftShopHook>, Ref<GiftShopBag>> OnTapped;
    Ref<GiftShopConveyorBelt> conveyorBelt;
    Ref<GiftShopBag> Bag;
    bool _isBagOnTable = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(GiftShopHook);
    void Pressed(Vec2 position);
    void Held(Vec2 position);
    Required<MWClickableObject> _clickable{this};
    float startSpeed = 0;
    Vec2 previousPosition;
};

class GiftShopConveyorBelt : public MWBehaviour {
public:
    Ref<Engine::Transform> _beltStart;
    Ref<Engine::Transform> _beltEnd;
    Engine::AnimationCurve _beltArch{{0, 0, 2.4f, 2.4f}, {0.5f, 0.6f}, {1, 0, -2.4f, -2.4f}};
    int _itemsSpread = 4;
    float _speed = 2;
    float _acceleration = 2;
    float _maxSpeed = 6;
    std::vector<Ref<Engine::Sprite>> _closedSprites;
    std::vector<Ref<Engine::Sprite>> _openSprites;
    std::vector<GiftShopBag::BagColor> _bagColors;
    Ref<Engine::AudioClip> backgroundSource;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    const std::vector<Ref<GiftShopHook>>& Hooks() const { return hooks; }
    // A flick: the first call marks where it began, the second gives the belt a push against the finger.
    void PointerUp(Vec2 position);
    void PointerDown(Vec2 position);

protected:
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(GiftShopConveyorBelt);
    std::vector<Ref<GiftShopHook>> hooks;
    std::vector<float> _xPositions;
    float _distance = 0, _startPoint = 0, _endPoint = 0, _y = 0;
    bool _dragging = false;
    Vec2 _dragOrigin;
    Ref<MWAudioController> backgroundSoundController;
};

// The table: a bag comes down onto it, and a tap opens it and shows its prize.
class GiftShopBagHandler : public MWBehaviour {
public:
    Ref<GiftShopConveyorBelt> _belt;
    Ref<GiftShopUI> _ui;
    Ref<GiftDatabase> giftDatabase;
    Ref<Engine::AudioClip> bagsTapAudipSource;
    Ref<Engine::AudioClip> bagsOpenSource;

    Ref<GiftShopBag> CurrentBag() const { return _currentBag; }
    void RemoveBag();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(GiftShopBagHandler);
    void Take(Ref<GiftShopHook> hook, Ref<GiftShopBag> bag);
    void BagMoveDone();
    void OpenBag();
    void BagOpened();
    Required<MWClickableObject> _clickable{this};
    std::vector<Ref<GiftShopHook>> _hooks;
    Ref<GiftShopBag> _currentBag;
};

// A drag across the belt's strip of the screen changes its speed while the finger moves.
class ConvayorBeltSwipeBehaviour : public MWBehaviour, public Engine::DragHandler {
public:
    Ref<GiftShopConveyorBelt> conveyorBelt;

    void WhenBeginDrag(const Engine::PointerEventData& e) override;
    void WhenDrag(const Engine::PointerEventData& e) override;
    void WhenEndDrag(const Engine::PointerEventData& e) override;

private:
    MW_REFLECTED(ConvayorBeltSwipeBehaviour);
    Vec2 prevPos;
    float startSpeed = 0;
};

// The shop's close button: back to the room with what was won.
class GiftCloseButton : public MWBehaviour {
public:
    Ref<GiftShopUI> giftShopUI;
    void CloseButtonPressed();

private:
    MW_REFLECTED(GiftCloseButton);
};

} // namespace Mirrowen::Features
