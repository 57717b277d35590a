// The ticket machine: its arrows choose the film the hall's screen will play, and its display shows that film's
// picture. Choosing another film stops the one on the screen. Its print button puts out a paper ticket that slides
// down out of the slot over a second; a ticket still lying in the slot falls out first.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCCinemaTicketMachine : public MWBehaviour {
public:
    struct VideoData {
        std::string Name, Url; // nothing reads them
        Ref<Engine::Sprite> Thumbnail;
    };

    static inline MWCCinemaTicketMachine* Instance = nullptr;
    static constexpr float SlideSeconds = 1, SlideDrop = 0.1f;

    std::vector<VideoData> Videos; // in the film player's order
    int currentScreen = 0;
    Ref<Engine::SpriteRenderer> screen;
    Ref<MWClickableObject> leftButton, rightButton;
    // The print button; the spawner of the tickets is on it or below it, and puts them out into ticketPlace.
    Ref<MWClickableObject> spawnTicket;
    Ref<Engine::Transform> ticketPlace, spawnPlace;
    Ref<Engine::AudioClip> spawnSound;

    void HandleChoosingVideo();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCCinemaTicketMachine);
    void Previous();
    void Next();
    void PrintTicket();
    Routine Slide();
};

} // namespace Mirrowen::Locations
