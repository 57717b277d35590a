// The first scene of the gift trip: a car drives to a shop. The car keeps its place on the screen while the road
// slides under it; its height and tilt follow a path of points. Holding the pedal speeds it up, and at the shop it
// brakes and the door opens. A tap on the shop pays the ride's fuel and swaps the road for the shop.
#pragma once

#include <string>
#include <vector>

#include "engine/math/animation_curve.hpp"
#include "engine/object/event.hpp"
#include "engine/time/task.hpp"
#include "engine/ui/pointer_events.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Engine {
class Animator;
class AudioSource;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class AnalyticEventPipe;
class SupervisorSceneLoader;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Features {

// The road's course: points in driving order, joined by straight segments.
class DrivingPath : public Engine::Behaviour {
public:
    std::vector<Ref<Engine::Transform>> _points;

    float GetLength() const;
    // The point that far along the path; the first point at 0 or before, the last one past the end.
    Vec3 GetPointOnDistance(float distance) const;
    Vec3 GetNormalizedPoint(float t) const { return GetPointOnDistance(t * GetLength()); }
    Vec3 GetFirstPoint() const;

private:
    MW_REFLECTED(DrivingPath);
};

// What both movers of the road share: the pedal ramps the speed from cruising to full over the acceleration time,
// through the curve (speeds are shares of the road per second). Once the car reaches the shop's mark (which slides
// with the scenery) the pedal no longer counts, the speed is cut by the stopping factor every frame, and when it is
// as good as zero the mover switches itself off.
class GiftDrivingCar : public MWBehaviour {
public:
    Engine::Event<> OnAccelerate;
    Engine::Event<> OnDecelerate;
    Engine::Event<> OnArrived;
    Engine::Event<> OnStopped;

    Ref<Engine::Transform> _destination;
    std::vector<Ref<Engine::Transform>> _moveThese;
    float _slowSpeed = 0.2f;
    float _fastSpeed = 1;
    Ref<Engine::Transform> _frontLayer;
    float _frontMultiplier = 1;
    float _stoppingMultiplier = 0.5f;
    float _accelerationTime = 1;
    Engine::AnimationCurve _accelerationCurve{{0, 0}, {1, 1}};
    bool _accelerated = false;
    Ref<Engine::Transform> _car;
    Ref<Engine::AudioClip> engineSound;
    Ref<Engine::AudioClip> stopCarSound;

    float Speed() const { return _currentSpeed; }
    bool IsArrived() const { return _isArrived; }
    void SetAcceleration(bool accelerated);

protected:
    void WhenStarted() override;
    void WhenDisabled() override;
    // The pedal's ramp, until the car has arrived.
    void Ramp(float dt);
    // The speed to the car's animator, the arrival and the braking after it.
    void Drive();

    float _currentSpeed = 0;
    float _currentAcceleration = 0;
    bool _isArrived = false;

private:
    MW_REFLECTED(GiftDrivingCar);
    bool started_ = false;
    Ref<Engine::Animator> _carAnimator;
    Ref<MWAudioController> engineManager;
};

// The car on a path: it rides the path's height and slope while the scenery slides by what it has driven.
class GiftDrivingMoveOnPath : public GiftDrivingCar {
public:
    Ref<DrivingPath> _drivingPath;
    Vec3 _offset;
    float RotateLerpSpeed = 20;
    Ref<Extensions::MWEInstantiateParticleSystem> backWheelParticleSystem;
    Ref<Extensions::MWEInstantiateParticleSystem> frontWheelParticleSystem;
    Ref<Extensions::MWEInstantiateParticleSystem> carSmokeParticleSystem;

    float CurrentPoint() const { return _currentPoint; }

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(GiftDrivingMoveOnPath);
    void Move(float dt);

    float _currentPoint = 0;
    bool hasArived = false;
    Vec3 _previousPosition;
    std::vector<Vec3> _startXPositions;
};

// The first mover of the road, without a path: the car stands still and the scenery layers slide by the speed, the
// far ones (by depth) slower, the farthest not at all.
class GiftDrivingMovements : public GiftDrivingCar {
protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(GiftDrivingMovements);
    float _furthestPoint = 0;
};

// The scene's physics settings while it lasts, the wheels turning with the speed, the smoke while the pedal is held
// and the shop's door opening when the car arrives.
class GiftDrivingEffects : public MWBehaviour {
public:
    Vec2 _gravity{0, -9.81f};
    int _positionIterations = 8;
    std::vector<Ref<Engine::Transform>> _rotateTheseBySpeed;
    float _rotateMultiplier = 1;
    Ref<Extensions::MWEObjectAnimation> doorAnimation;
    Ref<GiftDrivingMoveOnPath> _movements;

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(GiftDrivingEffects);
    void Smoke();
    void NoSmoke();
    void OpenDoor();
    Vec2 _oldGravity;
    int _oldPositionIterations = 8;
};

// The pedal on the screen: held, the car speeds up; it shrinks a little while pressed and hums while held.
class GiftDrivingPedal : public MWBehaviour, public Engine::PointerDownHandler, public Engine::PointerUpHandler {
public:
    Ref<GiftDrivingMoveOnPath> _movements;
    float _pressedScale = 0.9f;
    Ref<Engine::AudioClip> acceleratingSound;
    Engine::Event<> _onDown;
    Engine::Event<> _onUp;

    void WhenPointerDown(const Engine::PointerEventData& e) override;
    void WhenPointerUp(const Engine::PointerEventData& e) override;
    // Starts the hum when it is not on, stops it when it is.
    void PlayAcceleratingSound();
    bool IsPress() const { return isPress; }

protected:
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(GiftDrivingPedal);
    void ScaleTo(float scale);
    bool isPress = false;
    Ref<MWAudioController> acceleratingController;
};

// The road's music, silenced when the scene goes.
class GiftDrivingSounds : public MWBehaviour {
public:
    Ref<Engine::AudioSource> backgroundSource;

protected:
    void WhenDestroyed() override;

private:
    MW_REFLECTED(GiftDrivingSounds);
};

// The shop's door: its first press pays the ride's fuel and swaps the road for the shop.
class GiftDrivingNavigationButton : public MWBehaviour, public IChangeCurrency {
public:
    static inline const std::string _closedSceneName = "Gift Driving";
    static inline const std::string _openedSceneName = "Gift Shop";

    Ref<CurrencyType> fuelCurrency;
    int requiredAmount = 100;
    Engine::Event<> OnShopEnter;
    Engine::Event<Ref<CurrencyType>, int> CurrencyChanged;
    Engine::Event<Ref<CurrencyType>, int>& CurrencyChangedEvent() override { return CurrencyChanged; }

    bool Entered() const { return entered; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(GiftDrivingNavigationButton);
    void EnterShop();
    Engine::Task<> SwapScenes();
    Required<MWClickableObject> clickableObject{this};
    Ref<Core::SupervisorSceneLoader> sceneLoader;
    bool entered = false;
    Engine::Task<> swap;
};

// Tells analytics that the child went into the shop.
class ShopEnterEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    Ref<GiftDrivingNavigationButton> giftShoopButton;
    std::string eventName;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(ShopEnterEvent);
    void Report();
};

// The road's close button: back to the room, with nothing won.
class GiftDrivingCloseButton : public MWBehaviour {
public:
    void CloseButtonPressed();

private:
    MW_REFLECTED(GiftDrivingCloseButton);
};

} // namespace Mirrowen::Features
