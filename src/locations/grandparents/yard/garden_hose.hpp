// The yard's garden hose: a chain of links that hangs from a nozzle by the tap and is drawn as a row of short lines.
// A tap on the tap turns the water on and off. Dragged, the nozzle swings the hose after it, and while the water runs
// its spray grows the plants of the seed holes it reaches and washes the pets; let go, it springs back to its rest,
// the hose swinging on for four seconds before it lies still between the tap and the rest again.
#pragma once

#include <vector>

#include "engine/math/vec.hpp"
#include "engine/physics/layers.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class LineRenderer;
class Rigidbody2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCGrandparentNewHose : public MWBehaviour {
public:
    Ref<MWClickableObject> hoseSwitch; // the tap; its x is the resting hose's left limit
    Ref<MWClickableObject> hoseDrag;   // the nozzle
    Ref<Engine::Transform> lineParent;
    Ref<Engine::Transform> minPosition, maxPosition;
    Ref<Engine::AudioClip> waterLoop, grabHoseSound;
    float loopVolume = 1;
    int segments = 10;
    int hoseDefaultSorting = 0, hoseDragSorting = 0;
    float distanceBetweenJoints = 0.3f;
    Ref<Engine::Transform> hoseDefaultPos; // its x is the resting hose's right limit
    Engine::LayerMask castMask{~0u};
    Ref<Engine::Transform> castTarget;
    float castRadius = 0.6f;
    Ref<Extensions::MWEInstantiateParticleSystem> waterParticle;
    float minYOffset = 0;
    bool isOn = false;
    float ropeWidth = 0.5f;
    Engine::Color ropeColor = Engine::Color::White();
    float Mass = 1, LinearDrag = 1, AngDrag = 0.02f, GravityScale = 1;
    Ref<Engine::Rigidbody2D> lineEndBody, lineStartBody;

    // How many steps the water grows a plant at each check.
    static constexpr int GrowSteps = 10;

    bool Moving() const { return canMove; }
    const std::vector<Ref<Engine::LineRenderer>>& Lines() const { return _lineRenderers; }
    void StopMove();
    void CheckPlants();

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(MWCGrandparentNewHose);
    void Build();
    void SwitchWater();
    void Grabbed();
    void Dragged(Vec2 at);
    void LetGo();
    void CancelCalls();
    void SetSorting(int order);
    void Bodies(bool dynamic);
    void Draw();

    bool canMove = false;
    Ref<MWAudioController> soundController, soundControllerLoop;
    std::vector<Ref<Engine::SceneObject>> _lineConnections;
    std::vector<Ref<Engine::LineRenderer>> _lineRenderers;
    TimedCall stopMove, checkPlants;
};

} // namespace Mirrowen::Locations
