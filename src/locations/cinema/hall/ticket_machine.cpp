/*
 * Lets the player choose a film and print tickets. Both arrows wrap currentScreen round the list
 * and end in HandleChoosingVideo, which changes the display and brings the film player to a halt.
 * PrintTicket clears the slot, asks the spawner for a ticket and hands it to the Slide routine.
 * That routine runs under a name, by which a new print or a save stops it.
 */
#include "locations/cinema/hall/ticket_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/video/video_player.hpp"
#include "locations/cinema/hall/film_player.hpp"

namespace Mirrowen::Locations {

void MWCCinemaTicketMachine::WhenCreated() {
    Instance = this;
}

void MWCCinemaTicketMachine::WhenDestroyed() {
    // Cleared only while it still points here, so a machine created before this one is destroyed
    // keeps its place.
    if (Instance == this)
        Instance = nullptr;
}

void MWCCinemaTicketMachine::WhenStarted() {
    if (leftButton)
        leftButton->OnPointerDown.Add<&MWCCinemaTicketMachine::Previous>(this);
    if (rightButton)
        rightButton->OnPointerDown.Add<&MWCCinemaTicketMachine::Next>(this);
    if (spawnTicket)
        spawnTicket->OnPointerDown.Add<&MWCCinemaTicketMachine::PrintTicket>(this);
    const int n = static_cast<int>(Videos.size());
    // An index outside the list falls back to the first film: with three films, both 3 and -1
    // become 0. The lookup below and the arrows rely on it.
    if (n > 0 && (currentScreen < 0 || currentScreen >= n))
        currentScreen = 0;
    // Only the display is set here; the film player is left alone until an arrow is pressed.
    if (screen && n > 0 && Videos[currentScreen].Thumbnail)
        screen->SetSprite(Videos[currentScreen].Thumbnail);
}

void MWCCinemaTicketMachine::Previous() {
    const int n = static_cast<int>(Videos.size());
    if (n == 0)
        return;
    // With four films, 2 goes to 1 and 0 wraps to 3.
    currentScreen = currentScreen <= 0 ? n - 1 : currentScreen - 1;
    HandleChoosingVideo();
}

void MWCCinemaTicketMachine::Next() {
    const int n = static_cast<int>(Videos.size());
    if (n == 0)
        return;
    // With four films, 2 goes to 3 and 3 wraps to 0.
    currentScreen = currentScreen + 1 >= n ? 0 : currentScreen + 1;
    HandleChoosingVideo();
}

// The newly chosen film shows on the display and the screen, and the next press of play starts it from the
// beginning; a start still waiting for its intro is dropped.
void MWCCinemaTicketMachine::HandleChoosingVideo() {
    // The index is not checked here: callers need a list that is not empty and currentScreen
    // within it, as both arrows ensure. A film without a picture leaves the former one on the
    // display.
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

namespace {

// Gives null for a missing place, an empty one, or a first child without a box, so callers need
// just one check.
Ref<Engine::BoxCollider2D> FirstTicketBox(const Ref<Engine::Transform>& place) {
    if (!place || place->ChildCount() == 0)
        return nullptr;
    return place->Child(0)->Owner().Get<Engine::BoxCollider2D>();
}

} // namespace

void MWCCinemaTicketMachine::PrintTicket() {
    if (spawnPlace && spawnPlace->ChildCount() > 0) {
        Ref<MWDraggableObject> previous = spawnPlace->Owner().GetInChildren<MWDraggableObject>(false);
        // Something that is not a draggable blocks the slot: the press then prints nothing.
        if (!previous)
            return;
        previous->BeginDrop();
    }
    Ref<Core::MWClickSpawner> spawner = spawnTicket ? spawnTicket->GetInChildren<Core::MWClickSpawner>(false) : nullptr;
    // A failed spawn returns before the routine is touched, so a slide already under way goes on.
    if (!spawner || !spawner->GenerateNewItem())
        return;
    // The old slide is stopped first, so that two routines never move tickets at the same time.
    Engine::StopRoutine(*this, "Slide");
    Engine::StartRoutine(*this, Slide(), "Slide");
}

// The new ticket slides a tenth of a unit down out of the slot, out of the finger's reach until it is all out.
Routine MWCCinemaTicketMachine::Slide() {
    co_await Seconds(0.1f);
    if (spawnSound)
        PlayOnce(*this, spawnSound);
    if (!ticketPlace || ticketPlace->ChildCount() == 0)
        co_return;
    // The ticket and its box are held across the waits below and tested again after them, since
    // either may be gone by then.
    const Ref<Engine::Transform> ticket(ticketPlace->Child(0));
    const Ref<Engine::BoxCollider2D> box = ticket->Owner().Get<Engine::BoxCollider2D>();
    if (box)
        box->SetEnabled(false);
    const Engine::Vec3 from = ticket->Position();
    co_await Over(SlideSeconds, [ticket, from](float t) {
        // Height is reckoned from the starting point, not from the last frame, so steps do not add
        // up: at t = 0.5 the ticket is 0.05 below from.y. The x is read afresh each time and kept.
        if (ticket)
            ticket->SetPosition({ticket->Position().x, from.y - SlideDrop * t, 0});
    });
    if (box)
        box->SetEnabled(true);
}

// A ticket caught mid-slide is written where it is, free to be picked up.
void MWCCinemaTicketMachine::WhenSaving() {
    // Stopping the routine skips its last step, which would have opened the box, so that is done
    // here.
    if (Ref<Engine::BoxCollider2D> box = FirstTicketBox(ticketPlace))
        box->SetEnabled(true);
    Engine::StopRoutine(*this, "Slide");
}

MW_STRUCT(MWCCinemaTicketMachine::VideoData, Name, Url, Thumbnail);
MW_COMPONENT(MWCCinemaTicketMachine, MWBehaviour, Videos, currentScreen, screen, leftButton, rightButton, spawnTicket,
             ticketPlace, spawnPlace, spawnSound);

} // namespace Mirrowen::Locations
