// The pinatas hanging over the playground. The big one swings when it is tapped or hit with something carried
// across it, and after three hits it bursts: candies fly out of it and it hangs again a while later. The little old
// one drops a candy with each tap and bursts when the scene asks it to. Neither keeps anything.
#pragma once

#include <functional>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Engine {
class BoxCollider2D;
}

namespace Mirrowen::Locations {

class MWCBakeryPinatav2 : public MWBehaviour {
public:
    static constexpr int Hits = 3;
    static constexpr int MostCandies = 10;

    Ref<MWSocket> pinataSockets;
    Ref<MWClickableObject> pinataClickable;
    Ref<Extensions::MWEInstantiateParticleSystem> explosionInst, hitInst, tapInst;
    Ref<Engine::AudioClip> destroyPinataSound, hitSound;
    int destroyCount = Hits;
    float respawnTime = 15;
    bool isPlayingAnimation = false;
    Ref<Core::MWClickSpawner> candySpawner;
    std::function<void()> OnPinataDestroyed;

    void RespawnPinata();
    void ResetAnimation() { isPlayingAnimation = false; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryPinatav2);
    void HitByDragged(Ref<MWDraggableObject> dragged, Vec2 position);
    void Tapped(Vec2 position);
    void Burst();
    void Hang();
    void Swing(Vec2 position);
    void HitSound(Ref<Engine::AudioClip> clip);
    void CandyOut(Ref<MWDraggableObject> candy);
    Ref<Engine::BoxCollider2D> Zone() const;
};

class MWCBakeryPinata : public MWBehaviour {
public:
    static constexpr float BackAfter = 15;

    Ref<Engine::SceneObject> pinata, pinataHolderTop;
    Ref<Engine::SceneObject> candyInstance;
    Ref<MWClickableObject> clickable;
    int spawnCounter = 5;

    void spawnCandies();
    void SetPinataBack();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryPinata);
    void DropCandy();

    Ref<Engine::BoxCollider2D> _boxCollider;
    Ref<Extensions::MWEInstantiateParticleSystem> _ps;
};

} // namespace Mirrowen::Locations
