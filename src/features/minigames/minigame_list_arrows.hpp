// The arrows of the minigame list: the list shows a few of its buttons at a time, and each arrow moves it by one
// button; an arrow shows while there is more of the list its way. The viewport keeps the rectangle the list shows.
#pragma once

#include "engine/math/vec.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_list.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class ScrollController : public Engine::Behaviour {
public:
    float visibleElements = 3;
    float allElements = 0; // the buttons of the list, counted at start
    Ref<Engine::Button> topArrow, bottomArrow;
    Ref<Engine::ScrollList> scrollRect; // the list on this object
    Engine::Event<float> onScrollChanged;

    // The arrows' position: 1 at the top of the list, 0 at its bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    void ScrollUp();
    void ScrollDown();
    void ShowTopArrow(bool shown) { Show(topArrow, shown); }
    void ShowBottomArrow(bool shown) { Show(bottomArrow, shown); }
    // Whether an arrow shows (it hides by its scale).
    static bool Shown(const Ref<Engine::Button>& arrow);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(ScrollController);
    void Scroll(float by);
    void ScrollChanged(float position);
    void ValueChanged();
    static void Show(const Ref<Engine::Button>& arrow, bool shown);
};

class ViewPortController : public Engine::Behaviour {
public:
    Engine::Rect viewport; // its own rectangle, taken a frame after it starts, once the canvas has laid it out

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(ViewPortController);
    Routine Measure();
};

} // namespace Mirrowen::Features
