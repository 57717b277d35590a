// Two cockpit gags. A wire behind the panel now and then shorts out by itself, or after five taps: it sparks, and
// unless it is mended within ten seconds it sets a fire; when the fire is put out it sparks again, until a tap on
// the cut wire mends it. And a red push button switches a flashing warning light on and off.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEFire;
}

namespace Mirrowen::Locations {

class MWCAirportShortcircuit : public MWBehaviour {
public:
    Ref<Engine::SceneObject> wireFull, wireCut;
    Ref<Extensions::MWEInstantiateParticleSystem> inst; // the sparks
    int timesClicked = 0;
    bool isFireBurning = false;

    void MaybeLightFire();
    bool Cut() const { return wireCut && wireCut->ActiveSelf(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportShortcircuit);
    void Clicked();
    void FireStarted();
    void FireExtinguished();
    void ChangedRoom(const Core::RoomInformations& room);
    Routine Waits(float v);
    Routine Shortcircuited();
    void Repeat();

    Ref<MWClickableObject> clickable;
    Ref<Extensions::MWEFire> fireScript;
    Ref<Engine::Collider2D> clickableCollider;
    Held burning; // the tap area, off while the fire burns
    TimedCall timer;
};

class MWCAirportFireButton : public MWBehaviour {
public:
    Ref<Engine::SceneObject> button;        // moves in when pressed
    Ref<Engine::SceneObject> flashingLight; // flashes while on
    float pressedBy = 0.07f;                // how far the button goes in
    bool bul = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportFireButton);
    void ClickedButton();

    Required<MWClickableObject> clickable{this};
    Vec3 rest{};          // the button's place when out
    float lightAlpha = 1; // the light's own brightness
};

} // namespace Mirrowen::Locations
