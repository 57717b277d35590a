// The grown-ups' button that opens the privacy policy and terms page in the device's browser, once an adult has
// passed the parental gate. The page's web address is a setting of the component; the browser is the platform's
// (Engine::Platform::OpenAddress, which a test replaces).
#pragma once

#include <string>

#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {
class Button;
}

namespace Mirrowen::Menus {

class UIMathBoard;

class OpenPrivacyPolicy : public Engine::Behaviour {
public:
    std::string url;
    Engine::Ref<UIMathBoard> _parentalGate; // the scene's gate when unset
    Engine::Ref<Engine::Button> _button;    // the button on its own object when unset

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(OpenPrivacyPolicy);
    void Clicked();
    bool subscribed = false;
};

// The travel map's notice, kept across scenes: a panel shown and hidden by its scale, closed by its button. The
// first one made stays the one in use.
class UIPopupGPS : public Engine::Behaviour {
public:
    static inline Engine::Ref<UIPopupGPS> instance;

    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<Engine::Button> okButton;

    void Show();
    void Hide();
    bool Shown() const;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(UIPopupGPS);
};

} // namespace Mirrowen::Menus
