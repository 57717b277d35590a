// The canvases that outlive scene changes: the kit's own, with its standard pop-ups, and the game's shared one of
// reward panels.
#pragma once

#include <string>

#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/pointer_events.hpp"
#include "menus/widgets/message_popup.hpp"
#include "menus/widgets/ui_widgets.hpp"

namespace Mirrowen::Menus {

// The kit's canvas that outlives scene changes and holds its standard pop-ups; a newer one replaces the older. Every
// pop-up under it starts hidden and is hidden again when the game pauses.
class UICanvasMainScene : public Engine::Behaviour {
public:
    static inline Engine::Ref<UICanvasMainScene> Instance;

    Engine::Ref<UIPopUpMessage> popUpMessage;             // the connection error
    Engine::Ref<UIPopUpMessageQuit> popUpNoSpace;         // no free space; its button quits
    Engine::Ref<UIPopUpMessage> popUpUnavailableGame;     // the game cannot be had
    Engine::Ref<Engine::Behaviour> screenParentalControl; // the adults' gate
    Engine::Ref<UIPopup> downloadPopUp;                   // the offer of the family's core app

    void ConnectionError();
    void GameUnavailable();
    void HideAll();

protected:
    void WhenCreated() override;
    void WhenPaused(bool paused) override;

private:
    MW_REFLECTED(UICanvasMainScene);
};

// The game's shared canvas of reward panels, drawn above everything; its open panels close on pause.
class SharedGameCanvas : public Engine::Behaviour {
public:
    static inline Engine::Ref<SharedGameCanvas> Instance;
    void HideAll();

protected:
    void WhenCreated() override { Instance = Engine::Ref<SharedGameCanvas>(this); }
    void WhenStarted() override;
    void WhenPaused(bool paused) override;

private:
    MW_REFLECTED(SharedGameCanvas);
};

} // namespace Mirrowen::Menus
