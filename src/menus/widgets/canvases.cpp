/*
 * Hides pop-ups and reward panels in bulk on two canvases. Both find what to close by asking at
 * run time for ICanHide, one through its named fields and the other by searching its children. A
 * pause reaches both through WhenPaused, and resuming shows nothing again.
 */
#include "menus/widgets/canvases.hpp"

#include "engine/device/device.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Menus {

namespace {

// Every panel under the object that can be closed at once; only the active ones unless asked.
void HideUnder(Engine::SceneObject& root, bool inactiveToo) {
    for (const Engine::Ref<Engine::Behaviour>& b : root.GetAllInChildren<Engine::Behaviour>(inactiveToo))
        if (auto* panel = dynamic_cast<ICanHide*>(b.Get()))
            panel->Hide();
}

// An unset field arrives as null, for which dynamic_cast gives null too, so it is skipped just
// like a behaviour that cannot hide.
void HideIf(Engine::Behaviour* b) {
    if (auto* panel = dynamic_cast<ICanHide*>(b))
        panel->Hide();
}

} // namespace

MW_COMPONENT(UICanvasMainScene, Engine::Behaviour, popUpMessage, popUpNoSpace, popUpUnavailableGame,
             screenParentalControl, downloadPopUp);

MW_COMPONENT(SharedGameCanvas, Engine::Behaviour);

void UICanvasMainScene::WhenCreated() {
    // The older canvas is destroyed before Instance is overwritten, as Instance is the way to
    // reach it.
    if (Instance && Instance.Get() != this)
        Engine::Destroy(Instance->Owner());
    Engine::World::Current().KeepAcrossLoads(Owner());
    Instance = Engine::Ref<UICanvasMainScene>(this);
    // Inactive panels are hidden too, so that each one's own Hide runs whatever state the scene
    // saved it in.
    HideUnder(Owner(), true);
}

void UICanvasMainScene::ConnectionError() {
    if (popUpMessage)
        popUpMessage->Show();
}

void UICanvasMainScene::GameUnavailable() {
    if (popUpUnavailableGame)
        popUpUnavailableGame->Show();
}

void UICanvasMainScene::HideAll() {
    HideIf(popUpMessage.Get());
    HideIf(popUpUnavailableGame.Get());
    HideIf(popUpNoSpace.Get());
    HideIf(downloadPopUp.Get());
    HideIf(screenParentalControl.Get());
}

void UICanvasMainScene::WhenPaused(bool paused) {
    if (paused)
        HideAll();
}

void SharedGameCanvas::WhenStarted() {
    if (Engine::Ref<Engine::Canvas> canvas = Owner().Get<Engine::Canvas>())
        canvas->sortingOrder = 32767;
}

void SharedGameCanvas::HideAll() {
    HideUnder(Owner(), false);
}

void SharedGameCanvas::WhenPaused(bool paused) {
    if (paused)
        HideAll();
}

} // namespace Mirrowen::Menus
