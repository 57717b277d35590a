// A campfire with a spit. The burning fire plank carried from the museum lights it: the campfire takes the plank's
// fire over and sends the plank home empty. While the fire burns, a ham on the spit roasts in a moment and split
// wood thrown in flares up; a quarter of a minute later the fire has burnt down and goes back to the plank.
#pragma once

#include <vector>

#include "engine/physics/collider_2d.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFire;

class MWECookHam : public MWBehaviour {
public:
    static constexpr float burnTime = 15;   // seconds a taken-over fire burns
    static constexpr float roastTime = 1.5; // seconds a ham takes on the spit

    Ref<MWSocket> firePlace;
    Ref<MWSocket> hamPlace;
    Ref<Engine::SceneObject> plank; // carries the MWEMuseumMakeFire the fire goes back to
    Ref<MWEFire> fire;              // the fire burning here, once taken over

    bool Burning() const;
    void KillFire();

protected:
    void WhenStarted() override;
    void WhenSaving() override {
        if (HasStarted())
            BeforeSave();
    }

private:
    MW_REFLECTED(MWECookHam);
    void FirePlaceReiceve(Ref<MWDraggableObject> received);
    void HamPlaceReiceve(Ref<MWDraggableObject> ham);
    void HamPlaceRemoved();
    // The fire's flames drawn among the campfire's things, in front of the wood place.
    void ShowFlames();
    void Roast(Ref<MWDraggableObject> ham);
    Routine YRoast(Ref<MWDraggableObject> ham);
    // What the stones refuse goes home and waits there hidden before it grows back into view: until then none of its
    // boxes may take a thing or a finger. They come back on as it does, or at a save, which shows it whole.
    void SwitchOffWhileAway(const Ref<MWDraggableObject>& thing);
    void SwitchOnWhatIsBack(bool all);
    void BeforeSave() { SwitchOnWhatIsBack(true); }
    Routine YBackInView();

    struct Away {
        Ref<MWDraggableObject> thing;
        std::vector<Ref<Engine::BoxCollider2D>> boxes; // those that were on
    };
    std::vector<Away> away;
    TimedCall killing; // the fire going out, burnTime after it was lit
};

} // namespace Mirrowen::Extensions
