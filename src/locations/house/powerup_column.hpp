// The bear bath's column of power-up buttons at the screen's left edge. A vertical swipe on the column or on one of
// its buttons scrolls it, never below where it started and never further up than shows the last three buttons; a
// sideways pull slides a button out, and letting go puts it back. What a power-up does is no part of the game yet:
// the buttons only show. The game keeps nothing across saves, so a save stores the column unscrolled: one stored
// scrolled would start there next time, and the buttons above could never be scrolled back into view. Distances are
// world units.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine
namespace Mirrowen::Core {
class MWClickableObject;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class PowerupButtonController : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> borderSprite, powerupSprite;
    bool isActivated = false; // a power-up in use: a released button stays where it is

    // Masked, both pictures show only inside the column's mask; unmasked, wherever they are.
    void SetIsMasked(bool masked);
    Vec3 StartPos() const { return startPos; }

protected:
    void WhenStarted() override;

private:
    Vec3 startPos;
};

class ScrollRectController : public MWBehaviour {
public:
    enum class directions : std::int32_t { none = 0, vertical = 1, horizontal = 2 };
    static constexpr float buttonPitch = 1.92f; // of scrolling per button beyond the three shown

    Vec3 listStartLocalPosition;
    float listGap = 1.92f;
    std::vector<Ref<Core::MWClickableObject>> powerUps; // top first
    bool isScrollLocked = false;

    // The buttons become every active tap target below the column but its own.
    void UpdateButtonsList();

protected:
    void WhenStarted() override;
    void WhenSaved() override;
    void WhenSaving() override;

private:
    void HandleDown(Ref<MWBehaviour> sender, Vec2 position);
    void HandleDrag(Ref<MWBehaviour> sender, Vec2 position);
    void HandleUp(Ref<MWBehaviour> sender, Vec2 position);
    void HandleButtonDown(Ref<MWBehaviour> sender, Vec2 position);
    void HandleButtonDrag(Ref<MWBehaviour> sender, Vec2 position);
    void HandleButtonUp(Ref<MWBehaviour> sender, Vec2 position);
    void UnscrollForSave();
    void ScrollBackAfterSave();

    Ref<Core::MWClickableObject> clickable;
    Vec2 prevPos, buttonPress;
    Vec3 startPos;
    Vec3 scrolledBeforeSave;
    bool pointerDown = false;
    directions direction = directions::none;
};

} // namespace Mirrowen::Locations
