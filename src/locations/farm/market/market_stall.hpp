// The market stall: whatever a child puts on its counter is sold. The board counts the things sold so far, a sparkle
// and a till sound go off, and the lid comes down to take the thing away; the counter takes the next one once the
// lid is down.
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseMarket : public MWBehaviour {
public:
    static constexpr float LidTime = 2, LidDownY = -1.5f, LidUpY = -0.873f;
    static constexpr int BoardDigits = 4;

    std::vector<Ref<Engine::Sprite>> numbers;              // the digits 0 to 9
    std::vector<Ref<Engine::SpriteRenderer>> boardNumbers; // the ones first, then tens, hundreds, thousands
    Ref<Engine::SceneObject> lid;
    Ref<Engine::AudioClip> sellSound;
    Ref<Extensions::MWEInstantiateParticleSystem> partInst;
    int balance = 0; // things sold

    bool IsSelling() const { return selling.Holding(); }
    void UpdateBalance();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void Sell(Ref<MWDraggableObject> item);
    void MoveBack(Ref<MWDraggableObject> item);

    Ref<MWSocket> socket;
    Ref<MWDraggableObject> onSale;
    Held selling, sold;
};

} // namespace Mirrowen::Locations
