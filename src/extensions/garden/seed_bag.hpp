// A bag of seed for garden holes. Pressed, it shows in every open, empty hole of its kind a preview of what it
// grows; held over such a hole (the bag pours from its left side) it tilts, pours a stream of seed and the hole is
// planted; it can go on over several holes in one carry. Let go, it stands up again and the previews go. The bag's
// own pictures of the grown plant also lay out the flowers in every hole it sows. Times are seconds of game time.
#pragma once

#include <vector>

#include "core/tags/mw_socket_tag.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWESeedHole;

class MWESeedBag : public MWBehaviour {
public:
    Ref<Engine::Sprite> flowerSprite;
    std::vector<Ref<Engine::Sprite>> growSprites; // the last is the grown look
    Ref<Engine::SpriteRenderer> plantSetup;
    // Their local positions, rotations and flips lay out a hole's flowers, slot by slot.
    std::vector<Ref<Engine::SpriteRenderer>> flowersSetup;
    // The model of what grows: a food item or a flower.
    Ref<MWDraggableObject> exampleDraggable;
    Core::MWSocketTag seedBagSocketTag; // the holes it shows previews in
    Ref<Engine::AudioClip> seedingSound;
    Ref<MWEInstantiateParticleSystem> seedParticle;
    Ref<MWDraggableObject> _draggable;
    std::vector<Ref<MWESeedHole>> allSeedHoles; // found by the last ShowPreview

    // They also work while the bag's object is inactive (a machine may hold it).
    void ShowPreview();
    void HidePreview();
    Ref<MWESeedHole> Target() const { return _seedHole; }
    bool IsPouring() const { return _pourRoutine.IsRunning(); }
    // Open, dug and without a plant.
    static bool IsValid(const Ref<MWESeedHole>& hole);

protected:
    void WhenCreated() override;
    void WhenSaving() override { Stop(); }
    void WhenDisabled() override;

private:
    MW_REFLECTED(MWESeedBag);
    void OnPressed();
    void OnHeld();
    void OnReleased();
    void ShowPreviewIn(MWESeedHole& hole) const;
    Ref<MWESeedHole> ClosestHole() const;
    // Also before every room save: a bag is saved upright and not pouring.
    void Stop();
    float SpriteRotation() const;
    void SetSpriteRotation(float degrees);
    void StartSeedStream();
    void StopSeedStream();
    Routine Pour();

    bool previewsFound = false;
    Ref<MWESeedHole> _seedHole;
    RoutineSlot _pourRoutine;
};

} // namespace Mirrowen::Extensions
