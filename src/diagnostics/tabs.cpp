/*
 * Connects the window's buttons at start and then switches objects on and off; no record of the
 * current tab is kept.
 */
#include "diagnostics/tabs.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace Mirrowen::Diagnostics {

MW_STRUCT(DiagnosticsTabs::Tab, button, panel, bare);
MW_COMPONENT(DiagnosticsTabs, Engine::Behaviour, openButton, closeButton, window, backdrop, tabs);

void DiagnosticsTabs::WhenStarted() {
    if (openButton)
        openButton->OnClick.Add<&DiagnosticsTabs::Open>(this);
    if (closeButton)
        closeButton->OnClick.Add<&DiagnosticsTabs::Close>(this);
    // Handlers hold positions, so the tabs must keep their order after this.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].button)
            tabs[i].button->OnClick.Add(this, [this, i] { Show(i); });
}

// The window and its open button take turns: Close reverses both switches.
void DiagnosticsTabs::Open() {
    if (window)
        window->SetActive(true);
    if (openButton)
        openButton->Owner().SetActive(false);
}

void DiagnosticsTabs::Close() {
    if (window)
        window->SetActive(false);
    if (openButton)
        openButton->Owner().SetActive(true);
}

void DiagnosticsTabs::Show(std::size_t i) {
    // The others go off first, so a panel shared by two tabs still ends up shown.
    for (std::size_t t = 0; t < tabs.size(); ++t)
        if (tabs[t].panel && t != i)
            tabs[t].panel->SetActive(false);
    if (i < tabs.size() && tabs[i].panel)
        tabs[i].panel->SetActive(true);
    // An index past the end hides all panels and brings the backdrop back.
    if (backdrop)
        backdrop->SetEnabled(i >= tabs.size() || !tabs[i].bare);
}

} // namespace Mirrowen::Diagnostics
