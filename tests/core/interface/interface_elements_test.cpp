/*
 * Drives interface widgets, mostly with simulated touches sent through the input service. The next
 * frame carries a touch through the canvas to the widget, whose callbacks write into a log or list
 * that the test compares with the expected order. A frame therefore has to pass after a touch
 * before its effect can be read. The enumerator's stepping and clamping are also checked by direct
 * calls, which need no frame.
 */
#include <gtest/gtest.h>

#include "core/interface/long_press_button.hpp"
#include "core/interface/mw_values_enumerator.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core {
namespace {

using Engine::TouchScript;

// A 1280x720 overlay with one 400x100 widget whose lower left corner is at pixel (100, 100), touched by real
// fingers through the input service and the interface's event system.
struct InterfaceElements : Mirrowen::Testing::WorldTest {
    Engine::SceneObject* widget = nullptr;
    std::vector<std::string> log;

    InterfaceElements() {
        // Input state is static and outlives a test, so it is cleared here before this world is
        // attached and again in the destructor.
        Engine::Input::Reset();
        Engine::Input::Attach(world);
        Engine::Canvas::SetScreen({.size = {1280, 720}});
        auto& canvas = Make("Canvas");
        canvas.Add<Engine::Canvas>();
        canvas.Add<Engine::CanvasHitTester>();
        widget = &Make("Widget", &canvas);
        auto& rect = widget->Add<Engine::RectTransform>();
        // With the anchors at the canvas corner and the pivot in the middle, the anchored position
        // is the centre: 300 - 200 and 150 - 50 give the corner (100, 100).
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({400, 100});
        rect.SetAnchoredPosition({300, 150});
        widget->Add<Engine::Image>();
    }
    ~InterfaceElements() override { Engine::Input::Reset(); }
    // A point of the widget: fractions of its width and height.
    static Engine::Vec2 At(float fx) { return {100 + 400 * fx, 150}; }
    void Tap(float fx) {
        TouchScript::Down(1, At(fx));
        Frames(1);
        TouchScript::Up(1, At(fx));
        Frames(1);
    }
};

struct LongPress : InterfaceElements {
    LongPressButton* button = nullptr;
    LongPress() {
        button = &widget->Add<LongPressButton>();
        button->onPointerDown.Add(button, [this](Ref<MWBehaviour>) { log.push_back("down"); });
        button->onLongPress.Add(button, [this](Ref<MWBehaviour>) { log.push_back("long"); });
        button->onPointerUp.Add(button, [this](Ref<MWBehaviour>) { log.push_back("up"); });
        Frames(1);
    }
};

TEST_F(LongPress, AHoldPastTheTriggerFiresOnceAndAShortOneNever) {
    struct Case {
        float hold;
        std::vector<std::string> events;
    };
    for (const Case& c : {Case{1.5f, {"down", "long", "up"}}, Case{0.5f, {"down", "up"}}}) {
        log.clear();
        TouchScript::Down(1, At(0.5f));
        Frames(1);
        // Taken after the frame that delivered the press, since the button counts its hold from
        // that frame.
        const float start = Engine::Time();
        EXPECT_NEAR(button->GetProgress(), 0, 1e-6);
        RunFor(c.hold);
        EXPECT_NEAR(button->GetHoldTime(), Engine::Time() - start, 1e-4);
        EXPECT_NEAR(button->GetProgress(), (Engine::Time() - start) / button->triggerTime, 1e-4);
        TouchScript::Up(1, At(0.5f));
        Frames(2);
        EXPECT_EQ(log, c.events) << c.hold;
    }
}

TEST_F(LongPress, TheLongPressComesInTheFirstFrameAfterTheTriggerTime) {
    button->triggerTime = 0.5f;
    TouchScript::Down(1, At(0.5f));
    Frames(1);
    const float start = Engine::Time();
    // The limit of 2 seconds makes a button that never fires fail the check below instead of
    // looping for ever.
    while (log.size() < 2 && Engine::Time() - start < 2)
        Frames(1);
    ASSERT_EQ(log, (std::vector<std::string>{"down", "long"}));
    const float held = Engine::Time() - start;
    EXPECT_GT(held, 0.5f);
    // At 60 frames a second the trigger can be noticed one frame late at most, at about 0.517
    // seconds.
    EXPECT_LE(held, 0.5f + 1.f / 60 + 1e-4f);
    EXPECT_GT(button->GetProgress(), 1);
    TouchScript::Up(1, At(0.5f));
    Frames(1);
}

TEST_F(LongPress, SlidingOffTheButtonEndsThePress) {
    TouchScript::Down(1, At(0.5f));
    Frames(1);
    // The widget ends at x = 500 and y = 200, so this point is off it while the finger is still
    // down.
    TouchScript::Move(1, {900, 600});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
    EXPECT_FALSE(button->Pressed());
    RunFor(1.5f);
    EXPECT_EQ(log.size(), 2u) << "no long press after the finger left";
    TouchScript::Up(1, {900, 600});
    Frames(1);
}

struct Enumerator : InterfaceElements {
    MWValuesEnumerator* values = nullptr;
    Engine::Image* shown = nullptr;
    std::vector<int> changes;
    int picked = 0;
    Enumerator() {
        shown = &Make("Shown").Add<Engine::Image>();
        values = &widget->Add<MWValuesEnumerator>();
        values->targetObject = shown;
        values->indexChanged = [this](int i, Ref<Engine::Graphic> g) {
            EXPECT_EQ(g.Get(), shown);
            changes.push_back(i);
        };
        values->selected = [this](MWValuesEnumerator& e) {
            EXPECT_EQ(&e, values);
            ++picked;
        };
        Frames(1);
    }
};

TEST_F(Enumerator, StepsWrapLengthsClampAndEveryChangeIsReported) {
    EXPECT_EQ(values->Lenght(), 1u) << "a length of 0 becomes 1";
    values->SetLenght(3);
    values->SetCurrentIndex(2);
    // Stepping wraps, from 2 to 0 and back, whereas SetCurrentIndex clamps: -3 becomes 0 and 10
    // becomes 2.
    values->Right();
    EXPECT_EQ(values->GetCurrentIndex(), 0);
    values->Left();
    EXPECT_EQ(values->GetCurrentIndex(), 2);
    EXPECT_EQ(values->SetCurrentIndex(-3), 0);
    EXPECT_EQ(values->SetCurrentIndex(10), 2);
    values->SetLenght(5);
    values->SetCurrentIndex(4);
    values->SetLenght(2);
    EXPECT_EQ(values->GetCurrentIndex(), 1);
    values->SetLenght(2); // the same index is still reported
    values->SetLenght(0);
    EXPECT_EQ(values->GetCurrentIndex(), 0);
    // One entry for each of the eleven calls above that set or step, so SetLenght(5) repeats the 2
    // though the index stays.
    EXPECT_EQ(changes, (std::vector<int>{0, 2, 0, 2, 0, 2, 2, 4, 1, 1, 0}));
}

TEST_F(Enumerator, TapsOnTheEdgesStepAndInTheMiddleSelect) {
    values->SetLenght(4);
    // Drops the report made by SetLenght(4), so the list checked at the end holds taps alone.
    changes.clear();
    struct Case {
        float at;
        int index, picked;
    };
    // Index and picks carry over from row to row. The tap at 0.1 steps left while 0.16 selects, so
    // the left zone ends between them; the last row wraps from 0 to 3.
    for (const Case& c : {Case{0.9f, 1, 0}, Case{0.9f, 2, 0}, Case{0.1f, 1, 0}, Case{0.5f, 1, 1}, Case{0.16f, 1, 2},
                          Case{0.05f, 0, 2}, Case{0.05f, 3, 2}}) {
        Tap(c.at);
        EXPECT_EQ(values->GetCurrentIndex(), c.index) << c.at;
        EXPECT_EQ(picked, c.picked) << c.at;
    }
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1, 0, 3}));
}

} // namespace
} // namespace Mirrowen::Core
