// The co-pilot's recliner. Its button lays the back rest down or sets it upright, and a doll sitting in it lies
// down with it, or sits up again; the seat has a place for sitting and one for lying, and only the one that fits
// the back rest is within reach. The button's two lamps show which way the seat stands.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportReclinerChair : public MWBehaviour {
public:
    static constexpr float clickDelta = 0.65f; // seconds within which a second press is not taken

    float reclinerRotUp = 0, reclinerRotDown = -60; // the back rest's turn upright and lying
    Ref<Engine::SceneObject> layButtonOn, sitButtonOn;
    Ref<MWClickableObject> clickable; // the button
    Ref<Engine::SceneObject> socketGOSit, socketGOSleep;
    Ref<Engine::SceneObject> recliner; // the back rest
    Ref<Engine::SceneObject> blanket;
    Ref<MWSocket> socketSit, socketSleep;
    bool sit = true; // the seat stands upright; the scene's value is how it starts

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportReclinerChair);
    void ClickedButton();
    void ChangeCharState();
    void Place(bool upright, bool atOnce);
    void SetBack(float angle);
    static void Move(MWSocket& from, MWSocket& to, bool openEyes);

    float clickTime = -1000;
};

} // namespace Mirrowen::Locations
