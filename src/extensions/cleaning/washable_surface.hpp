// A washable surface: an area of an object, drawn as an outline, that a washing tool scrubs. Rubbed long enough, the
// area shows that it is clean; its foam then rests a while before the surface can be washed again. The doll's and
// the pet's surfaces derive from it, as do the washable vehicles of the locations, each with its own three steps.
// Outlines are in world units, relative to the object's world position.
#pragma once

#include <span>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/transform.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Extensions {

class MWEPolygon : public Engine::Behaviour {
public:
    float cleanTime = 3; // the scrubbing budget; a scrubbing frame uses twice its time, so 3 is 1.5 s of rubbing
    std::vector<Vec2> polyDefault;                  // the outline; a posed owner's standing outline
    Ref<MWEInstantiateParticleSystem> washParticle; // the foam that follows the tool
    Ref<MWEInstantiateParticleSystem> cleanParticle;

    // The foam goes off for a rest and comes back 3.5 s later with the budget full.
    virtual void StopWashParticle() = 0;
    // One scrubbing frame at a world point; true when the point was scrubbed.
    virtual bool MoveWashParticle(Vec2 point) = 0;
    // The area is clean: the effect plays and the foam rests. Showers call it too.
    virtual void ShowCleanParticle() = 0;

    // The budget left.
    float CleanTimeLeft() const { return _cleanTime; }
    // The clean effect was shown and the surface waits for its foam to come back.
    bool IsShowingClean() const { return isShowParticle; }

    // The even-odd crossing test of a point (relative to the outline's origin); an empty outline holds nothing.
    static bool Contains(std::span<const Vec2> outline, Vec2 point);
    // Whether a world point lies inside polyDefault, taken from the object's world position (its scale and
    // rotation do not count).
    bool InOutline(Vec2 point) const {
        const Vec3 at = GetTransform().Position();
        return Contains(polyDefault, point - Vec2{at.x, at.y});
    }

protected:
    MW_REFLECTED(MWEPolygon);
    // Steps shared by the surfaces that rest their foam: switching it, the rest, and the slow re-arm that fills the
    // budget again for a surface left clean.
    void SwitchFoam(bool on);
    bool FoamSwitchedOff() const;
    void RestFoam();
    void StartCheck();
    void EndCycles();
    // The outline for the owner's pose, tested at a world point: standing takes polyDefault, sitting the sitting
    // outline; no owner, sleeping or no pose holds nothing.
    template <class Owner>
    bool InPose(const Owner* owner, const std::vector<Vec2>& sitting, Vec2 point) const {
        if (!owner)
            return false;
        const CharState pose = owner->charState();
        if (pose != CharState::Standing && pose != CharState::Sitting)
            return false;
        const Vec3 at = GetTransform().Position();
        return Contains(pose == CharState::Standing ? polyDefault : sitting, point - Vec2{at.x, at.y});
    }
    // The clean effect of the owner's pose: cleanParticle standing, the sitting one sitting, none otherwise.
    void PlayClean(bool present, CharState pose, const Ref<MWEInstantiateParticleSystem>& sitting);

    float _cleanTime = 3;
    bool checkParticle = false;
    bool isShowParticle = false;

private:
    Routine YResetWashParticle();
    Routine YCheckParticle();
    Engine::RoutineHandle checkRoutine;
};

// A shower's rinse: the washable surface below the object shows its clean sparkle, unless the sparkle plays already.
void SparkleClean(const Engine::SceneObject& washed);

// Stands for the surface that lies among its children, so that a tool touching a larger object finds it.
class MWEPolygonParent : public Engine::Behaviour {
public:
    Ref<MWEPolygon> Poly();

private:
    MW_REFLECTED(MWEPolygonParent);
    Ref<MWEPolygon> _poly;
};

} // namespace Mirrowen::Extensions
