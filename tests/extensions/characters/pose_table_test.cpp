// The pose table: which entry a doll takes, its outline per pose, and what the shoes and the leg cast read.
#include <gtest/gtest.h>

#include "engine/physics/collider_2d.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

using Entry = MWECharacterDataHolder::PositionInfos::StateSave;

// Fills a pose table by hand and checks what a real girl takes from it: the places of her parts,
// her outline and the values looked up by part name. Entries are matched by body type, gender and
// pose, so the entries here use Child and Female to fit her. The table is reached through a shared
// Instance, which the destructor clears so that the next test does not meet a destroyed table.
class PoseTable : public ExtensionsTest {
protected:
    PoseTable() {
        table = new MWECharacterDataHolder();
        // The table is made with plain new, so its awake step is called by hand before the girl is
        // loaded.
        table->HandleAwake();
        Room(R"(- {name: Girl, use: characters/girl, at: [0, -3.4]})");
        girl = Find("Girl").Get<MWECharacterController>().Get();
    }
    ~PoseTable() override {
        // A table that is already destroyed must not be destroyed again.
        if (!table->IsDestroyed())
            Engine::DestroyImmediate(*table);
        MWECharacterDataHolder::Instance = nullptr;
    }
    // Besides the shoes, each entry carries a path to a part that does not exist, so applying it
    // also tests that such a path is passed over.
    static Entry At(CharState pose, Engine::Vec3 shoes, float rotation = 0) {
        Entry e;
        e.charType = CharacterBodyType::Child;
        e.charGender = CharacterGender::Female;
        e.charState = pose;
        e.data.push_back({shoes, Engine::Quat::Euler(0, 0, rotation), {1, 1, 1}, {"socketData", "shoes"}});
        e.data.push_back({{0, 0, 0}, {}, {1, 1, 1}, {"socketData", "noSuchPart"}});
        return e;
    }
    const std::vector<Engine::Vec2>& Outline() const {
        return girl->DraggableObject()->Get<Engine::PolygonCollider2D>()->Points();
    }

    MWECharacterDataHolder* table = nullptr;
    MWECharacterController* girl = nullptr;
};

TEST_F(PoseTable, TheFirstEntryOfAKeyWinsAndPathsThatLeadNowhereAreSkipped) {
    // Both entries have the same key; 0.5 and not 9 on the shoes shows that the first one was
    // used.
    table->positionInfos.allStates = {At(CharState::Sitting, {0, 0.5f, 0}), At(CharState::Sitting, {0, 9, 0})};
    girl->ChangeToSit();
    EXPECT_EQ(girl->socketData.shoes->GetTransform().LocalPosition(), (Engine::Vec3{0, 0.5f, 0}));
    girl->ChangeToStanding();
    EXPECT_EQ(girl->socketData.shoes->GetTransform().LocalPosition(), (Engine::Vec3{0, 0.5f, 0}))
        << "no entry for standing: the part stays where it is";
}

TEST_F(PoseTable, OutlinesFollowThePoseAndNoneKeepsIt) {
    MWECharacterDataHolder::SpritesSave sprites;
    sprites.charType = CharacterBodyType::Child;
    sprites.charGender = CharacterGender::Female;
    sprites.scale = 1.5f;
    sprites.standingPoints = {{-1, 0}, {1, 0}, {0, 3}};
    sprites.sittingPoints = {{-1, 0.5f}, {1, 0.5f}, {0, 2}};
    table->statesSprites = {sprites};
    struct Case {
        CharState pose;
        float top;
    };
    // Sleeping takes the standing outline, with its top at 3. None comes once after each outline
    // and must keep 3 the first time and 2 the second, so it cannot be falling back to a fixed
    // one.
    for (const Case& c : {Case{CharState::Sitting, 2}, Case{CharState::Sleeping, 3}, Case{CharState::None, 3},
                          Case{CharState::Sitting, 2}, Case{CharState::None, 2}}) {
        girl->ChangeState(c.pose, true);
        ASSERT_EQ(Outline().size(), 3u);
        EXPECT_EQ(Outline()[2].y, c.top) << "pose " << static_cast<int>(c.pose);
    }
    EXPECT_EQ(girl->visualData.bodyRenderer->GetTransform().LocalScale().x, 1.5f);
}

TEST_F(PoseTable, PartsAreFoundByTheLastNameOfTheirPathWithAnglesInAFullTurn) {
    table->positionInfos.allStates = {At(CharState::Standing, {0.1f, 0.2f, 0}, -90)};
    girl->ChangeToStanding();
    const auto shoes = table->GetDataOnly(*girl, "shoes");
    ASSERT_TRUE(shoes);
    EXPECT_EQ((*shoes)[0], (Engine::Vec3{0.1f, 0.2f, 0}));
    // The angle goes in as -90 and comes out as -90 + 360 = 270, compared loosely because it
    // passes through a quaternion.
    EXPECT_NEAR((*shoes)[1].z, 270, 1e-3f);
    EXPECT_FALSE(table->GetDataOnly(*girl, "hat"));
    girl->ChangeToSit();
    EXPECT_FALSE(table->GetDataOnly(*girl, "shoes")) << "no entry for sitting";

    // Recording replaces the entry of the same key.
    girl->socketData.hat->GetTransform().SetLocalPosition({0, 4, 0});
    // She is sitting now, so the first call adds an entry beside the standing one and the second
    // replaces it: two entries, not three.
    table->positionInfos.SetData(*girl);
    table->positionInfos.SetData(*girl);
    ASSERT_EQ(table->positionInfos.allStates.size(), 2u);
    EXPECT_EQ((*table->GetDataOnly(*girl, "hat"))[0], (Engine::Vec3{0, 4, 0}));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
