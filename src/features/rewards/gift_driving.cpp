/*
 * Runs the gift drive: a car that speeds up while a pedal is held, scenery that slides past it,
 * and the buttons that lead into the shop or back out. GiftDrivingCar holds the speed, the arrival
 * test and the braking, and its two subclasses decide how the world moves. In each frame they call
 * Ramp for the speed, then move the scenery, then call Drive. Smoke, door and dust follow from the
 * car's events and arrival flag. The shop button announces and takes the fuel price, then swaps
 * the scenes behind a dark screen.
 */
#include "features/rewards/gift_driving.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/analytics/analytic_event_pipe.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/log/log.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "features/rewards/gift_trip.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(DrivingPath, Engine::Behaviour, _points);
MW_REGISTER(GiftDrivingCar, MWBehaviour) {
    MW_FIELDS(GiftDrivingCar, _destination, _moveThese, _slowSpeed, _fastSpeed, _frontLayer, _frontMultiplier,
              _stoppingMultiplier, _accelerationTime, _accelerationCurve, _accelerated, _car, engineSound,
              stopCarSound);
    // The quoted names are the registered ones and stand apart from the C++ names: renaming a
    // method does not rename its entry here.
    type.Event<&GiftDrivingCar::OnAccelerate>("OnAccelerate");
    type.Event<&GiftDrivingCar::OnDecelerate>("OnDecelerate");
    type.Event<&GiftDrivingCar::OnArrived>("OnArrived");
    type.Event<&GiftDrivingCar::OnStopped>("OnStopped");
    type.Operation<&GiftDrivingCar::SetAcceleration>("SetAcceleration");
}
MW_COMPONENT(GiftDrivingMoveOnPath, GiftDrivingCar, _drivingPath, _offset, RotateLerpSpeed, backWheelParticleSystem,
             frontWheelParticleSystem, carSmokeParticleSystem);
MW_COMPONENT(GiftDrivingMovements, GiftDrivingCar);
MW_COMPONENT(GiftDrivingEffects, MWBehaviour, _gravity, _positionIterations, _rotateTheseBySpeed, _rotateMultiplier,
             doorAnimation, _movements);
MW_REGISTER(GiftDrivingPedal, MWBehaviour) {
    MW_FIELDS(GiftDrivingPedal, _movements, _pressedScale, acceleratingSound);
    type.Event<&GiftDrivingPedal::_onDown>("_onDown");
    type.Event<&GiftDrivingPedal::_onUp>("_onUp");
    type.Operation<&GiftDrivingPedal::PlayAcceleratingSound>("PlayAcceleratingSound");
}
MW_COMPONENT(GiftDrivingSounds, MWBehaviour, backgroundSource);
MW_REGISTER(GiftDrivingNavigationButton, MWBehaviour) {
    MW_FIELDS(GiftDrivingNavigationButton, fuelCurrency, requiredAmount);
    type.Event<&GiftDrivingNavigationButton::OnShopEnter>("OnShopEnter");
}
MW_COMPONENT(ShopEnterEvent, MWBehaviour, eventPipe, giftShoopButton, eventName);
MW_REGISTER(GiftDrivingCloseButton, MWBehaviour) {
    type.Operation<&GiftDrivingCloseButton::CloseButtonPressed>("CloseButtonPressed");
}

// --- The path

float DrivingPath::GetLength() const {
    float length = 0;
    // A missing point drops both pieces that touch it from the sum.
    for (std::size_t i = 1; i < _points.size(); ++i)
        if (_points[i - 1] && _points[i])
            length += (_points[i]->Position() - _points[i - 1]->Position()).Magnitude();
    return length;
}

Vec3 DrivingPath::GetFirstPoint() const {
    return !_points.empty() && _points[0] ? _points[0]->Position() : Vec3{};
}

// Walks the pieces until the distance falls inside one. With points at x = 0, 3 and 10, a distance
// of 5 passes the first piece of 3 and ends 2 into the second, at x = 5. A negative distance gives
// the first point, and one beyond the end gives the last.
Vec3 DrivingPath::GetPointOnDistance(float distance) const {
    if (_points.empty())
        return {};
    float before = 0;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const Vec3 from = _points[i - 1]->Position(), to = _points[i]->Position();
        const float length = (to - from).Magnitude();
        if (before + length >= distance) {
            // Two points in the same place have no direction; the zero vector avoids a division by
            // zero.
            const Vec3 direction = length > 0.00001f ? (to - from) / length : Vec3{};
            return from + direction * std::max(0.f, distance - before);
        }
        before += length;
    }
    return _points.back()->Position();
}

// --- The car

