// The cave's rock wall: a chalk held over it draws cave pictures of its colour where it is, one after another, with
// a scratching sound, sparks and a wobbling chalk, while the oldest picture of that colour fades away. Each colour
// has its own few prepared pictures; nothing is drawn point by point.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMuseumCaveDrawing : public MWBehaviour {
public:
    static constexpr const char* ChalkLabel = "museum_chalk";
    static constexpr float HalfWidth = 1.2f, HalfHeight = 0.7f; // where around the wall's middle it draws
    static constexpr float FadeOutSpeed = 0.8f;                 // alpha a second

    std::vector<Ref<Engine::SceneObject>> pools; // one a colour: the pictures below each are that colour's
    std::vector<Ref<Engine::AudioClip>> audioo;  // a drawing sound a colour

    bool Scratching() const { return audioControl.IsPlaying(); }
    Ref<Engine::AudioClip> ScratchingWith() const { return audioControl.Clip(); }
    Ref<Engine::SpriteRenderer> Drawing() const { return drawing; }

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    void ChalkHeld(Ref<MWDraggableObject> draggable, Vec2 position);
    void StartDrawing();
    void FadeOuts();

    OwnSound audioControl;
    std::vector<std::vector<Ref<Engine::SpriteRenderer>>> pool;
    Ref<MWHovering> hover;
    Ref<Engine::ParticleSystem> ps;
    Ref<Engine::SpriteRenderer> drawing; // fading in
    Ref<MWDraggableObject> chalk;        // over the wall in this frame
    Vec2 chalkPos;
    int chalkIndex = 0;
    int poolIndex = 0;
    std::vector<Ref<Engine::SpriteRenderer>> fading; // fading out, each once
};

} // namespace Mirrowen::Locations
