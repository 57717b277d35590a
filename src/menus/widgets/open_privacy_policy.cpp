/*
 * Puts the parental gate between a button and the browser, and runs the travel map's notice. The
 * privacy button looks for its gate and its button once, at start, and hands the gate an action to
 * run on success. The notice appears and disappears by scale alone, so its panel stays active
 * throughout.
 */
#include "menus/widgets/open_privacy_policy.hpp"

#include "core/utilities/mw_utilities.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/ui/button.hpp"
#include "menus/widgets/canvases.hpp"
#include "menus/widgets/parental_gate.hpp"

namespace Mirrowen::Menus {

MW_COMPONENT(OpenPrivacyPolicy, Engine::Behaviour, url, _parentalGate, _button);

void OpenPrivacyPolicy::WhenStarted() {
    // The kit's canvas holds the gate once it has moved out of the scene; else the scene's own.
    if (!_parentalGate && UICanvasMainScene::Instance)
        _parentalGate = UICanvasMainScene::Instance->screenParentalControl.As<UIMathBoard>();
    if (!_parentalGate)
        _parentalGate = Core::MWUtilities::FindComponent<UIMathBoard>();
    if (!_parentalGate) {
        Engine::LogError("ParentalViewLoader not found");
        // With no gate to ask, the whole object is switched off, so the page cannot be opened
        // ungated.
        Owner().SetActive(false);
        return;
    }
    if (!_button)
        _button = Get<Engine::Button>();
    if (_button) {
        _button->OnClick.Add<&OpenPrivacyPolicy::Clicked>(this);
        subscribed = true;
    }
}

void OpenPrivacyPolicy::Clicked() {
    // The action holds its own copy of the address, as it runs later, when the sum is solved.
    if (_parentalGate)
        _parentalGate->Show([address = url] { Engine::Platform::Current().OpenAddress(address); });
}

MW_COMPONENT(UIPopupGPS, Engine::Behaviour, panel, okButton);

void UIPopupGPS::WhenCreated() {
    if (!instance)
        instance = Engine::Ref<UIPopupGPS>(this);
    Engine::World::Current().KeepAcrossLoads(Owner());
    if (okButton)
        okButton->OnClick.Add<&UIPopupGPS::Hide>(this);
    Hide();
}

void UIPopupGPS::WhenDestroyed() {
    // A later copy being destroyed must not clear the reference to the first one.
    if (instance.Get() == this)
        instance = nullptr;
}

void UIPopupGPS::Show() {
    if (panel)
        panel->GetTransform().SetLocalScale({1, 1, 1});
}

void UIPopupGPS::Hide() {
    if (panel)
        panel->GetTransform().SetLocalScale({0, 0, 0});
}

bool UIPopupGPS::Shown() const {
    // The scale is the only record of the state, so a panel scaled by other code to above zero
    // counts as shown.
    return panel && panel->GetTransform().LocalScale().x > 0;
}

} // namespace Mirrowen::Menus
