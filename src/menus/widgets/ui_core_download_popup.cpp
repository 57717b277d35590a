/*
 * Shows the store offer and routes its download button through the main canvas's parental gate.
 * Showing takes a banner handle, and both hiding and destruction release it. The store opens only
 * from the action passed to the gate, so a missing gate or app name ends the attempt with a logged
 * error.
 */
#include "menus/widgets/ui_core_download_popup.hpp"

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "menus/widgets/canvases.hpp"
#include "menus/widgets/parental_gate.hpp"

namespace Mirrowen::Menus {

MW_COMPONENT(UICoreDownloadPopUp, UIPopup, downloadButton, closeButton, coreAppIdentifier, _hideBanner);

void UICoreDownloadPopUp::WhenCreated() {
    // The offer outlives scene loads with the canvas it stands in.
    if (Engine::Transform* parent = Owner().GetTransform().Parent()) {
        // Climbs to the topmost ancestor, so the whole hierarchy around the pop-up is kept and not
        // just its direct parent. A pop-up without a parent is not kept by this step.
        while (parent->Parent())
            parent = parent->Parent();
        Engine::World::Current().KeepAcrossLoads(parent->Owner());
    }
    if (downloadButton)
        downloadButton->OnClick.Add<&UICoreDownloadPopUp::OnDownloadPressed>(this);
    if (closeButton)
        closeButton->OnClick.Add<&UICoreDownloadPopUp::OnCloseButtonPressed>(this);
}

void UICoreDownloadPopUp::WhenDestroyed() {
    // Destruction can come while the offer is still shown, without a Hide. After a Hide, this runs
    // with no handle held.
    _bannerHideHandle.Dispose();
}

void UICoreDownloadPopUp::Show() {
    SetActive(true);
    // A second Show keeps the handle already held: taking another would leave one that nobody gives back.
    if (!_bannerHideHandle.IsHeld() && _hideBanner)
        _bannerHideHandle = _hideBanner->GetHandle();
}

void UICoreDownloadPopUp::Hide() {
    SetActive(false);
    _bannerHideHandle.Dispose();
}

void UICoreDownloadPopUp::OnDownloadPressed() {
    Engine::LogInfo("CORE Download Button Pressed -> Opening Parental Control");
    UICanvasMainScene* canvas = UICanvasMainScene::Instance.Get();
    // The canvas declares the field as a plain behaviour, so the cast also turns an unset field or
    // another kind of screen into no gate.
    auto* gate = canvas ? dynamic_cast<UIMathBoard*>(canvas->screenParentalControl.Get()) : nullptr;
    if (!gate) {
        Engine::LogError("CORE No parental gate on the main canvas: the store stays closed");
        return;
    }
    if (!coreAppIdentifier || coreAppIdentifier->Value().empty()) {
        Engine::LogError("CORE The download pop-up names no core app: the store stays closed");
        return;
    }
    // A copy of the name goes into the action, which then needs neither this pop-up nor the value
    // object when the adult answers.
    const std::string app = coreAppIdentifier->Value();
    gate->Show([app] { Engine::Platform::Current().OpenStorePage(app); });
}

void UICoreDownloadPopUp::OnCloseButtonPressed() {
    Engine::LogInfo("CORE Closing Download Popup...");
    Hide();
}

} // namespace Mirrowen::Menus
