// A seed packet. Held, it shows in every free pot or bed of its kind (a socket of its `container` tag) a see-through
// picture of what it grows; over such a socket it leans into it, and dropped there it rises, tips over, pours its
// seed and leaves a new plant (`plant`, an MWESprout) in the socket. Then it falls back out with one seed less, or,
// used up or without a boom puff, vanishes to its pool. Previews are made once per scene and kind and never saved.
#pragma once

#include <map>
#include <vector>

#include "core/tags/mw_socket_tag.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWESprout;

class MWESeeds : public MWInteractive {
public:
    // The preview made for each container socket, by socket; shared by every packet of the scene.
    using PreviewTable = std::map<const MWSocket*, Ref<Engine::SceneObject>>;
    static inline PreviewTable flowerDic, bushDic;
    static inline bool hasBeenInitiatedFlowerDic = false, hasBeenInitiatedBushDic = false, initiateDic = false;

    Ref<Engine::AudioClip> seedingSound; // plays while the seed goes in
    Ref<Engine::Sprite> flower;          // the flower of the plants it grows
    Core::MWSocketTag container;         // its offset and rotate place and turn the packet over a socket
    Ref<Engine::Material> shaderMat;     // given to every renderer of a preview; none: previews are half see-through
    Ref<Engine::SceneObject> plant;      // the plant to copy, an inactive object carrying an MWESprout
    Ref<Engine::SceneObject> draggableFlower; // the pickable flower handed to each new plant
    std::vector<Ref<Engine::Sprite>> growSprites;
    Ref<Engine::ParticleSystem> seedParticle, boomParticle;
    Ref<Engine::AudioClip> boomSound;
    bool isBush = false;
    int numberOfSeeds = 1;
    Ref<MWDraggableObject> draggable;

    // The flower previews, for tinting them with the pressed packet's flower.
    static std::vector<Ref<MWESprout>>& Sprouts() { return sprouts; }
    Ref<MWSprites> Sprites() const { return sprites; }
    void SetSprites(Ref<MWSprites> s) { sprites = s; }

    // Reserves the seeding sound and makes this kind's previews, once per scene.
    void MyInit();
    bool IsSeeding() const { return seeding.IsRunning(); }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenSaving() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWESeeds);
    static inline std::vector<Ref<MWESprout>> sprouts;

    PreviewTable& Table() const { return isBush ? bushDic : flowerDic; }
    bool IsContainer(const MWSocket& socket) const;
    static bool HasPlant(const MWSocket& socket);
    void MakePreviews(PreviewTable& table, bool flowers);
    void ResetPacket();
    void SetTouchCollider(bool on);
    void SendBack(bool animate);
    std::vector<Ref<Engine::SpriteRenderer>> OwnRenderers() const;
    void HandleBeforeSave();
    void BeforeSaveHandler();
    Routine Seeding(Ref<MWSocket> socket);
    Routine VanishAfterBoom();

    Ref<MWSprites> sprites;
    Ref<MWAudioController> seedingSoundController;
    int _sortingOrder = 0;
    RoutineSlot seeding;
    bool sendBackOnSave = false; // a seeding runs: a save uses the packet up
};

} // namespace Mirrowen::Extensions
