// A pot of soup. A tap on the full pot hands the finger a ladle of soup. Each portion leaves the pot's soup at 95 %
// of its size; below 0.6 the pot is empty.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWESoupLaddle;

class MWESoupLaddleSpawner : public MWBehaviour {
public:
    static constexpr float yOffset = 0.075f;     // the soup sits this far below the ladle's middle
    static constexpr float laddleRotation = 285; // degrees about z of a ladle handed out

    Ref<Engine::SceneObject> soupSprite; // the soup in the pot; its first two children are what shows of it
    Ref<Engine::SceneObject> laddlePrefab;
    int soupSpriteScale = 20; // portions over which the soup shrinks
    Ref<Core::MWClickableObject> clickableObject;
    Engine::Vec3 _scaleWhenPicked{0.12f, 0.5f, 0}; // the soup's scale on a ladle

    bool isEmpty() const;
    Ref<Engine::Sprite> GetSoupSprite() const;
    Engine::Color GetSoupColor() const;
    // One portion less.
    void ScaleSoup();
    void PutSoupOnLaddle(MWESoupLaddle& laddle);
    Engine::Vec2 soupScale() const { return {_scaleWhenPicked.x, _scaleWhenPicked.y}; }
    Ref<Engine::SceneObject> soupInstance() const { return _soupInstance; }
    Ref<MWESoupLaddle> laddleInstance() const { return _laddleInstance; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWESoupLaddleSpawner);
    void Clickable_OnPointerDown(Vec2 position);
    bool Shows() const;
    Engine::SceneObject* CopySoup(Engine::Transform& under);

    Ref<Engine::SceneObject> _soupInstance;
    Ref<MWESoupLaddle> _laddleInstance;
};

} // namespace Mirrowen::Extensions
