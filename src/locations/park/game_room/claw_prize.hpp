// A prize inside the claw machine: a body that falls and tumbles, showing one of the machine's pictures. A prize that
// was won goes out of sight and comes back, with a new picture, whenever one of the chute's toys goes back into the
// chute's spawner, and at every load.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Collider2D;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBrisko1ClawMachine;

class MWCBrisko1ClawMachineItem : public MWBehaviour {
public:
    static constexpr float COLLIDER_OFF_TIME = 0.2f;

    // Shared by every prize for the life of the process.
    static inline Ref<MWCBrisko1ClawMachine> clawMachine;
    static inline std::vector<Ref<MWCBrisko1ClawMachineItem>> items; // in creation order
    static inline bool isListeningSpawner = false;

    Vec2 defaultPosition{509, 5.5f};
    bool startPositionAsDefault = true;

    Ref<Engine::SpriteRenderer> GetSpriteRenderer() const { return spriteRenderer; }
    Ref<Engine::Rigidbody2D> GetRigidbody2D() const { return body; }
    Ref<Engine::Collider2D> GetCollider2D() const { return collider; }
    Ref<Engine::Sprite> GetSprite() const;
    bool IsActive() const;

    void Enable();
    void Disable();
    void Reset();
    void InvokeReset(float delay);
    void SetRandomSprite();
    void DisableColliderTemporaly();
    void EnableCollider();

    static void SetSpawnerListener();
    static void EnableRandomDisabled();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void OnBeforeReset() { isListeningSpawner = false; }
    static void OnSpawnerTookBack(Ref<MWBehaviour>, Ref<MWBehaviour>) { EnableRandomDisabled(); }
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<Engine::Rigidbody2D> body;
    Ref<Engine::Collider2D> collider;
    TimedCall colliderBack, reset;
};

} // namespace Mirrowen::Locations
