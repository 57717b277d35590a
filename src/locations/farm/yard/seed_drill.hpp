// The seed drill: a seed packet put into its slot shrinks into it, and the drill sows the packet's plant into each
// dug seed bed of the packet's kind it is carried over, a seed a bed, until the packet is used up. Pressed, it shows
// in every dug, empty bed of its kind what it would grow there.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWESeeds;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCSeeder : public MWInteractive {
public:
    static constexpr float ShrinkRate = 0.14f; // of the way to nothing, a second

    Core::MWSocketTag container; // the beds it sows into
    Ref<Extensions::MWEInstantiateParticleSystem> seedParticle;
    int numberOfSeeds = 1;

    bool IsPlanting() const { return _isPlanting; }
    void SetIsPlanting(bool planting) { _isPlanting = planting; }
    Ref<Extensions::MWESeeds> Packet() const { return seedBox; }
    void PreviewPlants(bool show);
    void AddPlant(Ref<MWSocket> socket);

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    // Carried about, the drill previews while pressed and sows each bed it comes over.
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

    Ref<Extensions::MWESeeds> seedBox;

private:
    MW_REFLECTED(MWCSeeder);
    bool Refuses(Ref<MWDraggableObject> draggable, Vec2);
    void BeforeReceived(Ref<MWDraggableObject> draggable);
    void Received(Ref<MWDraggableObject> draggable);
    void BeforeDiscard();
    void DestroySeedbox();
    Routine Shrink(Ref<MWDraggableObject> packet);

    Ref<MWSocket> _socket;
    bool _isPlanting = false;
    RoutineSlot shrinking;
};

} // namespace Mirrowen::Locations