void GiftDrivingCar::SetAcceleration(bool accelerated) {
    // The speed itself does not change here, as Ramp moves it over the next frames. The event is
    // raised on each call, even when the state stays the same.
    _accelerated = accelerated;
    (accelerated ? OnAccelerate : OnDecelerate).Raise();
}

void GiftDrivingCar::WhenStarted() {
    _currentSpeed = _slowSpeed;
    _currentAcceleration = 0;
    // The handle is kept because the engine sound loops and Drive has to stop it on arrival.
    engineManager = PlayOnce(*this, engineSound, {.volume = 0.75f, .loop = true});
    if (_car)
        _carAnimator = _car->Owner().Get<Engine::Animator>();
    // Lets WhenDisabled tell a car that has run from one switched off before its start.
    started_ = true;
}

void GiftDrivingCar::Ramp(float dt) {
    // After arrival Drive brakes by shrinking the speed, and a ramp still running would overwrite
    // that.
    if (_isArrived)
        return;
    // The share of the whole ramp covered in this frame: with a time of 2 and a frame of 0.02 it
    // is 0.01. A time of zero or less makes the change at once.
    const float step = _accelerationTime > 0 ? dt / _accelerationTime : 1.f;
    if (_accelerated && _currentAcceleration <= 0.999f)
        _currentAcceleration = std::min(1.f, _currentAcceleration + step);
    else if (!_accelerated && _currentAcceleration >= 0.001f)
        _currentAcceleration = std::max(0.f, _currentAcceleration - step);
    else
        return;
    // The curve bends the ramp and the clamp keeps the speed between slow and fast. With speeds 2
    // and 6, a share of 0.5 gives 4.
    const float share = std::clamp(_accelerationCurve.Evaluate(_currentAcceleration), 0.f, 1.f);
    _currentSpeed = _slowSpeed + (_fastSpeed - _slowSpeed) * share;
}

void GiftDrivingCar::Drive() {
    if (_carAnimator)
        _carAnimator->SetFloat("speed", _currentSpeed);
    if (!_car || !_destination)
        return;
    // The flag makes arrival a single event, though the comparison can stay true on later frames.
    if (!_isArrived && _car->Position().x >= _destination->Position().x) {
        _isArrived = true;
        if (engineManager)
            engineManager->Stop();
        PlayOnce(*this, stopCarSound);
        OnArrived.Raise();
    }
    if (!_isArrived)
        return;
    // Applied once per frame, starting with the frame of arrival. With a multiplier of 0.9, a
    // speed of 10 becomes 9, then 8.1.
    _currentSpeed *= _stoppingMultiplier;
    // The product shrinks towards zero, so a tiny threshold decides when the car counts as
    // standing. Switching the component off then ends its frames and leads to OnStopped.
    if (std::fabs(_currentSpeed) < 8 * std::numeric_limits<float>::min())
        SetEnabled(false);
}

void GiftDrivingCar::WhenDisabled() {
    // Any switching off after the start raises this, not just the one at the end of braking.
    if (started_)
        OnStopped.Raise();
}

// --- The car on a path

void GiftDrivingMoveOnPath::WhenStarted() {
    GiftDrivingCar::WhenStarted();
    hasArived = false;
    _startXPositions.clear();
    // An empty layer still gets an entry, so that positions and layers keep matching indices.
    for (const Ref<Engine::Transform>& layer : _moveThese)
        _startXPositions.push_back(layer ? layer->Position() : Vec3{});
}

void GiftDrivingMoveOnPath::Move(float dt) {
    if (!_drivingPath)
        return;
    const float length = _drivingPath->GetLength();
    // _currentPoint is a share of the path and not a distance: 0.25 on a path of length 80 asks
    // for the point at 20.
    const Vec3 point = _drivingPath->GetPointOnDistance(_currentPoint * length);
    if (_car) {
        Vec3 at = _car->Position();
        // The car takes its height from the path but keeps its own x; the feeling of driving
        // forward comes from the layers sliding back.
        _car->SetPosition({at.x, point.y, 0});
        const Vec3 moved = point - _previousPosition;
        float elevation = 0;
        // The height of a unit direction is the sine of the slope, turned into degrees. A step of
        // (3, 4) has a unit height of 0.8 and gives about 53 degrees. Without movement the car is
        // levelled out, and the clamp keeps rounding from pushing asin out of its range.
        if (moved.Magnitude() > 0.00001f)
            elevation = std::asin(std::clamp(moved.Normalized().y, -1.f, 1.f)) * 57.29578f;
        const Engine::Quat target = Engine::Quat::Euler(0, 0, elevation);
        // The turn towards the slope is gradual, and its share is capped at 1 so that a long frame
        // does not overshoot.
        _car->SetRotation(Engine::Slerp(_car->Rotation(), target, std::min(1.f, RotateLerpSpeed * dt)));
    }
    // Opposite to the progress along x: with the path starting at 0 and the car's point at 5, the
    // layers shift by -5. They are placed from their start positions each time, so no error builds
    // up over the frames.
    const float slide = _drivingPath->GetFirstPoint().x - point.x;
    for (std::size_t i = 0; i < _moveThese.size() && i < _startXPositions.size(); ++i)
        if (_moveThese[i])
            _moveThese[i]->SetPosition(_startXPositions[i] + Vec3{slide, 0, 0} + _offset);
    if (_frontLayer)
        _frontLayer->SetPosition({length - point.x * _frontMultiplier, 0, 0});
    _previousPosition = point;
    // Advanced last, so this frame's speed shows in the next frame's point. The speed is therefore
    // in shares of the path per second: 0.1 covers it in ten seconds. Beyond 1 the path keeps
    // answering with its last point.
    _currentPoint += _currentSpeed * dt;
}

