// The travel map's interface pieces: the slider that pans the map's content under a finger and keeps it covering
// the view, the map's list panel, and the centring of an item in a scrolling list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class RectTransform;
class SceneObject;
class ScrollList;
} // namespace Mirrowen::Engine

namespace Mirrowen::Features {

// A finger that lands on a thing of the content (a pin, the town drive's spot) pans the map as well: the slider
// follows the presses of every clickable below the content.
class GPSMapSlider : public MWInteractive {
public:
    Vec3 lastPosition, delta;
    bool pointerDown = false;
    Engine::Bounds _bounds{{0, 0, 0}, {7.68f, 3.84f, 0}}; // the view, by centre and half size
    Ref<Engine::SceneObject> localBoundsTo;               // when set, the view moves with it
    Vec2 contentSize;
    Ref<Engine::SceneObject> content;

    Engine::Bounds Bounds() const;
    void SetBounds(const Engine::Bounds& bounds) { _bounds = bounds; }
    // A box of contentSize around the content's place; an empty box at the origin without content.
    Engine::Bounds ContentBounds() const;
    // Puts the content there, then pulls it back so that it covers the view on each axis where it is larger.
    void TryToMove(Vec2 position);

    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(GPSMapSlider);
};

// The list panel of the map: its entries move up as entries hide, and it closes when the map room is left.
class GPSList : public MWBehaviour {
public:
    std::vector<Ref<Engine::SpriteRenderer>> childs;
    std::vector<Vec3> defaultPositions;
    Vec2 defaultSliderSize;
    Ref<GPSMapSlider> slider;

    // The slider's content shrinks by the hidden entries, and every entry moves down by 0.32 a hidden one.
    void UpdateSize(int hidden);

protected:
    void WhenCreated() override;

private:
    void RoomChanged(const Core::MWGeneralGameManager::RoomInformations& room);
    MW_REFLECTED(GPSList);
};

// Where a scrolling view's normalised position must go so that an item's centre stands at the view's centre. An axis
// that does not scroll, or whose content is no larger than the view, keeps its position; unless the view may move
// beyond its content, both end up within 0..1.
struct ScrollAxes {
    bool horizontal = true, vertical = true, unrestricted = false;
};
Vec2 CenteredScrollPosition(Vec2 current, Vec2 itemCentre, Vec2 viewCentre, Vec2 contentSize, Vec2 viewSize,
                            ScrollAxes axes);

// Scrolls the list it stands beside (on its object or above) so that an item stands in the middle of the view, at
// once or gliding with an ease-in sine. The glide may name operations to call, with a text argument, on the parent
// of this object when it starts and when it has ended; a new glide replaces a running one, whose end is not called.
// Positions are the list's: 0 at the top (left end), 1 at the bottom (right end).
//
//   centring->CenterOnItem(row, 0.5f, "Centred", "school");
class ScrollRectEnsureVisible : public Engine::Behaviour {
public:
    float animationTime = 2;
    bool snap = false;                   // every move is at once
    Ref<Engine::RectTransform> Viewport; // the view's rectangle; none: the list's own

    // The item, or the row of the list that holds it.
    void CenterOnItem(Ref<Engine::RectTransform> target, float time, const std::string& endMethod = {},
                      const std::string& endArgument = {}, const std::string& startMethod = {},
                      const std::string& startArgument = {});
    void ScrollToPosition(float position, float time, const std::string& endMethod = {},
                          const std::string& endArgument = {}, const std::string& startMethod = {},
                          const std::string& startArgument = {});
    float GetScrollPosition() const;
    void TweenOnUpdateCallBack(float position);
    bool IsGliding() const { return glide_.IsRunning(); }

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(ScrollRectEnsureVisible);
    Routine Glide(float from, float to, float time, std::string endMethod, std::string endArgument);
    void CallOnParent(const std::string& method, const std::string& argument) const;
    Ref<Engine::ScrollList> _scrollRect;
    RoutineSlot glide_;
};

} // namespace Mirrowen::Features
