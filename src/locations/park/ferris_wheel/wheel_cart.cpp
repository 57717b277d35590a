/*
 * Keeps a shared table of carts by number and takes photos of their riders with one camera. The
 * handler listens for the wheel's start and calls the static photo step, which finds the lowest
 * cart, photographs it and clears the photo of its neighbour in number. Carts enter the table at
 * their start and again after a load, and leave it when destroyed. The loops count from 0 to the
 * table's size, so the numbers must run without gaps.
 */
#include "locations/park/ferris_wheel/wheel_cart.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/location_kit/animated_prop.hpp"

namespace Mirrowen::Locations {

Ref<Engine::Sprite> MWCBrisko1WheelRoomCapture::Capture() {
    return CaptureInSizeOf(prefab.Get(), widthMultiplier, heightMultiplier, static_cast<float>(quality));
}

Ref<MWCBrisko1WheelRoomCapture> MWCBrisko1WheelCart::Camera() const {
    return rCamera.GetTarget<MWCBrisko1WheelRoomCapture>();
}

// The socket is looked up on first use and kept, and looked up again if the kept one is gone.
Ref<MWSocket> MWCBrisko1WheelCart::Socket() {
    if (!socket)
        socket = Owner().GetInChildren<MWSocket>(true);
    return socket;
}

// A rider may hang under the socket or elsewhere under the socket's parent, so both are searched.
// A socket without a parent counts as an empty cart.
bool MWCBrisko1WheelCart::HasRider() {
    Ref<MWSocket> s = Socket();
    Engine::Transform* parent = s ? s->GetTransform().Parent() : nullptr;
    if (!parent)
        return false;
    return s->Owner().GetInChildren<Extensions::MWECharacterController>(true) ||
           parent->Owner().GetInChildren<Extensions::MWECharacterController>(true);
}

void MWCBrisko1WheelCart::WhenStarted() {
    Register();
}

// A load may have made the cart anew: the last one registered owns its number.
void MWCBrisko1WheelCart::WhenLoaded() {
    if (HasStarted())
        Register();
}

void MWCBrisko1WheelCart::WhenDestroyed() {
    // A newer cart may hold this number by now; its entry must outlive the old cart.
    if (auto found = carts.find(number); found != carts.end() && found->second.Get() == this)
        carts.erase(found);
}

void MWCBrisko1WheelCart::Register() {
    // A map's emplace leaves an existing key alone, so the old entry has to go first for the
    // newcomer to take the number.
    carts.erase(number);
    carts.emplace(number, Ref<MWCBrisko1WheelCart>(this));
}

Ref<MWCBrisko1WheelCart> MWCBrisko1WheelCart::Numbered(int number) {
    auto found = carts.find(number);
    if (found == carts.end() || !found->second) {
        Engine::Log(Engine::LogLevel::Error, "The ferris wheel has no cart numbered " + std::to_string(number) +
                                                 ": carts go from 0 to one less "
                                                 "than their number");
        return {};
    }
    return found->second;
}

int MWCBrisko1WheelCart::LowestIndex() {
    int lowest = 0;
    float lowestY = 0;
    bool found = false;
    const int n = static_cast<int>(carts.size());
    for (int i = 0; i < n; ++i) {
        Ref<MWCBrisko1WheelCart> cart = Numbered(i);
        if (!cart)
            continue;
        const float y = cart->WorldPosition().y;
        // The strict comparison keeps the earlier cart on a tie: heights 5, 2, 2 give number 1. If
        // no cart is found the answer stays 0.
        if (!found || y < lowestY) {
            lowest = i;
            lowestY = y;
            found = true;
        }
    }
    return lowest;
}

std::vector<Ref<Engine::Sprite>> MWCBrisko1WheelCart::Captures() {
    std::vector<Ref<Engine::Sprite>> photos;
    const int n = static_cast<int>(carts.size());
    // The table itself runs from the largest number down, so the photos are gathered by counting
    // up instead.
    for (int i = 0; i < n; ++i)
        if (Ref<MWCBrisko1WheelCart> cart = Numbered(i); cart && cart->capture)
            photos.push_back(cart->capture);
    return photos;
}

void MWCBrisko1WheelCart::TriggerMakeCapture() {
    if (carts.empty())
        return;
    const int n = static_cast<int>(carts.size());
    const int k = LowestIndex();
    if (Ref<MWCBrisko1WheelCart> lowest = Numbered(k))
        lowest->MakeCapture();
    // The numbers close into a ring: of 8 carts, number 3 at the bottom clears number 2, and
    // number 0 clears number 7. MakeCapture passes over a cart that still has a photo, so clearing
    // it lets the cart be photographed again.
    if (Ref<MWCBrisko1WheelCart> before = Numbered(k == 0 ? n - 1 : k - 1))
        before->ForgetCapture();
}

void MWCBrisko1WheelCart::MakeCapture() {
    Ref<MWCBrisko1WheelRoomCapture> camera = Camera();
    // These tests come before the camera is moved, so a cart that needs no photo leaves it in
    // place.
    if (!camera || capture || !HasRider())
        return;
    const Vec3 at = camera->GetTransform().Position();
    const Vec2 cart = WorldPosition();
    // Only x and y follow the cart, and the camera keeps its own depth. A cart at height 10 puts
    // it at 7.548.
    camera->GetTransform().SetPosition({cart.x, cart.y - CAPTURE_OFFSET_Y, at.z});
    capture = camera->Capture();
}

void MWCBrisko1WheelRoomCameraHandler::WhenStarted() {
    AfterLoad();
}

void MWCBrisko1WheelRoomCameraHandler::WhenLoaded() {
    // Before the start there is nothing to renew, as WhenStarted does the same work.
    if (HasStarted())
        AfterLoad();
}

void MWCBrisko1WheelRoomCameraHandler::AfterLoad() {
    if (!wheel)
        wheel = rWheel.GetTarget<Extensions::MWCMallAnim>();
    if (!wheel)
        return;
    // Start and load both come through here; removing first keeps one listener, so a turn of the
    // wheel runs the photo step once.
    wheel->OnPlayAnimation.Remove<&MWCBrisko1WheelRoomCameraHandler::WheelStarted>(this);
    wheel->OnPlayAnimation.Add<&MWCBrisko1WheelRoomCameraHandler::WheelStarted>(this);
}

MW_COMPONENT(MWCBrisko1WheelRoomCapture, Extensions::MWCMallPhoto, prefab, widthMultiplier, heightMultiplier, quality);
MW_COMPONENT(MWCBrisko1WheelCart, MWBehaviour, rCamera, number);
MW_COMPONENT(MWCBrisko1WheelRoomCameraHandler, MWBehaviour, rWheel);

} // namespace Mirrowen::Locations