void GiftDrivingMoveOnPath::EachFrame() {
    const float dt = Engine::DeltaTime();
    // Arrived, the wheels throw up their dust once.
    if (_isArrived && !hasArived) {
        if (backWheelParticleSystem)
            backWheelParticleSystem->Play();
        if (frontWheelParticleSystem)
            frontWheelParticleSystem->Play();
        // _isArrived is set by Drive at the end of a frame, so the dust comes at the start of the
        // next one, and this flag keeps it from repeating.
        hasArived = true;
    }
    // Ramp has to run before Move, which uses the speed, and Drive comes last to test for arrival
    // and brake.
    Ramp(dt);
    Move(dt);
    Drive();
}

// --- The mover without a path

void GiftDrivingMovements::WhenStarted() {
    GiftDrivingCar::WhenStarted();
    // The greatest depth among the layers is the measure for the others. It is taken once, so
    // layers should keep their depth during the drive.
    _furthestPoint = 0;
    for (const Ref<Engine::Transform>& layer : _moveThese)
        if (layer)
            _furthestPoint = std::max(_furthestPoint, layer->Position().z);
}

void GiftDrivingMovements::EachFrame() {
    const float dt = Engine::DeltaTime();
    Ramp(dt);
    for (const Ref<Engine::Transform>& layer : _moveThese) {
        if (!layer)
            continue;
        // Far layers move more slowly. With the furthest at 40, a layer at 10 has depth 0.25 and
        // runs at three quarters of the speed, while the furthest stands still. If no layer lies
        // beyond 0, all run at full speed.
        const float depth = _furthestPoint > 0 ? std::clamp(layer->Position().z / _furthestPoint, 0.f, 1.f) : 0.f;
        layer->Translate({dt * _currentSpeed * (1 - depth), 0, 0}, true);
    }
    if (_frontLayer)
        _frontLayer->Translate({_currentSpeed * _frontMultiplier * dt, 0, 0}, true);
    Drive();
}

// --- Effects

void GiftDrivingEffects::WhenCreated() {
    // The old values have to be read before the new ones are set, as WhenDestroyed puts them back.
    _oldGravity = Engine::Physics2D::Gravity();
    _oldPositionIterations = Engine::Physics2D::PositionIterations();
    Engine::Physics2D::SetGravity(_gravity);
    Engine::Physics2D::SetPositionIterations(_positionIterations);
}

void GiftDrivingEffects::WhenStarted() {
    // With no car assigned, one on the same object is used. If there is none either, nothing is
    // subscribed and the effects stay idle.
    if (!_movements)
        _movements = Get<GiftDrivingMoveOnPath>();
    if (!_movements)
        return;
    _movements->OnAccelerate.Add<&GiftDrivingEffects::Smoke>(this);
    _movements->OnDecelerate.Add<&GiftDrivingEffects::NoSmoke>(this);
    _movements->OnArrived.Add<&GiftDrivingEffects::OpenDoor>(this);
}

void GiftDrivingEffects::Smoke() {
    if (_movements && _movements->carSmokeParticleSystem)
        _movements->carSmokeParticleSystem->Play();
}

void GiftDrivingEffects::NoSmoke() {
    if (_movements && _movements->carSmokeParticleSystem)
        _movements->carSmokeParticleSystem->Stop();
}

void GiftDrivingEffects::OpenDoor() {
    if (doorAnimation)
        doorAnimation->PlayTheAnimation();
}

void GiftDrivingEffects::EachFrame() {
    if (!_movements)
        return;
    // Degrees for this frame: a speed of 2 with a multiplier of 90 and a frame of 0.02 turns the
    // wheels by 3.6. As the speed is read anew each frame, they slow down with the braking car.
    const float degrees = _movements->Speed() * _rotateMultiplier * Engine::DeltaTime();
    for (const Ref<Engine::Transform>& wheel : _rotateTheseBySpeed)
        if (wheel)
            wheel->Rotate({0, 0, degrees});
}

