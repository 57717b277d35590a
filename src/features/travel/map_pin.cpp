/*
 * Turns taps on the travel map into pins pressed and apps opened. A quick tap on the ground goes
 * to the nearest handler's button, the handler picks one of its two editions and presses that
 * pin's button, and the pin raises onPressed with itself. GoToThisGame is the separate last step:
 * it opens the installed app, or leads through the parental gate to the store page.
 */
#include "features/travel/map_pin.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/world_text.hpp"
#include "engine/time/clock.hpp"
#include "features/travel/app_launching.hpp"
#include "features/travel/roads.hpp"
#include "menus/widgets/canvases.hpp"
#include "menus/widgets/parental_gate.hpp"
#include "saving/settings/mw_save_manager.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(GPSMapGame, MWBehaviour, androidIdentifier, iosIdentifier, gameName, button, textGameObject);
MW_COMPONENT(GPSMapGameHandler, MWBehaviour, gameButton, paidGame, freeGame);
MW_COMPONENT(GPSForwardClickableTap, MWInteractive, minRadius);

// --- Pin

void GPSMapGame::WhenStarted() {
    if (textGameObject) {
        Engine::SceneObject* text = Engine::SceneObject::Instantiate(*textGameObject, &GetTransform());
        text->SetActive(true);
        // The copy is made anew at each start, so it is flagged to stay out of what is saved.
        text->SetHideFlags(text->HideFlags() | Engine::HideFlags::DontSave);
        text_ = Ref<Engine::SceneObject>(text);
    }
    if (button)
        button->OnPointerDown.Add<&GPSMapGame::ClickedOnButton>(this);
}

void GPSMapGame::ClickedOnButton() {
    onPressed.Raise(Ref<GPSMapGame>(this));
}

// Finds the road point nearest to the pin and remembers it, so later calls skip the search. When
// there are no roads or no points the answer is empty and the next call searches again.
Ref<GPSPathPoint> GPSMapGame::ClosestPoint() {
    if (closestPoint_)
        return closestPoint_;
    const Ref<GPSPathFinder> roads = Owner().GetInParent<GPSPathFinder>(true);
    if (!roads)
        return {};
    const Vec3 here = GetTransform().Position();
    float best = 0;
    for (const Ref<GPSPathPoint>& point : roads->Points()) {
        if (!point)
            continue;
        const Vec3 at = point->GetTransform().Position();
        // Only x and y count; a difference in depth does not make a point farther.
        const float d = Vec2(at.x - here.x, at.y - here.y).Magnitude();
        // While nothing is chosen the first point is taken whatever its distance, so the 0 in best
        // is never compared. Distances 5, 2 and 3 choose the second point; on a tie the earlier
        // one stays.
        if (!closestPoint_ || d < best) {
            closestPoint_ = point;
            best = d;
        }
    }
    return closestPoint_;
}

bool GPSMapGame::IsThisGame() const {
    return androidIdentifier == Engine::App::Identifier();
}

bool GPSMapGame::IsGameInstalled() const {
    return IsThisGame() || GPSAppHandler::CheckIfGameIsInstalled(androidIdentifier);
}

bool GPSMapGame::IsGameLaunched() const {
    const FamilyApp* app = MapDataItem();
    return IsThisGame() || (app && app->published);
}

