#include "locations/cinema/hall/ticket_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/video/video_player.hpp"
#include "locations/cinema/hall/film_player.hpp"

namespace Mirrowen::Locations {

void MWCCinemaTicketMachine::WhenCreated() {
    Instance = this;
}

void MWCCinemaTicketMachine::WhenDestroyed() {
    if (Instance == this)
        Instance = nullptr;
}

void MWCCinemaTicketMachine::WhenStarted() {
    if (leftButton)
        leftButton->OnPointerDown.Add<&MWCCinemaTicketMachine::Previous>(this);
    if (rightButton)
        rightButton->OnPointerDown.Add<&MWCCinemaTicketMachine::Next>(this);
    const int n = static_cast<int>(Videos.size());
    if (n > 0 && (currentScreen < 0 || currentScreen >= n))
        currentScreen = 0;
    if (screen && n > 0 && Videos[currentScreen].Thumbnail)
        screen->SetSprite(Videos[currentScreen].Thumbnail);
}

void MWCCinemaTicketMachine::Previous() {
    const int n = static_cast<int>(Videos.size());
    if (n == 0)
        return;
    currentScreen = currentScreen <= 0 ? n - 1 : currentScreen - 1;
    HandleChoosingVideo();
}

void MWCCinemaTicketMachine::Next() {
    const int n = static_cast<int>(Videos.size());
    if (n == 0)
        return;
    currentScreen = currentScreen + 1 >= n ? 0 : currentScreen + 1;
    HandleChoosingVideo();
}

// The newly chosen film shows on the display and the screen, and the next press of play starts it from the
// beginning; a start still waiting for its intro is dropped.
void MWCCinemaTicketMachine::HandleChoosingVideo() {
    if (screen && Videos[currentScreen].Thumbnail)
        screen->SetSprite(Videos[currentScreen].Thumbnail);
    MWCCinemaYouTubeController* player = MWCCinemaYouTubeController::Instance;
    if (!player)
        return;
    if (MWCCinemaPlayVideo::Instance)
        MWCCinemaPlayVideo::Instance->CancelStart();
    player->UpdateThumbnail();
    if (player->videoPlayer)
        player->videoPlayer->Stop();
    player->RemoveSubscriptions();
    player->ShowPlayButton(false);
}

MW_STRUCT(MWCCinemaTicketMachine::VideoData, Name, Url, Thumbnail);
MW_COMPONENT(MWCCinemaTicketMachine, MWBehaviour, Videos, currentScreen, screen, leftButton, rightButton);

} // namespace Mirrowen::Locations
