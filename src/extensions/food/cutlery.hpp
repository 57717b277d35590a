// Cutlery: spoons, forks, knives and slicers. Held a moment over a pot, a bowl, a plate or a food, it takes a
// portion (a small picture on it, or a whole food object for some foods); held at a mouth, the portion is eaten with
// crumbs and a bite sound. It lays a carried food onto an empty plate and drops its portion into the trash.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

class MWEBowl;

class MWESilverware : public Core::MWInteractive {
public:
    using CulteryType = Extensions::CulteryType;

    CulteryType type = CulteryType::SPOON;
    Ref<Engine::SpriteRenderer> foodSprite; // the portion's picture on the cutlery
    float consumeDelay = 0.5f;              // seconds at a mouth before the portion is eaten
    float dipDelay = 0.5f;                  // seconds over a socket before it takes or puts anything
    Ref<MWDraggableObject> mwo;
    Ref<MWSocket> socket;
    Ref<MWEBowl> bowl;
    Ref<Engine::SceneObject> foodObj; // a whole food carried in place of a picture

    bool isEmpty() const;
    bool IsSpoon() const;
    Ref<Engine::AudioClip> eatingSound() const { return _eatingSound; }
    void SetEatingSound(Ref<Engine::AudioClip> clip) { _eatingSound = clip; }

protected:
    void WhenCreated() override;
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverHoverHold(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;

private:
    MW_REFLECTED(MWESilverware);
    void CheckEatingSound();
    void Show(Ref<Engine::Sprite> picture, Engine::Color colour, bool soupScale);
    void ClearPicture();
    void DropIntoTrash(MWSocket& trash);
    void DestroyEvent();

    Ref<Engine::AudioClip> _eatingSound;
};

} // namespace Mirrowen::Extensions