void GPSMapGame::GoToThisGame() {
    // Everything is saved and the game paused before the other app opens, since this one may not
    // get another turn once it is in the background.
    if (IsGameInstalled()) {
        Engine::LogInfo("Going to installed game: {}", androidIdentifier);
        if (Core::MWSaveManager* settings = Core::MWSaveManager::Instance.Get())
            settings->Save();
        if (Core::GameServices::sharing)
            Core::GameServices::sharing->SaveWhilePlaying();
        Core::MWGameManager* game = Core::MWGameManager::Instance().Get();
        if (game)
            game->IsPaused = true;
        // Nothing launched: the game goes on as after any pause, so that the next pause saves again.
        if (!GPSAppHandler::OpenApplication(androidIdentifier) && game)
            game->ApplicationUnpause();
        return;
    }
    Engine::LogInfo("Game not installed: {}", androidIdentifier);
    Menus::UICanvasMainScene* canvas = Menus::UICanvasMainScene::Instance.Get();
    const FamilyApp* app = MapDataItem();
    // A pin whose id is not in the table has no store page to open and gets the same message as a
    // device without a network.
    if (Engine::Device::Network() == Engine::NetworkKind::None || !app) {
        if (canvas)
            canvas->ConnectionError();
        return;
    }
    // Without a canvas, or with a screen of another kind, the tap ends here, so the store page is
    // reached only through the gate.
    auto* gate = canvas ? dynamic_cast<Menus::UIMathBoard*>(canvas->screenParentalControl.Get()) : nullptr;
    if (!gate)
        return;
    // The table's own id, which is of the plain form, makes the address.
    gate->Show([id = std::string(app->packageId)] { Engine::Platform::Current().OpenStorePage(id); });
}

void GPSMapGame::ActivateText() {
    if (const Ref<Engine::WorldText> text = Owner().GetInChildren<Engine::WorldText>(true))
        text->SetEnabled(true);
}

void GPSMapGame::DisableText() {
    if (const Ref<Engine::WorldText> text = Owner().GetInChildren<Engine::WorldText>(true))
        text->SetEnabled(false);
}

// --- Two editions behind one spot

Ref<GPSMapGame> GPSMapGameHandler::Chosen() const {
    // The free edition wins when it is installed, or when the paid one is not installed and the
    // free one counts as launched. So with only the paid one installed the paid one is chosen, and
    // with neither installed a published free one is. The result is empty when the choice falls on
    // a paid edition that is unset.
    if (freeGame &&
        (freeGame->IsGameInstalled() || ((!paidGame || !paidGame->IsGameInstalled()) && freeGame->IsGameLaunched())))
        return freeGame;
    return paidGame;
}

void GPSMapGameHandler::WhenStarted() {
    if (gameButton)
        gameButton->OnPointerDown.Add<&GPSMapGameHandler::Pressed>(this);
}

void GPSMapGameHandler::Pressed() {
    if (const Ref<GPSMapGame> chosen = Chosen())
        if (chosen->button)
            chosen->button->SimulatePointerDown({0, 0});
}

// --- Taps on the ground

void GPSForwardClickableTap::WhenStarted() {
    // Collected once: a handler added later is not found, and one destroyed since is skipped in
    // OnPointerUp.
    mapButtons_ = Owner().GetAllInChildren<GPSMapGameHandler>(false);
}

void GPSForwardClickableTap::OnPointerDown(Ref<MWBehaviour>, Vec2 position) {
    initial_ = position;
    downTime_ = Engine::Time();
}

void GPSForwardClickableTap::OnPointerUp(Ref<MWBehaviour>, Vec2 position) {
    // A tap is a press of less than 0.2 s that moved less than 0.25; anything longer or wider is
    // taken for a hold or a drag and ignored.
    if (!(Engine::Time() - 0.2f < downTime_) || (position - initial_).Magnitude() >= 0.25f)
        return;
    Ref<GPSMapGameHandler> nearest;
    // Starting at minRadius makes it the reach of a tap. With minRadius 1 and handlers 1.5, 0.8
    // and 0.6 away, the first is out of reach and the third wins.
    float best = minRadius;
    for (const Ref<GPSMapGameHandler>& handler : mapButtons_) {
        if (!handler)
            continue;
        const Vec3 at = handler->GetTransform().Position();
        const float d = Vec2(at.x - position.x, at.y - position.y).Magnitude();
        if (d < best) {
            nearest = handler;
            best = d;
        }
    }
    if (nearest && nearest->gameButton) {
        // Down and up are both sent, so that the button gets a complete press; the down is what
        // runs the handler's Pressed.
        nearest->gameButton->SimulatePointerDown(position);
        nearest->gameButton->SimulatePointerUp(position);
    }
}

} // namespace Mirrowen::Features
