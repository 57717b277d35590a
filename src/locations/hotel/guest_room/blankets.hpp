// The blankets of the room: a bed that spreads a blanket over each sleeping place while someone lies in it (after a
// load too), and a blanket to carry about, which shows its carried look once picked up.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHotelBed : public MWBehaviour {
public:
    Ref<MWSocket> sleepSocket1, sleepSocket2;
    Core::RGameObject blanket1, blanket2;

    Ref<Engine::SceneObject> Blanket1() const { return blanket1.Target(); }
    Ref<Engine::SceneObject> Blanket2() const { return blanket2.Target(); }
    bool inBed1() const;
    bool inBed2() const;
    // which 0 is the first blanket, any other the second.
    void SetBlanket(bool show, int which);

protected:
    void WhenStarted() override;
    void WhenLoaded() override { HandleLoad(); }

private:
    MW_REFLECTED(MWCHotelBed);
    void HandleLoad();
    void HandleAdd1() { SetBlanket(true, 0); }
    void HandleRemove1() { SetBlanket(false, 0); }
    void HandleAdd2() { SetBlanket(true, 1); }
    void HandleRemove2() { SetBlanket(false, 1); }
};

class MWCBlanket : public MWInteractive {
public:
    Ref<Engine::Sprite> sprite0, sprite1; // carried, and laid out
    Ref<Engine::SpriteRenderer> inBedSprite;

    // Lays it out; any state but 0 adds its in-bed drawing.
    void SetState(int state);

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBlanket);
    Ref<MWDraggableObject> dho;
};

} // namespace Mirrowen::Locations
