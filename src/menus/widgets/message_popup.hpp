// A message pop-up whose button closes it, or quits the game.
#pragma once

#include <string>

#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/pointer_events.hpp"
#include "menus/widgets/ui_widgets.hpp"

namespace Mirrowen::Menus {

// A message whose button closes it.
class UIPopUpMessage : public UIPopup {
public:
    Engine::Ref<UIClickable> btnOk;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(UIPopUpMessage);
    void Close() { Hide(); }
};

// A message whose button quits the game (no free space left).
class UIPopUpMessageQuit : public UIPopup {
public:
    Engine::Ref<UIClickable> btnOk;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(UIPopUpMessageQuit);
    void Quit();
};

} // namespace Mirrowen::Menus
