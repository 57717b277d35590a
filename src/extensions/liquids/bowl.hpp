// A bowl for soup or milk and for solid pieces (cereal, berries) scattered inside it. Bottles pour into it, cutlery
// takes pieces out, and at a mouth it is drunk from and a piece is eaten. Pieces are small sprites under
// spriteContainer, placed at random within an ellipse in its local space (world units).
#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/food/food.hpp"
#include "extensions/liquids/liquid_container.hpp"

namespace Mirrowen::Extensions {

class MWEBowl : public MWELiquidItem {
public:
    bool showRadius = true; // an aid for whoever lays the bowl out; no effect on play
    float xradius = 1, yradius = 1, offsetx = 0, offsety = 0;
    int cerealCapacity = 5;
    std::vector<CulteryType> canTakeWith;
    std::vector<Ref<Engine::SpriteRenderer>> sprites; // the pieces, in the order added
    Ref<Engine::SceneObject> spriteContainer;
    Ref<Engine::AudioClip> eatingSound;

    int Count() const { return static_cast<int>(sprites.size()); }
    float FoodLevel() const { return cerealCapacity > 0 ? static_cast<float>(Count()) / cerealCapacity : 0; }
    bool IsFull() const { return Count() >= cerealCapacity; }

    void AddItem(Ref<Engine::Sprite> sp);
    // A piece showing the whole of the material's main texture.
    void AddItem(Ref<Engine::Material> mat);
    // Takes pieces for cutlery: the share num of the capacity (at least one), and as much of the liquid. Returns
    // the first piece taken, already on its way out at the end of the frame, or none.
    Ref<Engine::SpriteRenderer> GetItem(float num);
    void RemoveRandom();
    void RemoveAll();
    bool CheckType(CulteryType type) const;

    void Drink() override;
    bool Pour(float speed) override;
    bool Fill(float speed, Color target) override;

protected:
    void WhenCreated() override {}
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEBowl);
    void HoverHold(Ref<MWHovering> hover);
    void BowlReturn();
    Ref<Engine::SpriteRenderer> TakeRandom();
};

} // namespace Mirrowen::Extensions
