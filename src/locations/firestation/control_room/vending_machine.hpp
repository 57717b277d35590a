// The vending machine: a press on a product's button fills the ring round it over two seconds, then the product drops
// into the tray and its place behind the glass fills again. One drop at a time; what lies in the tray is shown at half
// size until a finger takes it out.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
}

namespace Mirrowen::Locations {

struct VendingObject {
    int id = 0;
    int col = 0;
    Ref<MWClickableObject> click;         // the button
    Ref<Core::MWConstantSpawner> spawner; // keeps the product's place filled
    Ref<Engine::SceneObject> ring;        // round the button; it fills as the product drops
};

class MWCFireStationVendingmachine : public MWBehaviour {
public:
    float speed = 0.5f; // ring fill a second
    Ref<Engine::Material> material;
    std::vector<VendingObject> buttons;
    Ref<MWSocket> socket; // the tray
    Ref<Engine::AudioClip> sound;

    bool IsDropping() const { return isanim; }
    // The ring's fill, 0 to 1: its material's cut-off and its picture's strength.
    static void SetMat(const Ref<Engine::SceneObject>& ring, float value);

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCFireStationVendingmachine);
    void HandleClick(Ref<MWBehaviour> sender);
    void HandleRemove(Ref<MWDraggableObject> draggable);
    void AddMat(const Ref<Engine::SceneObject>& ring) const;
    Routine YStartDrop(VendingObject record);

    Ref<Core::MWAudioController> aud;
    bool isanim = false;
    std::unordered_map<int, VendingObject> spawners;
    Ref<MWDraggableObject> dropping;
    Ref<Engine::SceneObject> droppingRing;
    RoutineSlot drop;
};

// A display of goods: which of them show, and their rings.
class MWCVendingObject : public MWBehaviour {
public:
    int id = 0, col = 0;
    std::vector<Ref<Engine::SpriteRenderer>> obj, rings;
    std::vector<Vec2> startPos;

    void Setup(const Ref<Engine::Material>& material, const std::vector<Vec2>& positions);
    void SetElements(int count);

private:
    MW_REFLECTED(MWCVendingObject);
};

} // namespace Mirrowen::Locations
