// The playground's balloons: those the fence's bunch hands out lie on their side, the red one swells and bursts into a
// puff of its own colour when it is tapped and comes back in another colour, and the monkey balloon sways gently to
// and fro for ever. None of them keeps anything.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
}

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCBakeryBallonsRotationRespawn : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryBallonsRotationRespawn);
    void LayDown(Ref<MWDraggableObject> balloon);

    Ref<Core::MWConstantSpawner> spawner;
};

class MWCBakeryBalloonsChangeColor : public MWBehaviour {
public:
    static constexpr float SwellTime = 1;
    static constexpr float SwellScale = 1.5f;

    std::vector<Color> colorPool;
    bool randomColors = true;
    Ref<Engine::AudioClip> sound;

    Color Shown() const { return _newColor; }
    void SwoopComplete();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryBalloonsChangeColor);
    void Tapped();
    void SetColor();

    Ref<MWClickableObject> _clickable;
    Ref<Extensions::MWEInstantiateParticleSystem> _psInstance;
    Ref<Engine::SpriteRenderer> _mainRenderer;
    Color _newColor{1, 1, 1, 1};
    int _colorNum = 0;
    Ref<MWAudioController> _audio;
};

class MWCBakeryMoveMonkeyBalloon : public MWBehaviour {
public:
    static constexpr float FirstTurn = 0.0416f; // of a full turn, to one side
    static constexpr float FirstTime = 1.5f;
    static constexpr float SwayTurn = -0.0832f; // to the other side and back, for ever
    static constexpr float SwayTime = 3;

    void Repeat();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryMoveMonkeyBalloon);
    void Tapped();

    Required<MWClickableObject> _clickable{this};
};

} // namespace Mirrowen::Locations