// The road's gravity is the scene's own: the house's comes back with it.
void GiftDrivingEffects::WhenDestroyed() {
    Engine::Physics2D::SetGravity(_oldGravity);
    Engine::Physics2D::SetPositionIterations(_oldPositionIterations);
}

// --- The pedal

void GiftDrivingPedal::WhenStarted() {
    // Both events call the same method, which switches between playing and silent. Without a sound
    // neither is connected.
    if (acceleratingSound) {
        _onDown.Add<&GiftDrivingPedal::PlayAcceleratingSound>(this);
        _onUp.Add<&GiftDrivingPedal::PlayAcceleratingSound>(this);
    }
}

void GiftDrivingPedal::ScaleTo(float scale) {
    // A scaling still under way from the last press is ended first, so that two of them do not
    // pull at the pedal at once.
    Engine::Tween::Stop(Owner());
    const float z = Owner().GetTransform().LocalScale().z;
    Engine::Tween::Scale(Owner(), {scale, scale, z}, 0.2f).Local().Name("scaler");
}

void GiftDrivingPedal::WhenPointerDown(const Engine::PointerEventData&) {
    // The car is told before _onDown is raised, so listeners find it accelerating already.
    if (_movements)
        _movements->SetAcceleration(true);
    ScaleTo(_pressedScale);
    _onDown.Raise();
}

void GiftDrivingPedal::WhenPointerUp(const Engine::PointerEventData&) {
    if (_movements)
        _movements->SetAcceleration(false);
    ScaleTo(1);
    _onUp.Raise();
}

void GiftDrivingPedal::PlayAcceleratingSound() {
    // isPress holds the state from before the call: the press finds it false and starts the loop,
    // the release finds it true and stops it. This relies on presses and releases taking turns.
    if (!isPress)
        acceleratingController = PlayOnce(*this, acceleratingSound, {.volume = 0.5f, .loop = true});
    else if (acceleratingController)
        acceleratingController->Stop();
    isPress = !isPress;
}

void GiftDrivingPedal::WhenDisabled() {
    Engine::Tween::Stop(Owner());
}

void GiftDrivingPedal::WhenDestroyed() {
    // The pedal can go while it is still held, and then no release comes to end the loop.
    if (acceleratingController)
        acceleratingController->Stop();
}

void GiftDrivingSounds::WhenDestroyed() {
    if (backgroundSource)
        backgroundSource->Stop();
}

// --- The shop's door

void GiftDrivingNavigationButton::WhenStarted() {
    sceneLoader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
    // The clickable is used without a test, so the button needs one by the time it starts.
    clickableObject->OnPointerDown.Add<&GiftDrivingNavigationButton::EnterShop>(this);
}

void GiftDrivingNavigationButton::EnterShop() {
    if (entered)
        return;
    // Set before anything else happens, so a quick second tap does not pay or swap scenes again.
    entered = true;
    FadeScreenIn();
    OnShopEnter.Raise();
    // The change is announced before the balance moves. With 5 units of fuel and a price of 3,
    // listeners get -3 while the amount still reads 5; it is 2 after SetAmount.
    CurrencyChanged.Raise(fuelCurrency, -requiredAmount);
    if (fuelCurrency)
        fuelCurrency->SetAmount(fuelCurrency->Amount() - requiredAmount);
    swap = SwapScenes();
}

Engine::Task<> GiftDrivingNavigationButton::SwapScenes() {
    // The local reference lives in the coroutine's own frame and lasts across the wait below.
    Ref<Core::SupervisorSceneLoader> loader = sceneLoader;
    if (!loader) {
        Engine::LogError("Gift Driving: no scene loader to open the shop with");
        // EnterShop has darkened the screen already, so this early way out has to lighten it too.
        FadeScreenOut();
        co_return;
    }
    loader->StopScene(_closedSceneName);
    co_await loader->StartSceneAdditiveAsync(_openedSceneName, false);
    // Reached once the wait for the new scene is over, so the swap itself stays behind the dark
    // screen.
    FadeScreenOut();
}

void ShopEnterEvent::WhenStarted() {
    if (giftShoopButton)
        giftShoopButton->OnShopEnter.Add<&ShopEnterEvent::Report>(this);
}

void ShopEnterEvent::Report() {
    if (eventPipe)
        eventPipe->InvokeSimpleEvent(eventName);
}

void GiftDrivingCloseButton::CloseButtonPressed() {
    // The screen darkens before the closing is started, so the change of scene is covered.
    FadeScreenIn();
    if (GiftShopStarter* starter = GiftShopStarter::Instance())
        starter->StartClosing("", 0, 0);
}

} // namespace Mirrowen::Features
