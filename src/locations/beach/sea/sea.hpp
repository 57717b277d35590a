// The sea of the beach: a water surface on which whatever a child drops lands with a splash, dips in and bobs back
// up with a small wave around it. Dolls float half under (grown-ups a little deeper, less so in a swim ring), things a
// quarter under; a fish dives and is gone, sometimes leaving a heart to collect; a surfboard with a rider glides
// along the water at its resting height while the finger holds it, throwing up waves. What floats is a child of the
// sea, so anything can tell that it floats by looking for an MWCWater above it. A press lifts a thing out again.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_game_object.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class EdgeCollider2D;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
class MWEDataHolder;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCWater : public MWBehaviour {
public:
    static constexpr float RightMargin = 1.5f; // kept between a landed thing and the surface's right end
    static constexpr float NoLastX = -10000;   // a ridden board's last x before its first move

    Ref<Engine::AudioClip> splashSound;
    Ref<Engine::AudioClip> surfboardMovingSound;
    Ref<Engine::SceneObject> wave; // drawn around each floating thing
    Core::RGameObject waterEffectsContainer;
    Ref<Engine::SceneObject> water_splash; // a one-shot splash: its MWEObjectAnimation plays once
    float leftLimit = 0, rightLimit = 0;   // kept by a ridden board inside the surface's two ends
    float width = 0, height = 0;           // of the water picture
    Ref<Engine::SceneObject> heartPrefab;

    std::vector<Ref<Engine::SceneObject>> waves;
    Ref<Engine::SceneObject> surfboardStaticAnimation, surfboardDynamicAnimation;
    Ref<Core::MWAudioController> surfboardAC, splashAC;
    Ref<Engine::EdgeCollider2D> coll;
    Ref<Core::MWPlacementCollider> placementCollider;
    Ref<Engine::SpriteRenderer> waterSpriteRenderer;
    Ref<Engine::SceneObject> heart;

    std::vector<Ref<MWDraggableObject>> GetDraggablesFromWater() const;
    float WaterLine() const { return WorldPositionY(); }

    void HandleCollision(Ref<MWBehaviour> sender, const Engine::Collision2D& collision);
    void GoingDown(Ref<MWDraggableObject> draggable);
    void GoingDownTween(Ref<MWDraggableObject> draggable, float yOffset);
    void GoingUp(Ref<MWDraggableObject> draggable);
    void GoingUpTween(Ref<MWDraggableObject> draggable, float yOffset);
    void DestroyFish(Ref<MWDraggableObject> draggable);
    void InstantiateHeart(Ref<MWDraggableObject> draggable);
    void EnableHeart(Ref<Engine::SceneObject> heart);
    void AddWaterEffect(Ref<MWDraggableObject> draggable);
    bool HasWave(const MWDraggableObject& draggable) const;
    bool HasObject(const MWDraggableObject& draggable) const;
    void RemoveWaterEffect(Ref<MWBehaviour> sender, Vec2 position);
    void RemoveWaterEffect2(Ref<MWDraggableObject> draggable);
    void Remove_splash(Ref<MWBehaviour> sender);
    static bool IsBoard(const MWDraggableObject& draggable);
    void HandleHold(Ref<MWBehaviour> sender, Vec2 pos);
    void HandleUp(Ref<MWBehaviour> sender, Vec2 pos);
    void SetSurfboardWaves(bool staticWave, bool dynamicWave, bool reverse);
    void HandleOnBeforeSave();
    void HandleOnAfterLoad();

    // The wave drawn around a thing, or none.
    Ref<Engine::SceneObject> WaveOf(const MWDraggableObject& draggable) const;
    static std::string WaveName(const MWDraggableObject& draggable);
    // How far under the line a doll's rest sinks beyond half her body: grown-ups deeper, less in a swim ring.
    static float RestOffset(const MWDraggableObject& draggable);

protected:
    void WhenStarted() override;
    void WhenSaving() override { HandleOnBeforeSave(); }
    void WhenLoaded() override { HandleOnAfterLoad(); }

private:
    MW_REFLECTED(MWCWater);
    void TakeParts();
    void RemoveWave(const MWDraggableObject& draggable);
    void Register(MWDraggableObject& board);
    void Unregister(MWDraggableObject& board);
    static Ref<Extensions::MWEDataHolder> BoardData(const MWDraggableObject& draggable);
};

// Decides at each release whether the released thing may land on the water: let go low, just in front of the water
// line, it falls past the surface onto what lies below; let go higher, it lands on the sea.
class MWCWaterHelper : public MWBehaviour {
public:
    static constexpr float LandingHeight = 0.5f; // above the water line, at the least, to land on it

    std::vector<Ref<MWCWater>> waterColliders;
    std::vector<Ref<MWDraggableObject>> draggedObjects;
    std::vector<Ref<Engine::Component>> touchedItems;

    void GetCurrentDraggables(const std::vector<Ref<Engine::Component>>& touchedItems);
    void CheckStuff(Ref<MWBehaviour> sender, Vec2 position);
    void IgnoreCollider(MWDraggableObject& draggable);

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(MWCWaterHelper);
};

} // namespace Mirrowen::Locations
