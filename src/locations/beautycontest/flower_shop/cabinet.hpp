// The flower shop's cabinet: one page of goods in view, in four categories (baskets, wrappings, boxes, bows). The
// wheel button turns the category wheel a quarter turn and brings the first page of the next category; the arrows
// page within a category and run over into the neighbouring one at either end. Pages slide sideways, and no button
// works while they do. Nothing is kept: every visit starts at the first page of the baskets.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestCategoryCabinetController : public MWBehaviour {
public:
    struct Category {
        std::vector<Ref<Engine::SceneObject>> pages; // in paging order; at least one
        bool operator==(const Category&) const = default;
    };
    // A step in a direction lowers the page or category index by its value.
    enum class MoveDirection : int { Left = 1, Right = -1 };
    static constexpr Vec3 Parked{0, 100, 0}; // where the pages out of view wait

    float moveAmount = 4;
    float moveDuration = 0.4f;
    Core::RGameObject categoryWheel;
    Core::RComponent categoryWheelBttn, leftButton, rightButton; // each a MWClickableObject
    Category baskets, wrappings, boxes, bows;
    Ref<Engine::AudioClip> wheelRotateSound;

    bool canClick = true;
    Ref<Engine::SceneObject> pageToDisable;
    int categoryIndex = 0, pageIndex = 0;
    std::vector<Category> categories;

    void MovePage(MoveDirection direction);
    void MoveCategory(MoveDirection direction);
    void MovingDone();
    Ref<Engine::SceneObject> PageInView() const;

protected:
    void WhenEnabled() override;
    void WhenStarted() override;

private:
    Routine WaitForButtons();
    void CategoryWheelBttn_OnPointerDown();
    void LeftButton_OnPointerDown();
    void RightButton_OnPointerDown();
    void SlideIn(Ref<Engine::SceneObject> page, float d);
    void SlideOut(float d);

    Ref<MWClickableObject> _categoryWheelBttn, _leftButton, _rightButton;
};

} // namespace Mirrowen::Locations
