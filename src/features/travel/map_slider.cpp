/*
 * Pans the travel map under a finger, lets it glide on after release, and scrolls lists to an
 * item. A press, its holds and its release reach GPSMapSlider from its own touch area and from the
 * clickables in the content; they share lastPosition and delta, and every move ends in TryToMove,
 * which keeps the view covered. GPSList changes the slider's contentSize, which the next move
 * reads. The centring part turns an item's place into a normalised position, then sets it at once
 * or through a routine.
 */
#include "features/travel/map_slider.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"
#include "features/travel/travel_map.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(GPSMapSlider, MWInteractive, _bounds, localBoundsTo, contentSize, content);
MW_COMPONENT(GPSList, MWBehaviour, childs, defaultPositions, defaultSliderSize, slider);
MW_COMPONENT(ScrollRectEnsureVisible, Engine::Behaviour, animationTime, snap, Viewport);

// --- Slider

Engine::Bounds GPSMapSlider::Bounds() const {
    Engine::Bounds b = _bounds;
    // Added to a copy, so _bounds itself stays relative to the object and repeated calls do not
    // drift.
    if (localBoundsTo)
        b.center += localBoundsTo->GetTransform().Position();
    return b;
}

Engine::Bounds GPSMapSlider::ContentBounds() const {
    if (!content)
        return {};
    // The box is built from half sizes: a contentSize of 20 by 10 gives 10 and 5.
    return {content->GetTransform().Position(), {contentSize.x / 2, contentSize.y / 2, 0}};
}

void GPSMapSlider::TryToMove(Vec2 position) {
    if (!content)
        return;
    Engine::Transform& t = content->GetTransform();
    t.SetPosition({position.x, position.y, 0});
    const Engine::Bounds c = ContentBounds(), b = Bounds();
    Vec3 shift;
    // Each axis is corrected only where the content is larger, so at most one of its two edges can
    // lie inside the view. With the view reaching from -7.68 to 7.68 and content 20 wide put at x
    // = 5, the left edge is at -5; the shift of -2.68 brings the content to 2.32 and that edge to
    // -7.68. On an axis where the content is not larger, it stays where it was put.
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

void GPSMapSlider::WhenStarted() {
    MWInteractive::WhenStarted();
    if (!content)
        return;
    for (const Ref<MWClickableObject>& thing : content->GetAllInChildren<MWClickableObject>(true)) {
        // A button without a touch area of its own (a pin's, pressed through its spot at the origin) is no place a
        // finger lands: following it would take its origin for the finger.
        if (!thing->EventCollider())
            continue;
        thing->OnPointerDown.Add<&GPSMapSlider::OnPointerDown>(this);
        thing->OnPointerHold.Add<&GPSMapSlider::OnPointerHold>(this);
        thing->OnPointerUp.Add<&GPSMapSlider::OnPointerUp>(this);
    }
}

void GPSMapSlider::OnPointerDown(Ref<MWBehaviour>, Vec2 position) {
    lastPosition = {position.x, position.y, 0};
    pointerDown = true;
}

void GPSMapSlider::OnPointerHold(Ref<MWBehaviour>, Vec2 position) {
    if (!content)
        return;
    // The step since the last call, not since the press. It is kept in delta, where EachFrame
    // finds it after the release.
    delta = Vec3{position.x, position.y, 0} - lastPosition;
    const Engine::Bounds c = ContentBounds(), b = Bounds();
    // An axis on which the content is smaller than the view does not follow the finger, nor does
    // it glide later.
    if (c.Size().x < b.Size().x)
        delta.x = 0;
    if (c.Size().y < b.Size().y)
        delta.y = 0;
    const Vec3 at = content->GetTransform().Position() + delta;
    TryToMove({at.x, at.y});
    // Taken from the finger even when TryToMove held the content back, so that a finger turning
    // round at an edge moves the content at once.
    lastPosition = {position.x, position.y, 0};
}

void GPSMapSlider::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    pointerDown = false;
}

