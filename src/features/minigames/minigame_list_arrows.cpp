#include "features/minigames/minigame_list_arrows.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Features {

MW_REGISTER(ScrollController, Engine::Behaviour) {
    MW_FIELDS(ScrollController, visibleElements, allElements, topArrow, bottomArrow, scrollRect)
    type.Event<&ScrollController::onScrollChanged>("onScrollChanged");
    type.Operation<&ScrollController::ScrollUp>("ScrollUp");
    type.Operation<&ScrollController::ScrollDown>("ScrollDown");
}
MW_COMPONENT(ViewPortController, Engine::Behaviour, viewport);

// The engine's list counts from its top (0) to its bottom (1); the arrows the other way round.
float ScrollController::VerticalPosition() const {
    return scrollRect ? 1 - scrollRect->NormalizedPosition() : 1;
}

void ScrollController::SetVerticalPosition(float position) {
    if (scrollRect)
        scrollRect->SetNormalizedPosition(1 - std::clamp(position, 0.f, 1.f));
}

void ScrollController::WhenStarted() {
    if (!scrollRect)
        scrollRect = Get<Engine::ScrollList>();
    if (!scrollRect)
        Engine::LogError("Scroll rect could not be found in this gameobject: {}", Owner().Name());
    if (scrollRect) {
        const Engine::Transform& holder =
            scrollRect->content ? scrollRect->content->GetTransform() : scrollRect->GetTransform();
        allElements = static_cast<float>(holder.ChildCount());
        scrollRect->OnValueChanged.Add<&ScrollController::ValueChanged>(this);
    }
    if (topArrow)
        topArrow->OnClick.Add<&ScrollController::ScrollUp>(this);
    if (bottomArrow)
        bottomArrow->OnClick.Add<&ScrollController::ScrollDown>(this);
    onScrollChanged.Add<&ScrollController::ScrollChanged>(this);
    // A list that fits has no arrows; one that does not shows those there is more of the list under (the list
    // starts when its panel first opens, at its top).
    Show(topArrow, false);
    Show(bottomArrow, false);
    ValueChanged();
}

void ScrollController::ScrollUp() {
    Scroll(1);
}

void ScrollController::ScrollDown() {
    Scroll(-1);
}

// One button's step: the list's whole way shared among the buttons that do not fit.
void ScrollController::Scroll(float by) {
    if (!scrollRect || allElements <= visibleElements)
        return;
    SetVerticalPosition(VerticalPosition() + by / (allElements - visibleElements));
    onScrollChanged.Raise(VerticalPosition());
}

void ScrollController::ScrollChanged(float position) {
    if (position >= 0.9f) {
        Show(topArrow, false);
    } else if (position <= 0.1f) {
        Show(bottomArrow, false);
    } else {
        Show(topArrow, true);
        Show(bottomArrow, true);
    }
}

// A drag of the list shows the arrows there is more of the list under.
void ScrollController::ValueChanged() {
    if (!scrollRect || allElements <= visibleElements)
        return;
    const float position = VerticalPosition();
    Show(topArrow, position < 1);
    Show(bottomArrow, position > 0);
}

void ScrollController::Show(const Ref<Engine::Button>& arrow, bool shown) {
    if (arrow)
        arrow->GetTransform().SetLocalScale(shown ? Vec3{1, 1, 1} : Vec3{0, 0, 0});
}

bool ScrollController::Shown(const Ref<Engine::Button>& arrow) {
    return arrow && arrow->GetTransform().LocalScale().x > 0;
}

void ViewPortController::WhenStarted() {
    StartRoutine(*this, Measure());
}

Routine ViewPortController::Measure() {
    co_await NextFrame();
    if (Ref<Engine::RectTransform> rect = Get<Engine::RectTransform>())
        viewport = rect->LocalRect();
}

} // namespace Mirrowen::Features
