// What keeps the park's rides and booths as the player left them across a save and a load. A thing that plays under
// a moving part is saved under a part that stands still and goes back after the load (MWCBrisko1StaticSavePlace for
// any transform, MWCBrisko1StaticSocket for a socket with what it holds); a prop that turns in play is saved in its
// own rotation (MWCBrisko1ResetTransform); a thing is switched on or off after every load
// (MWCBrisko1SetActiveAfterLoad).
#pragma once

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1StaticSavePlace : public MWBehaviour {
public:
    Core::RComponent target; // a transform; none: this one
    Core::RComponent staticParent;
    Vec3 staticLocalPosition;
    bool setStaticPosition = false;
    Core::RComponent saveParent;
    Vec3 saveLocalPosition;
    bool setSavePosition = false;

    Engine::Transform& Target() const;

protected:
    void WhenStarted() override;
    void WhenSaving() override { Place(saveParent, saveLocalPosition, setSavePosition); }
    void WhenLoaded() override { Place(staticParent, staticLocalPosition, setStaticPosition); }

private:
    void Place(const Core::RComponent& parent, Vec3 localPosition, bool setPosition);
};

class MWCBrisko1StaticSocket : public MWBehaviour {
public:
    Core::RGameObject inGameParent, onSaveParent;

protected:
    void WhenStarted() override { Working(); }
    void WhenSaving() override;
    void WhenLoaded() override;

private:
    bool Working();
    Routine BackInPlay();
    bool judged = false, working = false; // both parents were there at start
};

class MWCBrisko1SetActiveAfterLoad : public MWBehaviour {
public:
    bool value = true;

protected:
    void WhenLoaded() override { SetActive(value); }
};

class MWCBrisko1ResetTransform : public MWBehaviour {
public:
    Vec3 rotation; // the local angles at start, degrees

protected:
    void WhenStarted() override { rotation = GetTransform().LocalEulerAngles(); }
    void WhenSaving() override { GetTransform().SetLocalEulerAngles(rotation); }
};

} // namespace Mirrowen::Locations
