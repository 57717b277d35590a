#include "features/travel/map_slider.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "features/travel/travel_map.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(GPSMapSlider, MWInteractive, _bounds, localBoundsTo, contentSize, content);
MW_COMPONENT(GPSList, MWBehaviour, childs, defaultPositions, defaultSliderSize, slider);

// --- Slider

Engine::Bounds GPSMapSlider::Bounds() const {
    Engine::Bounds b = _bounds;
    if (localBoundsTo)
        b.center += localBoundsTo->GetTransform().Position();
    return b;
}

Engine::Bounds GPSMapSlider::ContentBounds() const {
    if (!content)
        return {};
    return {content->GetTransform().Position(), {contentSize.x / 2, contentSize.y / 2, 0}};
}

void GPSMapSlider::TryToMove(Vec2 position) {
    if (!content)
        return;
    Engine::Transform& t = content->GetTransform();
    t.SetPosition({position.x, position.y, 0});
    const Engine::Bounds c = ContentBounds(), b = Bounds();
    Vec3 shift;
    if (c.Size().y > b.Size().y) {
        if (c.Max().y < b.Max().y)
            shift.y += b.Max().y - c.Max().y;
        if (c.Min().y > b.Min().y)
            shift.y -= c.Min().y - b.Min().y;
    }
    if (c.Size().x > b.Size().x) {
        if (c.Max().x < b.Max().x)
            shift.x += b.Max().x - c.Max().x;
        if (c.Min().x > b.Min().x)
            shift.x -= c.Min().x - b.Min().x;
    }
    t.SetPosition(t.Position() + shift);
}

void GPSMapSlider::OnPointerDown(Ref<MWBehaviour>, Vec2 position) {
    lastPosition = {position.x, position.y, 0};
    pointerDown = true;
}

void GPSMapSlider::OnPointerHold(Ref<MWBehaviour>, Vec2 position) {
    if (!content)
        return;
    delta = Vec3{position.x, position.y, 0} - lastPosition;
    const Engine::Bounds c = ContentBounds(), b = Bounds();
    if (c.Size().x < b.Size().x)
        delta.x = 0;
    if (c.Size().y < b.Size().y)
        delta.y = 0;
    const Vec3 at = content->GetTransform().Position() + delta;
    TryToMove({at.x, at.y});
    lastPosition = {position.x, position.y, 0};
}

void GPSMapSlider::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    pointerDown = false;
}

void GPSMapSlider::EachFrame() {
    if (pointerDown || !content || delta.Magnitude() <= 0.1f)
        return;
    delta = delta * (1 - std::clamp(10 * Engine::DeltaTime(), 0.f, 1.f));
    Engine::Transform& t = content->GetTransform();
    t.SetPosition(t.Position() + delta);
    const Vec3 at = t.Position() + delta;
    TryToMove({at.x, at.y});
}

// --- List

void GPSList::WhenCreated() {
    if (!slider)
        slider = Owner().GetInParent<GPSMapSlider>(true);
    if (childs.empty()) {
        childs = Owner().GetAllInChildren<Engine::SpriteRenderer>(true);
        defaultPositions.clear();
        for (const Ref<Engine::SpriteRenderer>& child : childs)
            defaultPositions.push_back(child->GetTransform().LocalPosition());
        if (slider)
            defaultSliderSize = slider->contentSize;
    }
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&GPSList::RoomChanged>(this);
}

void GPSList::UpdateSize(int hidden) {
    if (slider)
        slider->contentSize = {defaultSliderSize.x, defaultSliderSize.y - static_cast<float>(hidden)};
    for (std::size_t i = 0; i < childs.size() && i < defaultPositions.size(); ++i)
        if (childs[i])
            childs[i]->GetTransform().SetLocalPosition(defaultPositions[i] -
                                                       Vec3{0, 0.32f * static_cast<float>(hidden), 0});
}

void GPSList::RoomChanged(const Core::MWGeneralGameManager::RoomInformations& room) {
    if (room.RoomName == GPSMap::GPSRoomName)
        return;
    if (const Ref<Engine::StateMachine> machine = Owner().GetInParent<Engine::StateMachine>(true))
        machine->SendEvent("Close");
}

// --- Centring

Vec2 CenteredScrollPosition(Vec2 current, Vec2 itemCentre, Vec2 viewCentre, Vec2 contentSize, Vec2 viewSize,
                            ScrollAxes axes) {
    Vec2 next = current;
    // A content no larger than its view cannot scroll on that axis: dividing by the difference would go wrong.
    if (axes.horizontal && contentSize.x - viewSize.x > 1e-6f)
        next.x = current.x - (viewCentre.x - itemCentre.x) / (contentSize.x - viewSize.x);
    if (axes.vertical && contentSize.y - viewSize.y > 1e-6f)
        next.y = current.y - (viewCentre.y - itemCentre.y) / (contentSize.y - viewSize.y);
    if (!axes.unrestricted) {
        next.x = std::clamp(next.x, 0.f, 1.f);
        next.y = std::clamp(next.y, 0.f, 1.f);
    }
    return next;
}

} // namespace Mirrowen::Features
