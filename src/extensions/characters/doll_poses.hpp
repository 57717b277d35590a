// The pose table of every doll, kept once rather than per doll: per body type and gender the standing and sitting
// body sprites, the body's scale and the outlines of the touch area; per body type, gender and pose the local
// transform of each part of the doll that moves between poses (head, body, shoes and the body sockets). A doll
// applies it whenever its pose changes. A manager that the game manager wakes (order 100); at run time it is only
// read. The first entry for a key wins; later duplicates are never read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singletons/manager_singleton.hpp"
#include "engine/math/vec.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Extensions {

class MWECharacterDataHolder : public Core::ManagerSingleton<MWECharacterDataHolder> {
public:
    struct SpritesSave {
        CharacterBodyType charType = CharacterBodyType::Adult;
        CharacterGender charGender = CharacterGender::Male;
        float scale = 1; // of the body renderer
        Engine::Ref<Engine::Sprite> sitting, standing;
        // Outlines of the touch area in the doll's local space.
        std::vector<Engine::Vec2> sittingPoints, standingPoints;
    };

    struct PositionInfos {
        struct StateSave {
            struct ComponentData {
                Engine::Vec3 localPosition;
                Engine::Quat localRotation;
                Engine::Vec3 localScale{1, 1, 1};
                std::vector<std::string> path; // field names from the doll, outermost first
            };
            CharacterBodyType charType = CharacterBodyType::Adult;
            CharacterGender charGender = CharacterGender::Male;
            CharState charState = CharState::Standing;
            std::vector<ComponentData> data;

            bool SameKey(const StateSave& o) const {
                return charType == o.charType && charGender == o.charGender && charState == o.charState;
            }
        };
        std::vector<StateSave> allStates;

        // Puts every recorded part of the doll where its pose wants it; parts whose path leads nowhere are skipped.
        void LoadData(MWECharacterController& doll) const;
        // [local position, rotation as Euler degrees in [0, 360), local scale] of the part whose path ends in
        // `path`, for the doll's current key.
        std::optional<std::vector<Engine::Vec3>> GetDataOnly(const MWECharacterController& doll,
                                                             const std::string& path) const;
        // Authoring: records the doll's current pose, replacing the entry of the same key.
        void SetData(MWECharacterController& doll);
        const StateSave* Find(const MWECharacterController& doll) const;
    };

    PositionInfos positionInfos;
    std::vector<SpritesSave> statesSprites;

    int Order() const override { return 100; }

    void GetData(MWECharacterController& doll) const;
    std::optional<std::vector<Engine::Vec3>> GetDataOnly(const MWECharacterController& doll,
                                                         const std::string& path) const {
        return positionInfos.GetDataOnly(doll, path);
    }
    void LoadSprites(MWECharacterController& doll) const;

    // Authoring: the outline of a sprite relative to a target, and one convex outline around several.
    static std::vector<Engine::Vec2> GetSpritePointsForPoligon(Engine::Transform& target,
                                                               Engine::SpriteRenderer& renderer);
    static Engine::PolygonCollider2D& UpdatePolygonColliders(Engine::Transform& transform,
                                                             Engine::PolygonCollider2D& collider,
                                                             const std::vector<Engine::SpriteRenderer*>& renderers);

private:
    MW_REFLECTED(MWECharacterDataHolder);
};

} // namespace Mirrowen::Extensions
