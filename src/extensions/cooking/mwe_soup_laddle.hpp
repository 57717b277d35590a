// A pot of soup and its ladle. A tap on the full pot hands the finger a ladle of soup; the ladle pours it into a
// bowl, lays it on a plate, or is eaten from at a mouth, and goes away when let go. A ladle held in the pot fills
// again. Each portion leaves the pot's soup at 95 % of its size; below 0.6 the pot is empty.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_behaviour.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Core::MWDraggableObject;
using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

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
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWESoupLaddleSpawner);
    void Clickable_OnPointerDown(Ref<MWBehaviour> sender, Vec2 position);
    bool Shows() const;
    Engine::SceneObject* CopySoup(Engine::Transform& under);

    Ref<Engine::SceneObject> _soupInstance;
    Ref<MWESoupLaddle> _laddleInstance;
};

class MWESoupLaddle : public MWBehaviour {
public:
    static constexpr float EatDelay = 1.5f;    // seconds at a mouth before the soup is eaten
    static constexpr float RefillDelay = 0.5f; // seconds in the pot before the ladle fills again

    Ref<MWDraggableObject> draggable;
    bool isEmpty = false;
    bool overMouth = false;

    Ref<Engine::SceneObject> soupSprite() const { return _soupSprite; }
    void SetSoupSprite(Ref<Engine::SceneObject> s) { _soupSprite = s; }
    Ref<Engine::AudioClip> eatingSound() const { return _eatingSound; }
    void CheckSoup();
    void EatSoup();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWESoupLaddle);
    void HandleUp(Ref<MWBehaviour> sender, Vec2 position);
    void HandleHoverEnter(Ref<MWBehaviour> sender, Ref<Core::MWHovering> hover);
    void HandleHoverExit(Ref<MWBehaviour> sender, Ref<Core::MWHovering> hover);
    void HandleSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket);
    void HandleSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket);
    Engine::Color SoupColor() const;

    Ref<Engine::SceneObject> _soupSprite;
    Ref<Engine::AudioClip> _eatingSound;
    Ref<Core::MWHovering> hovering;
    Ref<MWSocket> curSocket;
};

} // namespace Mirrowen::Extensions
