// The interface kit's widgets: an object of the interface, a clickable one, and a pop-up.
#pragma once

#include <string>

#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Mirrowen::Menus {

// A panel that can be closed at once: pop-ups, the parental gate, reward panels.
class ICanHide {
public:
    virtual ~ICanHide() = default;
    virtual void Hide() = 0;
};

class UIObject : public Engine::Behaviour {
public:
    std::string uniqueID; // the widget's name for its handlers; the gate's answer buttons carry "answer" in it

    bool Active() const { return Owner().ActiveSelf(); }
    void SetActive(bool active) { Owner().SetActive(active); }
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

private:
    MW_REFLECTED(UIObject);
};

class UIClickable : public UIObject, public Engine::PointerClickHandler {
public:
    enum class Type : std::int32_t { BigBanner = 0, Icon = 1, Button = 2, SmallBanner = 3, Answer = 4, Ok = 5 };

    Engine::Event<> OnClick;
    Engine::Event<Type> OnClickWithType;
    Engine::Event<Engine::Ref<UIClickable>> OnClickThis;
    Type type = Type::Button;
    float scale = 0.9f; // the bounce starts from this scale

    bool IsClickable() const { return _isClickable; }
    // Bounces back from `scale` over 0.2 s of unscaled time (so also while the game is paused), then raises the
    // three events; clicks during the bounce are dropped.
    void WhenPointerClick(const Engine::PointerEventData& e) override;

private:
    MW_REFLECTED(UIClickable);
    bool _isClickable = true;
};

class UIPopup : public Engine::Behaviour, public ICanHide {
public:
    // The object's own active flag, whatever its parents.
    bool Active() const { return Owner().ActiveSelf(); }
    void SetActive(bool active) { Owner().SetActive(active); }
    virtual void Show() { SetActive(true); }
    void Hide() override { SetActive(false); }

private:
    MW_REFLECTED(UIPopup);
};

} // namespace Mirrowen::Menus
