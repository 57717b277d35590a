// The bush seedling beside the yard's bush hole. Once the hole is dug, a tap plants it there: it grows through the
// bush's pictures as it is watered, and once grown, scissors held over it trim it into one of its shapes. Seed bags
// pass over the bush's hole. When the hole loses its plant, the seedling is back to be planted again.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWESeedHole;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCGrandparentsBushSeedling : public MWBehaviour {
public:
    Ref<Extensions::MWESeedHole> seedHole;
    Ref<MWSocket> scissorHoverSocket; // its collider is on only while the bush can be trimmed
    Ref<Engine::AudioClip> plantingSound;
    std::vector<Ref<Engine::Sprite>> growSprites; // first to last
    std::vector<Ref<Engine::Sprite>> cutSprites;
    bool wasTrimmed = false;
    Engine::Event<> OnTrimmed;

    bool WasTrimmed() const { return wasTrimmed; }
    // True trims the bush; the scissors' place sets it.
    void SetWasTrimmed(bool value);
    void Plant();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCGrandparentsBushSeedling);
    void Trim();
    void ShowSeedling(bool shown);
    void Trimmable(bool on);
    bool CanPlant() const;
    bool IgnoresSeedBags(Ref<MWDraggableObject> draggable, Vec2 position);
    Routine SuppressingPreview();
    Routine WatchingRemoval();
    Routine WatchingGrowth();

    Ref<Engine::SpriteRenderer> spriteRenderer; // the seedling's look
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    Ref<MWClickableObject> clickable;
    Ref<MWSocket> seedHoleSocket;
};

// The scissors' place on the grown bush: scissors held over it trim the bush.
class MWCGrandparentsBushTrimPlace : public MWBehaviour {
public:
    Ref<MWCGrandparentsBushSeedling> bush;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGrandparentsBushTrimPlace);
    void Snip(Ref<MWDraggableObject> draggable, Vec2 position);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
