// The pose table of every pet, kept once rather than per pet: per kind and pose the local transform of each part
// that moves between poses (body, head, the shoe pictures and the body sockets), per kind the outlines of the touch
// area, the dye colours, and each kind's sounds (the loop it makes while a doll holds it, the ones it makes when
// picked up). A manager that the game manager wakes (order 300); at run time it is only read. The first entry for a
// key wins.
#pragma once

#include <string>
#include <vector>

#include "core/singletons/manager_singleton.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/math/vec.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"
#include "extensions/pets/pet_kinds.hpp"

namespace Mirrowen::Extensions {

class MWEPetController;

class MWEPetDataHolder : public Core::ManagerSingleton<MWEPetDataHolder> {
public:
    struct PetSettings {
        PetBodyType bodyType = PetBodyType::Dog;
        Engine::Ref<Engine::AudioClip> handSound;              // looped while a doll holds the pet
        std::vector<Engine::Ref<Engine::AudioClip>> tapSounds; // one of them when the pet is picked up
    };

    // Outlines of the touch area in the pet's local space; a sleeping pet uses the standing one.
    struct SpritesSave {
        PetBodyType charType = PetBodyType::Dog;
        std::vector<Engine::Vec2> sittingPoints, standingPoints;
    };

    struct PositionInfos {
        struct StateSave {
            struct ComponentData {
                std::vector<std::string> path; // field names from the pet, outermost first
                Engine::Vec3 localPosition;
                Engine::Quat localRotation;
                Engine::Vec3 localScale{1, 1, 1};
            };
            PetBodyType charType = PetBodyType::Dog;
            CharState charState = CharState::Standing;
            std::vector<ComponentData> data;

            bool SameKey(const StateSave& o) const { return charType == o.charType && charState == o.charState; }
        };
        std::vector<StateSave> allStates;

        // Puts every recorded part of the pet where its pose wants it, then adds the pet's mouth and hat offsets
        // (which therefore add up when the pose has no record).
        void LoadData(MWEPetController& pet) const;
        // Authoring: records the pet's current pose, replacing the entry of the same key, at the end.
        void SetData(MWEPetController& pet);
        const StateSave* Find(const MWEPetController& pet) const;
    };

    PositionInfos positionInfos;
    std::vector<SpritesSave> statesSprites;
    std::vector<Engine::Color> colorPalette; // the dye colours
    std::vector<PetSettings> settings;
    float soundInHandDuration = 5; // seconds the held loop plays before it stops

    int Order() const override { return 300; }

    void GetData(MWEPetController& pet, bool updatePolygonColliders) const;
    void LoadSprites(MWEPetController& pet) const;
    const PetSettings* GetPetSettings(const MWEPetController& pet) const;
    // One of the kind's pick-up sounds, started on the pet; none when the kind has none.
    Engine::Ref<Core::MWAudioController> PlayPickupSound(MWEPetController& pet) const;
    // The kind's held loop, made on the pet but not started; none when the kind has none.
    Engine::Ref<Core::MWAudioController> SoundInHand(MWEPetController& pet) const;
    // The same, started.
    Engine::Ref<Core::MWAudioController> PlaySoundInHand(MWEPetController& pet) const;

    // Authoring: one convex outline around several sprites, relative to a transform.
    static Engine::PolygonCollider2D& UpdatePolygonColliders(Engine::Transform& transform,
                                                             Engine::PolygonCollider2D& collider,
                                                             const std::vector<Engine::SpriteRenderer*>& renderers);

private:
    MW_REFLECTED(MWEPetDataHolder);
};

} // namespace Mirrowen::Extensions
