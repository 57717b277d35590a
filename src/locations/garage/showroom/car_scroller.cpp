/*
 * Runs two ways of choosing a car in the showroom: a lift that changes cars under up and down
 * buttons, and a buy button on a paged list. In both, the chosen model is lifted, the door opens,
 * the model drives out and the camera goes to the street. The lift also takes the chosen entry off
 * its list and puts the real car on the street. Its buttons serve as a lock: a press switches them
 * off, and CarUpAnimation or Next1 switches them on again. Its two runs share the handle moving.
 */
#include "locations/garage/showroom/car_scroller.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/garage/shown.hpp"
#include "menus/lists/scrollable_list.hpp"

namespace Mirrowen::Locations {

namespace Showroom {

namespace {

// Moves an object's world x or y in a straight line, keeping the rest of its place.
Routine Glide(Ref<Engine::SceneObject> car, int axis, float to, float seconds) {
    // The car must exist when the glide starts; only the later steps check whether it is still
    // there.
    const Vec3 from = car->GetTransform().Position();
    const float start = axis == 0 ? from.x : from.y;
    co_await Over(seconds, [car, axis, start, to](float t) {
        if (!car)
            return false;
        // The place is read again at each step, so a change made to the other axes during the
        // glide is kept.
        Vec3 p = car->GetTransform().Position();
        (axis == 0 ? p.x : p.y) = start + (to - start) * t;
        car->GetTransform().SetPosition(p);
        return true;
    });
}

} // namespace

Routine Lift(Ref<Engine::SceneObject> car) {
    co_await Glide(car, 1, LiftHeight, LiftTime);
}

Routine DriveOut(Ref<Engine::SceneObject> car) {
    co_await Glide(car, 0, DoorX, DriveTime);
}

void OpenDoor(const Ref<Extensions::MWEClickObjectAnimation>& door) {
    // A door whose index is already 2 is not played again.
    if (door && door->index != 2)
        door->PlayAnimation(true);
}

void CameraToStreet() {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->GoToRoom(StreetRoom, -0.1f, 0);
}

} // namespace Showroom

namespace {

void SetParticles(const std::vector<Ref<Engine::SceneObject>>& objects, bool playing) {
    for (const Ref<Engine::SceneObject>& o : objects)
        if (o)
            for (const Ref<Engine::ParticleSystem>& ps : o->GetAllInChildren<Engine::ParticleSystem>(true)) {
                if (playing)
                    ps->Play(true);
                else
                    ps->Stop(true);
            }
}

} // namespace

void MWCGarageCarScroller::WhenStarted() {
    if (upButton)
        upButton->OnPointerDown.Add<&MWCGarageCarScroller::UpPressed>(this);
    if (downButton)
        downButton->OnPointerDown.Add<&MWCGarageCarScroller::DownPressed>(this);
    if (selectButton)
        selectButton->OnPointerDown.Add<&MWCGarageCarScroller::SelectPressed>(this);
    for (const Ref<MWCGarageCarInShop>& entry : scrollableCarList)
        if (entry) {
            // Every entry is hidden first, so whatever the scene left switched on, only the first
            // car is shown at the start.
            entry->Owner().SetActive(false);
            Garage::SetShown(entry->carOnScreen, false);
        }
    currentIndex = 0;
    if (!scrollableCarList.empty())
        ShowEntry(0, {0, 0, 0});
}

void MWCGarageCarScroller::EnableButtons(bool enabled) {
    for (const Ref<MWClickableObject>& b : {upButton, downButton, selectButton})
        if (b)
            b->SetEnabled(enabled);
}

void MWCGarageCarScroller::ShowEntry(int index, Vec3 at) {
    // The index is not checked here, so callers make sure that the list is not empty and the index
    // lies within it. An unset entry shows nothing.
    const Ref<MWCGarageCarInShop>& entry = scrollableCarList[index];
    if (!entry)
        return;
    entry->Owner().SetActive(true);
    entry->GetTransform().SetLocalPosition(at);
    Garage::SetShown(entry->carOnScreen, true);
}

// Remembers the entry being left and wraps at the end: in a list of three, 2 is followed by 0.
void MWCGarageCarScroller::IncreseCurrentIndex() {
    prevIndex = currentIndex;
    currentIndex = currentIndex + 1 >= static_cast<int>(scrollableCarList.size()) ? 0 : currentIndex + 1;
}

// Wraps the other way, from 0 to 2 in a list of three. An empty list would give -1, which is why
// DownPressed tests for that first.
void MWCGarageCarScroller::DecreseCurrentIndex() {
    prevIndex = currentIndex;
    currentIndex = currentIndex - 1 < 0 ? static_cast<int>(scrollableCarList.size()) - 1 : currentIndex - 1;
}

void MWCGarageCarScroller::UpPressed() {
    // With no cars in the list the press ends here and the buttons stay off.
    EnableButtons(false);
    if (scrollableCarList.empty())
        return;
    IncreseCurrentIndex();
    PlaySwitchAnimation();
}

void MWCGarageCarScroller::DownPressed() {
    EnableButtons(false);
    if (scrollableCarList.empty())
        return;
    DecreseCurrentIndex();
    PlaySwitchAnimation();
}

void MWCGarageCarScroller::PlaySwitchAnimation() {
    moving.Restart(this, SinkAndRise());
}

Routine MWCGarageCarScroller::SinkAndRise() {
    const Ref<MWCGarageCarInShop> previous = scrollableCarList[prevIndex];
    if (previous) {
        Garage::SetShown(previous->carOnScreen, false);
        // The start is read from the entry because the buttons come back before Rise has ended.
        // With a distance of 5, an entry left at -2 sinks to -7.
        const float from = previous->GetTransform().LocalPosition().y;
        const float to = from - distance;
        co_await Over(SwitchTime, [previous, from, to](float t) {
            if (!previous)
                return false;
            Vec3 p = previous->GetTransform().LocalPosition();
            p.y = from + (to - from) * t;
            previous->GetTransform().SetLocalPosition(p);
            return true;
        });
    }
    // The next car appears below the floor only after the old one has sunk.
    CarUpAnimation();
    co_await Rise(scrollableCarList[currentIndex]);
}

void MWCGarageCarScroller::CarUpAnimation() {
    // The old entry is hidden before the new one is shown. In a list of one they are the same
    // entry, and the reverse order would leave it hidden.
    if (prevIndex >= 0 && prevIndex < static_cast<int>(scrollableCarList.size()) && scrollableCarList[prevIndex])
        scrollableCarList[prevIndex]->Owner().SetActive(false);
    ShowEntry(currentIndex, {0, -distance, 0});
    // The buttons work again while the car is still rising.
    EnableButtons(true);
}

Routine MWCGarageCarScroller::Rise(Ref<MWCGarageCarInShop> entry) {
    if (!entry)
        co_return;
    // CarUpAnimation has just put the entry at -distance, so the rise ends at 0.
    const float from = entry->GetTransform().LocalPosition().y;
    const float to = from + distance;
    co_await Over(SwitchTime, [entry, from, to](float t) {
        if (!entry)
            return false;
        Vec3 p = entry->GetTransform().LocalPosition();
        p.y = from + (to - from) * t;
        entry->GetTransform().SetLocalPosition(p);
        return true;
    });
}

void MWCGarageCarScroller::StartParticles() {
    SetParticles(psArray, true);
}

void MWCGarageCarScroller::StopParticles() {
    SetParticles(psArray, false);
}

void MWCGarageCarScroller::SelectPressed() {
    EnableButtons(false);
    if (scrollableCarList.empty())
        return;
    moving.Restart(this, SelectRun());
}

Routine MWCGarageCarScroller::SelectRun() {
    // The choice is kept in selected, because Next1 looks the entry up by it after the drive.
    selected = scrollableCarList[currentIndex];
    StartParticles();
    const Ref<Engine::SceneObject> preview = selected ? selected->carPreview : Ref<Engine::SceneObject>();
    if (preview) {
        // The model leaves its entry's place in the scene before it moves.
        if (parentTransform)
            preview->GetTransform().SetParent(parentTransform.Get(), true);
        co_await Showroom::Lift(preview);
    }
    // The door opens between the lift and the drive. Without a model both are skipped and the door
    // and the street follow at once.
    Next0();
    if (preview)
        co_await Showroom::DriveOut(preview);
    Next1();
}

void MWCGarageCarScroller::Next0() {
    Showroom::OpenDoor(SalonDoor);
}

void MWCGarageCarScroller::Next1() {
    const auto at = std::find(scrollableCarList.begin(), scrollableCarList.end(), selected);
    // An unset selection is tested on its own, since find could match it with an unset entry in
    // the list.
    if (!selected || at == scrollableCarList.end()) {
        StopParticles();
        EnableButtons(true);
        return;
    }
    // The index is taken now because erase makes the iterator unusable.
    const int removed = static_cast<int>(at - scrollableCarList.begin());
    if (Engine::SceneObject* car = selected->realCar) {
        Engine::Transform& t = car->GetTransform();
        // StreetPlace is applied while the car still hangs below its holder, so it counts in the
        // holder's space; only then does the car move up to the holder's parent.
        t.SetLocalPosition(Showroom::StreetPlace);
        if (Engine::Transform* holder = t.Parent())
            t.SetParent(holder->Parent(), true);
    }
    // The model went out through the door: its real car stands on the street now.
    if (selected->carPreview)
        selected->carPreview->SetActive(false);
    // The size is read before the erase, so 1 means that this is the last car; its entry alone
    // stays active.
    selected->Owner().SetActive(scrollableCarList.size() == 1);
    Showroom::CameraToStreet();
    Garage::SetShown(selected->carOnScreen, false);
    scrollableCarList.erase(at);
    selected = {};
    currentIndex = removed;
    // The step also brings the index back into the shortened list: with entry 2 of three removed,
    // two remain and the step from 2 wraps to 0.
    IncreseCurrentIndex();
    // ShowEntry indexes the list directly, so it must not be called once the last car is gone.
    if (!scrollableCarList.empty())
        ShowEntry(currentIndex, {0, 0, 0});
    StopParticles();
    EnableButtons(true);
}

void MWCGarageCarShopBuyButton::WhenStarted() {
    button->OnPointerDown.Add<&MWCGarageCarShopBuyButton::Pressed>(this);
}

void MWCGarageCarShopBuyButton::Pressed() {
    if (!scrollable)
        return;
    const int page = scrollable->currentPage;
    // The page doubles as the index of the car, so a page without a car does nothing.
    if (page < 0 || page >= static_cast<int>(carsInScrollable.size()) || !carsInScrollable[page])
        return;
    Engine::StartRoutine(*this, Run(carsInScrollable[page]));
}

Routine MWCGarageCarShopBuyButton::Run(Ref<Engine::SceneObject> car) {
    co_await Showroom::Lift(car);
    leaving = car;
    Next0();
    // Checked again because the car may have gone during the lift.
    if (car)
        co_await Showroom::DriveOut(car);
    Next1();
}

void MWCGarageCarShopBuyButton::Next0() {
    Showroom::OpenDoor(SalonDoor);
}

void MWCGarageCarShopBuyButton::Next1() {
    leaving = {};
    Showroom::CameraToStreet();
}

MW_COMPONENT(MWCGarageCarInShop, MWBehaviour, realCar, carPreview, carOnScreen);
MW_REGISTER(MWCGarageCarScroller, MWBehaviour) {
    using C = MWCGarageCarScroller;
    type.Field<&C::scrollableCarList>("scrollableCarList");
    type.Field<&C::SalonDoor>("SalonDoor");
    // Neither index is saved: WhenStarted begins at the first car, and each step sets prevIndex
    // anew.
    type.Field<&C::prevIndex>("prevIndex").NotStored();
    type.Field<&C::currentIndex>("currentIndex").NotStored();
    type.Field<&C::parentTransform>("parentTransform");
    type.Field<&C::psArray>("psArray");
    type.Field<&C::upButton>("upButton");
    type.Field<&C::downButton>("downButton");
    type.Field<&C::selectButton>("selectButton");
    type.Field<&C::distance>("distance");
}
MW_COMPONENT(MWCGarageCarShopBuyButton, MWBehaviour, scrollable, carsInScrollable, SalonDoor);
MW_COMPONENT(MWEBuyCar, Engine::Behaviour);

} // namespace Mirrowen::Locations