void GPSMapSlider::EachFrame() {
    // The glide waits while a finger is down and ends once delta is 0.1 or shorter.
    if (pointerDown || !content || delta.Magnitude() <= 0.1f)
        return;
    // Fades with the frame time: a frame of 0.02 s keeps 0.8 of delta, one of 0.1 s or longer
    // keeps nothing. The clamp stops a long frame from turning the glide round.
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
    // Places are recorded only when no entries were given, so entries and places that came with
    // the object are kept as a pair.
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
    // Size and places are worked out from the defaults, not from the current values, so calls do
    // not add up and UpdateSize(0) restores the list. With 2 hidden, contentSize.y is 2 less and
    // each entry stands 0.64 below its default.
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
    // The distance between the two centres is divided by the length that can be scrolled. With
    // content 1000, view 400, view centre 200, item centre 700 and a current position of 0, the
    // result is 500 / 600, about 0.83; an item centre of 900 gives 1.17, which is clamped to 1.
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

// --- Centring an item in a list

void ScrollRectEnsureVisible::WhenCreated() {
    _scrollRect = Owner().GetInParent<Engine::ScrollList>();
}

float ScrollRectEnsureVisible::GetScrollPosition() const {
    return _scrollRect ? _scrollRect->NormalizedPosition() : 0.f;
}

void ScrollRectEnsureVisible::TweenOnUpdateCallBack(float position) {
    if (_scrollRect)
        _scrollRect->SetNormalizedPosition(position);
}

void ScrollRectEnsureVisible::CenterOnItem(Ref<Engine::RectTransform> target, float time, const std::string& endMethod,
                                           const std::string& endArgument, const std::string& startMethod,
                                           const std::string& startArgument) {
    if (!_scrollRect || !target)
        return;
    animationTime = time;
    // Comes before the measuring below, which reads the rectangles as they stand after it.
    _scrollRect->Rebuild();
    const Ref<Engine::RectTransform> list = _scrollRect->Get<Engine::RectTransform>();
    if (!list)
        return;
    // The row of the list that holds the target: the list stacks its rows from its top (left) end, each placed by the
    // edge that faces that end.
    const Engine::Transform& holder =
        _scrollRect->content ? _scrollRect->content->Owner().GetTransform() : _scrollRect->Owner().GetTransform();
    // Climbs from the target to the direct child of the holder. A target outside the holder runs
    // out of parents, row ends as null and nothing scrolls.
    const Engine::Transform* row = &target->Owner().GetTransform();
    while (row && row->Parent() != &holder)
        row = row->Parent();
    const Ref<Engine::RectTransform> rowRect = row ? row->Owner().Get<Engine::RectTransform>() : nullptr;
    if (!rowRect)
        return;
    // Measured along the list from the view's top (left) edge, as the list's position runs.
    const bool across = _scrollRect->horizontal;
    const Engine::Rect view = list->LocalRect();
    const float viewLength = across ? view.width : view.height;
    // A row's y falls as the list goes down, so it is negated: a row at y = -300 with a height of
    // 100 has its centre at 350. Across, x = 300 with a width of 100 gives 350 as well.
    const float itemCentre = across ? rowRect->AnchoredPosition().x + rowRect->SizeDelta().x / 2
                                    : -rowRect->AnchoredPosition().y + rowRect->SizeDelta().y / 2;
    float viewCentre = viewLength / 2;
    if (Viewport && Viewport != list) {
        Vec3 corners[4];
        Viewport->WorldCorners(corners);
        // The midpoint of two opposite corners, brought into the list's own space so that it can
        // be measured from the same edge as view.
        const Vec3 middle = list->Owner().GetTransform().InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
        viewCentre = across ? middle.x - view.Min().x : view.Max().y - middle.y;
    }
    const float extent = _scrollRect->Extent();
    // Both directions are worked out in the y slot, with x switched off. The content length passed
    // is the view plus the extent, so the divisor becomes the extent itself; a list with no extent
    // keeps its position.
    const Vec2 next = CenteredScrollPosition({0, GetScrollPosition()}, {0, itemCentre}, {0, viewCentre},
                                             {0, viewLength + extent}, {0, viewLength}, {false, true, false});
    ScrollToPosition(next.y, time, endMethod, endArgument, startMethod, startArgument);
}

void ScrollRectEnsureVisible::ScrollToPosition(float position, float time, const std::string& endMethod,
                                               const std::string& endArgument, const std::string& startMethod,
                                               const std::string& startArgument) {
    // Stopped before either branch, so that an older glide cannot overwrite a position set at
    // once.
    glide_.Stop();
    // A move at once sends neither the start nor the end message.
    if (std::abs(time) < 1e-6f || snap) {
        TweenOnUpdateCallBack(position);
        return;
    }
    // Sent before the current position is read, so the glide sets out from wherever the called
    // operation leaves the list.
    CallOnParent(startMethod, startArgument);
    glide_.Restart(this, Glide(GetScrollPosition(), position, time, endMethod, endArgument));
}

// The texts are taken by value because the routine outlives the call that started it; references
// could dangle by the time the end message is sent.
Routine ScrollRectEnsureVisible::Glide(float from, float to, float time, std::string endMethod,
                                       std::string endArgument) {
    co_await Over(
        time, [this, from, to](float t) { TweenOnUpdateCallBack(from + (to - from) * t); }, Engine::Ease::InSine);
    CallOnParent(endMethod, endArgument);
}

void ScrollRectEnsureVisible::CallOnParent(const std::string& method, const std::string& argument) const {
    if (method.empty())
        return;
    if (const Engine::Transform* parent = Owner().GetTransform().Parent())
        parent->Owner().SendMessage(method, argument);
}

} // namespace Mirrowen::Features
