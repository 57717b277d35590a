// The X-ray machine. Its on button steps its screen through its pictures and its off button blanks it; while a
// patient sits in its chair the screen shows the patient's picture at once, with a play sign, and the on button
// steps through that picture too.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCStreetXRayMachine : public MWBehaviour {
public:
    Ref<MWClickableObject> onBtn, offBtn;
    Ref<Engine::SceneObject> playBtn;
    Ref<MWSocket> rSitSocket; // the X-ray chair's socket
    Ref<Engine::SpriteRenderer> screen;
    std::vector<Ref<Engine::Sprite>> sprites; // the last is the patient's

    int maxScreens = 0;
    int index = 0;

    void TurnOn();
    void TurnOff();

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCStreetXRayMachine);
    void OnPatientSitDown(Ref<MWDraggableObject> draggable);
    void OnPatientStandUp();
    void Listen(bool on);
    void Show(int picture);
    Ref<MWSocket> seat;
    bool listening = false;
};

} // namespace Mirrowen::Locations
