// The officer's gear case: a tap opens or shuts it. Open, its pictures show it open and its places hold their gear
// where they were; shut, it shows its lid and its places, with what they hold, wait out of sight above the room.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCPoliceNinjaCase : public MWBehaviour {
public:
    std::vector<Ref<MWSocket>> itemSockets;
    std::vector<Vec3> itemSocketPositions; // the places' local positions while open, recorded once
    Ref<MWClickableObject> clickable;
    bool isOpen = true;
    Ref<Engine::AudioClip> openSound, closeSound;
    Ref<Engine::Sprite> openedSprite, closedSprite;
    Ref<MWSprites> mwSprites;
    Vec3 closedSocketPositions{0, 20, 0}; // in the world
    Ref<MWAudioController> openAudioController, closeAudioController;

    void InitSocketPositions();
    void InitSounds();
    void OpenNinjaCase(bool playSound);
    void CloseNinjaCase(bool playSound);
    void HandleClick();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPoliceNinjaCase);
    void Show(const Ref<Engine::Sprite>& picture);
};

} // namespace Mirrowen::Locations
