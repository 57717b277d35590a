// The ferris wheel's carts and the camera that photographs them. Every cart is listed under its number (0 to N - 1)
// in one table for the whole game; each time the wheel starts turning, the cart at the bottom has its photo taken
// when somebody rides in it and has none yet, and the photo of the cart numbered just before it is thrown away.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/objects/r_component.hpp"
#include "extensions/location_kit/photo.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWCMallAnim;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// The carts' camera: a photo the size of the template times the multipliers.
class MWCBrisko1WheelRoomCapture : public Extensions::MWCMallPhoto {
public:
    Ref<Engine::Sprite> prefab;
    float widthMultiplier = 1;
    float heightMultiplier = 1;
    int quality = 3;

    using MWCMallPhoto::Capture;
    Ref<Engine::Sprite> Capture();
};

// Larger numbers first; carts are only ever looked up by number.
template <class T>
struct CartsComparer {
    bool operator()(const T& x, const T& y) const { return std::greater<T>()(x, y); }
};

class MWCBrisko1WheelCart : public MWBehaviour {
public:
    // The capture's place below a cart's own, for the photo.
    static constexpr float CAPTURE_OFFSET_Y = 2.452f;

    Core::RComponent rCamera; // the carts' camera
    int number = 0;

    Ref<MWCBrisko1WheelRoomCapture> Camera() const;
    Ref<MWSocket> Socket();
    Ref<Engine::Sprite> Capture() const { return capture; }
    bool HasRider();
    void ForgetCapture() { capture = {}; }

    // The photos of the carts that have one, by ascending number.
    static std::vector<Ref<Engine::Sprite>> Captures();
    static void TriggerMakeCapture();
    // The number of the cart lowest in the world; the smaller number on equal heights.
    static int LowestIndex();
    static const std::map<int, Ref<MWCBrisko1WheelCart>, CartsComparer<int>>& Carts() { return carts; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;
    void WhenDestroyed() override;

private:
    void Register();
    void MakeCapture();
    static Ref<MWCBrisko1WheelCart> Numbered(int number);

    static inline std::map<int, Ref<MWCBrisko1WheelCart>, CartsComparer<int>> carts;
    Ref<MWSocket> socket;
    Ref<Engine::Sprite> capture;
};

// Ties the wheel's turning to the carts' photos: each start of the wheel runs the photo step.
class MWCBrisko1WheelRoomCameraHandler : public MWBehaviour {
public:
    Core::RComponent rWheel;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void AfterLoad();
    void WheelStarted() { MWCBrisko1WheelCart::TriggerMakeCapture(); }
    Ref<Extensions::MWCMallAnim> wheel;
};

} // namespace Mirrowen::Locations
