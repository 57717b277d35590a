// A tooth of the dentist game, with the cavities and the hole it may carry. Each is mended by contact with the
// right tool's tip: the brush cleans a yellow tooth, the pliers pull a dead one, the scrubber wears cavities away
// while it moves, and the drill fills a hole while it rests on it.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCStreetDentistMiniGameManager;

class MWCStreetDentistMiniGameTooth : public MWBehaviour {
public:
    int type = 0; // 0 healthy, 1 yellow, 2 dead
    std::vector<Ref<Engine::Sprite>> typeSprites;
    float t = 0; // brushing gathered since the deal; -1 once pulled

    void Spawn(MWCStreetDentistMiniGameManager& manager);
    void ChangeType(int newType);

protected:
    void WhenStarted() override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;
    void WhenTriggerExit(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(MWCStreetDentistMiniGameTooth);
    void Take();
    Routine CleanTooth(Ref<Engine::Transform> tool);
    Routine PullOutTooth(Ref<Engine::Transform> tool);

    Ref<MWCStreetDentistMiniGameManager> miniGame;
    Ref<Engine::SpriteRenderer> spr;
    Ref<Engine::Transform> cavities, hole;
};

class MWCStreetDentistMiniGameCavity : public MWBehaviour {
public:
    void Initialize(MWCStreetDentistMiniGameManager& manager);

protected:
    void WhenTriggerEnter(Engine::Collider2D& other) override;
    void WhenTriggerExit(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(MWCStreetDentistMiniGameCavity);
    Routine CleanOffCavity(Ref<Engine::Transform> tool);
    Ref<MWCStreetDentistMiniGameManager> miniGame;
    Ref<Engine::SpriteRenderer> spr;
};

class MWCStreetDentistMiniGameHole : public MWBehaviour {
public:
    void Initialize(MWCStreetDentistMiniGameManager& manager);

protected:
    void WhenTriggerEnter(Engine::Collider2D& other) override;
    void WhenTriggerExit(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(MWCStreetDentistMiniGameHole);
    Routine FillCleanHole();
    Ref<MWCStreetDentistMiniGameManager> miniGame;
    Ref<Engine::SpriteRenderer> spr;
};

// One of the four tools: it follows the finger while held, and goes back to its place when let go.
class MWCStreetDentistMiniGameTool : public MWBehaviour {
public:
    Vec3 origin;
    float oRotation = 0;
    float pickedUpRotation = 0;
    Ref<Extensions::MWEInstantiateParticleSystem> particleInst;
    bool hasTooth = false;
    bool flipOnUpperRow = false;

    void ResetTool();
    void PlayParticles();
    void StopParticles();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetDentistMiniGameTool);
    void PointerDown();
    void PointerHold(Vec2 position);
    void PointerUp();
    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
