// A cup that a kettle fills with coffee (the coffee inside grows from nothing to full size), that hangs on its hook
// only when empty, and that breaks when dropped from high, then fades and is put away.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWECoffeeCup : public Core::MWInteractive {
public:
    static constexpr float GrowStep = 0.001f; // of the full size, per frame and per running fill

    Ref<Engine::Sprite> broken, brokenWithCoffee;
    Ref<Engine::Transform> growThis; // the coffee inside: scale 0 empty, 1 full
    bool isBroken = false;
    float breakingDistance = 3; // a fall longer than this breaks it
    float currentY = 0;         // world y at the last release
    Engine::Vec3 rotate;        // the picture's turn while it hangs
    Core::MWSocketTag hangedSocket;

    // One more fill runs, so the coffee grows the faster the longer a kettle pours.
    void StartGrowingCoffee();
    void StopGrowingCoffee();
    float Fill() const;
    int Pourers() const { return static_cast<int>(growing.size()); }

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnGroundDroped(Ref<MWBehaviour> sender, const Engine::Collision2D& collision) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWECoffeeCup);
    Ref<Engine::SpriteRenderer> Picture() const;
    Engine::Routine YGrow();
    Engine::Routine YFade();

    std::vector<Engine::RoutineHandle> growing;
    Engine::RoutineSlot fading;
};

} // namespace Mirrowen::Extensions
