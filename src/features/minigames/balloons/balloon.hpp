// One balloon of the balloon game: it floats up, pops when tapped (or when a bomb beside it goes off), pushes its
// neighbours away and is judged by the counter; a bomb pops everything around it instead. Each balloon pops once.
#pragma once

#include "engine/math/vec.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
}
namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Features {

class BalloonCounter;

enum class BalloonType { RedHeart, PurpleHeart, YellowHeart, YellowBubble, GreenBuuble, Fox, Bear, Bomb };

class BalloonBehaviour : public MWBehaviour {
public:
    static constexpr float BombRadius = 3.5f;
    static constexpr float PushRadius = 1.5f;

    float knockbackForce = 2;
    Ref<MWClickableObject> clickable;
    Ref<Extensions::MWEObjectAnimation> animation;
    Ref<Engine::ParticleSystem> rightAnsware, wrongAnsware;
    Ref<Engine::Collider2D> collider, triger;
    Engine::LayerMask _layerMask = Engine::LayerMask::Everything();
    Ref<Engine::SceneObject> balloon; // the picture, hidden once judged
    BalloonType balloonType = BalloonType::RedHeart;
    bool onClickBalloon = false; // the child tapped this one, rather than a bomb popping it
    Ref<Engine::AudioClip> popSound;

    // Pops it as a tap would, without counting it as tapped.
    void PopTheBalloon() { DestroyBalloon(); }
    // The pop: at most once in a balloon's life.
    void DestroyBalloon();
    // Shows the right or the wrong burst and goes a second later.
    void DestroyAnimation(bool wrong);
    bool Popped() const { return popped_; }
    // The sign that judges this balloon: the one of the sky that sent it, else the first one started.
    void JudgedBy(Ref<BalloonCounter> sign) { counter_ = sign; }
    BalloonCounter* Judge() const;

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(BalloonBehaviour);
    void Tapped(Vec2 position);
    Routine GoOff();
    Routine Vanish(bool wrong);
    void Blast();
    void PushNeighbours();
    float PopLength() const;
    RoutineSlot popping, vanishing;
    Ref<BalloonCounter> counter_;
    bool popped_ = false;
};

} // namespace Mirrowen::Features
