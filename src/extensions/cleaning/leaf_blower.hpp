// A leaf blower: held, it hums and blows, facing the middle of the view; aimed at a leaf pile (a region whose name
// has "leafpile" in it, whose children are its stages, smallest first, one shown) it blows the pile away a stage
// every blowAwayLeafpile seconds, and once it has left the pile, the pile grows back a stage every
// regenerateLeafpile seconds. Letting go does not stop a pile that is being blown.
#pragma once

#include "extensions/behaviour.hpp"

#include <map>

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWELeafBlower : public MWInteractive {
public:
    Ref<Engine::SceneObject> targetPoint;
    float castRadius = 0;
    Ref<Engine::SceneObject> working; // shown only while it is held
    Ref<Engine::AudioClip> audioClip;
    Ref<MWEInstantiateParticleSystem> airPart, leafPart;
    float blowAwayLeafpile = 1;
    float regenerateLeafpile = 3;

    bool Mirrored() const { return mirrored; }
    Ref<Engine::Transform> Blowing() const { return leafpile; }
    // The shown stage of a pile: the last active child, -1 when none is.
    static int Stage(const Engine::Transform& pile);

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;
    void OnPointerHold(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(MWELeafBlower);
    void ApplyInHand(bool inHand);
    void ApplyOver(Ref<Engine::Transform> pile);
    void Face();
    static void Show(Engine::Transform& pile, int stage);
    Routine IE_HoldingOver(Ref<Engine::Transform> pile);
    Routine RegeneratePile(Ref<Engine::Transform> pile);

    std::map<Engine::ObjectId, Engine::RoutineHandle> regenList;
    Ref<MWAudioController> audioController;
    Ref<Engine::Transform> leafpile;
    Engine::RoutineHandle blowing;
    bool mirrored = false;
};

} // namespace Mirrowen::Extensions
