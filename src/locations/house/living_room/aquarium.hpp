// The fish of the living room. The decorative tank (MWCHomeAquarium) shows a random number of its painted fish,
// each swimming from wall to wall at its own speed; a tap on the tank makes them dart and then slow down bit by bit.
// A real fish (MWCHomeFish) is a thing a finger can lift: it swims to and fro inside its tank's water, and goes
// straight back into its tank when it is let go anywhere but in a socket. Speeds are amounts per frame.
#pragma once

#include <vector>

#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWESpriteAnimation;
}
namespace Mirrowen::Features {
class MWGiftItem;
}

namespace Mirrowen::Locations {

class MWCHomeAquarium : public Core::MWInteractive {
public:
    Ref<Engine::SpriteRenderer> aquarium; // the tank; its bounds are the swimming area
    std::vector<Ref<Engine::SpriteRenderer>> fishes;
    Vec2 activeFishCount{0, 0}; // range of the number of fish shown
    float speedMin = 0.001f;    // share of a crossing per frame
    float speedMax = 0.01f;
    bool boostEnabled = false;
    float boostMin = 0.01f;
    float boostMax = 0.02f;
    float boostDuration = 1; // seconds

    bool Boosting() const { return boost; }
    float BoostPower() const { return boostPower; }
    void StopBoost();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCHomeAquarium);
    Engine::Routine YStart();
    Engine::Routine Launch(Ref<Engine::SpriteRenderer> fish, int direction, float speed, int duration);

    std::vector<Ref<Engine::SpriteRenderer>> randomizeFishes;
    bool boost = false;
    float boostPower = 0;
};

class MWCHomeFish : public Core::MWInteractive {
public:
    Vec2 speedIntervall{0.01f, 0.02f}; // world units per frame
    Ref<MWSocket> aquariumSocket;

    bool SwimmingRight() const { return _right; }
    float Speed() const { return speed; }
    // The fish is a hidden gift and was found: chosen by the player (the camera goes to the tank and sparkles
    // burst on the fish), or revealed again at a load (the fish is put back in the water at a random place).
    void GiftUnlocked(Ref<Features::MWGiftItem> item, bool userInitiated);

protected:
    void WhenCreated() override;
    void EachFrame() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnTapped(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWCHomeFish);
    void BackIntoTank();
    bool InWater(Vec2 p) const;
    Engine::Routine PlayPS(Ref<Engine::SceneObject> particles);

    Ref<Engine::BoxCollider2D> aquarium; // the water
    float speed = 0;
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<MWDraggableObject> draggable;
    Vec2 halfSize{};
    Ref<Extensions::MWESpriteAnimation> spriteAnimation;
    Ref<Features::MWGiftItem> giftItem;
    bool _right = false;
};

} // namespace Mirrowen::Locations
