// The offer of the family's core app: a pop-up whose download button opens the app's store page once an adult has
// passed the gate of the main canvas. While shown it holds one handle on the shared counter that hides the banner,
// however often it is shown, and gives it back when hidden or destroyed.
#pragma once

#include "core/handles/ref_counter.hpp"
#include "core/values/scriptable_value.hpp"
#include "menus/widgets/ui_widgets.hpp"

namespace Mirrowen::Menus {

class UICoreDownloadPopUp : public UIPopup {
public:
    Engine::Ref<UIClickable> downloadButton, closeButton;
    Engine::Ref<Core::ScriptableStringValue> coreAppIdentifier; // the core app's package name
    Engine::Ref<Core::ScriptableHandle> _hideBanner;

    void Show() override;
    void Hide() override;
    bool HoldsBannerHandle() const { return _bannerHideHandle.IsHeld(); }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(UICoreDownloadPopUp);
    void OnDownloadPressed();
    void OnCloseButtonPressed();
    Core::RefCounter::Handle _bannerHideHandle;
};

} // namespace Mirrowen::Menus
