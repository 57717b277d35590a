/*
 * Moves the bar between stops by making it a child of the next one. The parent is the only record
 * of where the bar is, so Stop() searches barPositions for it on each drag event.
 */
#include "locations/firestation/gym/wall_bar.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCFireStationGymBarMoving::WhenStarted() {
    clickBar = Get<MWClickableObject>();
    aud = BorrowSound(*this, sound, {.keep = true});
    if (!clickBar)
        return;
    clickBar->OnPointerDown.Add<&MWCFireStationGymBarMoving::HandleOnPointerDown>(this);
    clickBar->OnPointerUp.Add<&MWCFireStationGymBarMoving::HandleOnPointerUp>(this);
    clickBar->OnPointerDrag.Add<&MWCFireStationGymBarMoving::HandleOnPointerDrag>(this);
}

int MWCFireStationGymBarMoving::Stop() const {
    for (std::size_t i = 0; i < barPositions.size(); ++i)
        if (barPositions[i] && GetTransform().Parent() == barPositions[i].Get())
            return static_cast<int>(i);
    return -1;
}

void MWCFireStationGymBarMoving::HandleOnPointerDown(Vec2 position) {
    tapMousePositionY = position.y;
    for (Engine::SpriteRenderer* lock : {leftLock.Get(), rightLock.Get()})
        if (lock)
            lock->SetSortingOrder(25);
}

void MWCFireStationGymBarMoving::HandleOnPointerUp() {
    tapMousePositionY = 0;
    for (Engine::SpriteRenderer* lock : {leftLock.Get(), rightLock.Get()})
        if (lock)
            lock->SetSortingOrder(25);
}

void MWCFireStationGymBarMoving::HandleOnPointerDrag(Vec2 position) {
    // Positive means the finger went down, which leads to the higher index, so barPositions runs
    // from top to bottom. Pressed at 3.0 and now at 2.3, d is 0.7 and the bar goes one stop on.
    // One event moves it by one stop at most.
    const float d = tapMousePositionY - position.y;
    const int stop = Stop();
    if (stop < 0)
        return;
    if (d > 0.6f && stop + 1 < static_cast<int>(barPositions.size()))
        MoveTo(static_cast<std::size_t>(stop + 1), position.y);
    else if (d < -0.6f && stop > 0)
        MoveTo(static_cast<std::size_t>(stop - 1), position.y);
}

void MWCFireStationGymBarMoving::MoveTo(std::size_t stop, float pointerY) {
    // An unset stop leaves bar, sound and anchor as they were.
    if (!barPositions[stop])
        return;
    PlaySound();
    GetTransform().SetParent(barPositions[stop].Get(), false);
    GetTransform().SetLocalPosition({0, 0, 0});
    // The anchor moves along, so the next stop needs another 0.6 of travel from here, not from the
    // first touch.
    tapMousePositionY = pointerY;
}

void MWCFireStationGymBarMoving::PlaySound() {
    if (aud)
        aud->Play();
}

MW_COMPONENT(MWCFireStationGymBarMoving, MWBehaviour, barPositions, leftLock, rightLock, sound);

} // namespace Mirrowen::Locations
