// The ticket machine: its arrows choose the film the hall's screen will play, and its display shows that film's
// picture. Choosing another film stops the one on the screen.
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

    std::vector<VideoData> Videos; // in the film player's order
    int currentScreen = 0;
    Ref<Engine::SpriteRenderer> screen;
    Ref<MWClickableObject> leftButton, rightButton;

    void HandleChoosingVideo();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWCCinemaTicketMachine);
    void Previous();
    void Next();
};

} // namespace Mirrowen::Locations
