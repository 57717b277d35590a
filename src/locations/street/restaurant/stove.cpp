#include "locations/street/restaurant/stove.hpp"

#include <cmath>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/cooking/food_that_cooks.hpp"
#include "extensions/food/food.hpp"
#include "locations/street/names.hpp"

namespace Mirrowen::Locations {

namespace {
// The socket of a container: the first below the item, itself not included.
Ref<MWSocket> InnerSocket(const MWDraggableObject& item) {
    for (const Ref<MWSocket>& s : item.Owner().GetAllInChildren<MWSocket>(true))
        if (s && &s->Owner() != &item.Owner())
            return s;
    return {};
}

bool Below(const Engine::Transform& t, const Engine::Transform& parent) {
    for (const Engine::Transform* p = &t; p; p = p->Parent())
        if (p == &parent)
            return true;
    return false;
}
} // namespace

void MWCStreetOven::WhenStarted() {
    HookHob(true);
}

void MWCStreetOven::HookHob(bool on) {
    Ref<MWSocket> hob = Hob();
    if (!hob)
        return;
    hob->OnReceivedObject.Remove<&MWCStreetOven::OnReceieved>(this);
    hob->OnRemovedObject.Remove<&MWCStreetOven::OnRemoved>(this);
    if (on) {
        hob->OnReceivedObject.Add<&MWCStreetOven::OnReceieved>(this);
        hob->OnRemovedObject.Add<&MWCStreetOven::OnRemoved>(this);
    }
}

void MWCStreetOven::WhenSaving() {
    HookHob(false);
}
void MWCStreetOven::WhenLoaded() {
    HookHob(true);
}

void MWCStreetOven::Steam(const MWDraggableObject& item, bool on) {
    if (!NameHas(item, "teapot"))
        return;
    if (Ref<Engine::ParticleSystem> steam = item.Owner().GetInChildren<Engine::ParticleSystem>(true)) {
        if (on)
            steam->Play();
        else
            steam->Stop();
    }
}

void MWCStreetOven::OnReceieved(Ref<MWDraggableObject> item) {
    dob = item;
    Ref<MWSocket> inner = InnerSocket(*item);
    if (inner) {
        inner->OnReceivedObject.Remove<&MWCStreetOven::DraggableOnReceive>(this);
        inner->OnReceivedObject.Add<&MWCStreetOven::DraggableOnReceive>(this);
    }
    if (isOff)
        return;
    Steam(*item, true);
    StartRoutine(*this, YCook(inner ? inner : Hob(), cookDelay));
}

void MWCStreetOven::DraggableOnReceive() {
    if (isOff)
        return;
    if (dob)
        Steam(*dob, true);
    StartRoutine(*this, YCook(Hob(), cookDelay));
}

void MWCStreetOven::OnRemoved(Ref<MWDraggableObject> item) {
    Steam(*item, false);
    if (Ref<MWSocket> inner = InnerSocket(*item))
        inner->OnReceivedObject.Remove<&MWCStreetOven::DraggableOnReceive>(this);
}

Routine MWCStreetOven::YCook(Ref<MWSocket> socket, float delay) {
    co_await Seconds(delay);
    if (!socket)
        co_return;
    const std::vector<Ref<Extensions::MWEFoodItem>> foods =
        socket->Owner().GetAllInChildren<Extensions::MWEFoodItem>(true);
    if (foods.empty())
        co_return;
    OnOvenCooking(Ref<MWBehaviour>(this));
    for (const Ref<Extensions::MWEFoodItem>& food : foods) {
        // Until the drop-in has grown it back to full size (a mirrored food has a negative x scale); food taken off
        // meanwhile is left out rather than holding up the others.
        auto gone = [&] { return !food || !socket || !Below(food->GetTransform(), socket->GetTransform()); };
        auto grown = [&] {
            Ref<MWDraggableObject> d = food->DraggableObject();
            Ref<MWSprites> sprites = d ? d->Sprites() : nullptr;
            return !sprites || std::abs(sprites->Scale().x) >= 0.99f;
        };
        while (!gone() && !grown())
            co_await NextFrame();
        if (gone())
            continue;
        food->CookFood(true);
        // A food that cooks through a row of looks (a sausage) sizzles through them while it stays on the stove,
        // and goes on from where it stopped when it comes back.
        if (Ref<Extensions::MWECookingFoodItem> looks = food->Get<Extensions::MWECookingFoodItem>())
            if (!food->isCooked && !looks->IsCooking())
                looks->StartCooking();
    }
}

MW_COMPONENT(MWCStreetOven, MWInteractive, cookDelay, rSocket, isOff);

} // namespace Mirrowen::Locations
