// The tools of the museum's dinosaur dig, and what they do to its bones (MWEDinoBones): a magnifying glass that shows
// the clean outline of a bone still lying where it was found, a brush that cleans a bone while held over it, a bucket
// and a washing rack that wash the bones put in them, and the skeleton that celebrates when its last bone is in
// place. Times are seconds of game time, angles degrees.
#pragma once

#include <unordered_map>
#include <vector>

#include "core/objects/mw_identifier.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/material.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEDinoBones;

// Held over a dirty bone, the brush sweeps to and fro and cleans it one look per animSpeed seconds until it is clean.
// Off the bone, or let go, it stops at once.
class MWEBrushForDinos : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> brushingSound;
    bool hasBeenCalled = false; // the brushing runs
    float animSpeed = 1;        // seconds per cleaning step
    Vec3 defaultRotation;       // its picture's rest angles, taken at start

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEBrushForDinos);
    void StopBrushing();
    void PlayParticles(bool play);
    Engine::Transform* Picture() const;
    Engine::Routine Cleaning(Ref<MWEDinoBones> bone);
    Engine::Routine Sweeping();
    Engine::Routine Turn(float seconds, float byZ);
};

// One thing that sits at its own size in the bucket: the object, by identifier, the scale it takes there, and the
// scale it had before it went in ((0, 0, 0) while it is not in).
struct ExceptionScaling {
    Vec3 scaling;
    Core::MWIdentifierHolder exceptionItem;
    Vec3 defaultScale;
};

// A bucket of water, on its socket: a bone put in is washed, one taken out stops where it is.
class MWEBucketForDinos : public MWBehaviour {
public:
    std::vector<ExceptionScaling> exceptions;
    Ref<MWSocket> bucket;

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWEBucketForDinos);
    void Received(Ref<Core::MWDraggableObject> item);
    void Removed(Ref<Core::MWDraggableObject> item);
    ExceptionScaling* ExceptionFor(const Core::MWDraggableObject& item);

    Ref<MWSocket> socket;
};

// Held over a bone that still lies where it was dug up, the glass shows the bone's clean outline there.
class MWEMagnifyingForBones : public Core::MWInteractive {
public:
    Ref<Engine::Material> mat; // of the outlines
    Ref<Engine::AudioClip> foundSound;
    bool hasFound = false;
    Core::RGameObject secondFloorRndObj, caveRndObj;

    // The outline of a bone, or none.
    Ref<Engine::SceneObject> OutlineOf(const MWEDinoBones& bone) const;

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEMagnifyingForBones);
    void MakeOutline(MWEDinoBones& bone);
    void HideAll();

    // The bone to its outline: made at start, never saved.
    std::unordered_map<Engine::ObjectId, Ref<Engine::SceneObject>> shaders;
};

// The lever of the washing rack: each tap lowers the rack into the water or lifts it out. Bones in the lowered rack
// are washed; lifted, they stop where they are, and go on from there when it is lowered again.
class MWEWashingBones : public Core::MWInteractive {
public:
    Ref<MWSocket> socket;                                 // the rack
    Ref<Engine::Transform> animationTr;                   // its sprite renderers all toggle on each tap
    Ref<Engine::Transform> firstPosition, secondPosition; // the rack in and out of the water
    bool inWater = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEWashingBones);
    void Received(Ref<Core::MWDraggableObject> item);
    void Removed(Ref<Core::MWDraggableObject> item);
    Ref<MWEDinoBones> BoneInRack() const;
};

// The skeleton: each time a bone fills its socket to the last place, sparkles and a sound celebrate.
class MWEDinoParticleEffectController : public MWBehaviour {
public:
    Core::RGameObject particleParent;
    Ref<MWSocket> dinoSocket;
    Ref<Engine::AudioClip> healSound;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEDinoParticleEffectController);
    void Received();
};

} // namespace Mirrowen::Extensions
