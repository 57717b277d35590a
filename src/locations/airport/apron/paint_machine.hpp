// The paint machine's three screen buttons: the car screen, the colour screen and the sticker screen. They behave as
// one set: the pressed button stays down and deaf, and a tap on another one lets it up and opens that one's screen.
// The car screen is open at the start.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCAirportPaintSelector;
class MWCAirportStickerChanger;

class MWCAirportPainMachine : public MWBehaviour {
public:
    // Two-frame press animations; frame 1 is pressed.
    Ref<Extensions::MWEClickObjectAnimation> topButtonCar, topButtonPaint, topButtonSticker;
    Ref<Engine::SceneObject> carChanger, paintChanger, stickerChanger; // the screens
    Ref<Engine::SceneObject> paintUnlockables, stickerUnlockables;     // the rows' containers
    Ref<MWCAirportStickerChanger> stickerChangerScript;
    Ref<MWCAirportPaintSelector> paintChangerScript;
    Ref<Engine::SceneObject> onScreenPlane, psGreenBtn, onScreenStickers; // shared by the colour and sticker screens

    void ClickedCar();
    void ClickedPaint();
    void ClickedSticker();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    static bool Pressed(const Ref<Extensions::MWEClickObjectAnimation>& button);
    static void Release(const Ref<Extensions::MWEClickObjectAnimation>& button);
    static void SetCollider(const Ref<Extensions::MWEClickObjectAnimation>& button, bool on);
    void ShowShared(bool on);
};

} // namespace Mirrowen::Locations
