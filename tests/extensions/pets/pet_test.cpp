// Pets played with real touches: carried, seated, laid to sleep and picked up again; dirtied, washed and dyed;
// dressed, with clothes that follow the pose and pets that refuse what has no look for them.
#include <gtest/gtest.h>

#include "core/physics/mw_physics.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/pets/pet_clothes.hpp"
#include "extensions/pets/pet_poses.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Pets : public ExtensionsTest {
protected:
    Pets() {
        Engine::ContentIssues issues;
        table = dynamic_cast<MWEPetDataHolder*>(Engine::ReadDataAsset(ContentFolder(), "managers/pet_poses", issues));
        EXPECT_NE(table, nullptr) << "the pet pose table does not load";
        table->HandleAwake();
        Room(R"(
- {name: Dog, use: pets/dog, at: [-4, -3.4]}
- {name: Bird, use: pets/bird, at: [5, -3.4]}
- name: Cushion
  at: [0, -3.0]
  layer: 8
  BoxCollider2D: {size: [1.4, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Pets\PetSitArea}, GoToAnchorX: true, GoToAnchorY: true}
- name: Bed
  at: [3, -2.9]
  layer: 8
  BoxCollider2D: {size: [1.6, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSleepAreaLeft}, GoToAnchorX: true, GoToAnchorY: true}
- {name: Collar, use: pets/wearables/collar, at: [-1.5, -3.15]}
- {name: Coat, use: pets/wearables/coat, at: [-6, -3.15]}
)");
        dog = Find("Dog").Get<MWEPetController>().Get();
        bird = Find("Bird").Get<MWEPetController>().Get();
        dog->ResetDirtPatterns(); // the roll at creation may have made it dirty
        bird->ResetDirtPatterns();
    }
    ~Pets() override {
        if (table && !table->IsDestroyed())
            Engine::DestroyImmediate(*table);
        MWEPetDataHolder::Instance = nullptr;
    }
    // Where a finger takes a pet: the middle of its body.
    static Vec2 Grip(const MWEPetController& pet) {
        const Engine::Vec3 b = pet.visualData.bodyTransform->Position();
        return {b.x, b.y};
    }
    static Vec2 At(const Engine::Component& c) {
        const Engine::Vec3 p = c.GetTransform().Position();
        return {p.x, p.y};
    }
    MWSocket& Socket(std::string_view path) { return *Find(path).Get<MWSocket>(); }
    static std::string SpriteOf(const Ref<Engine::SpriteRenderer>& r) {
        return r && r->GetSprite() ? r->GetSprite()->Name() : "";
    }

    MWEPetDataHolder* table = nullptr;
    MWEPetController* dog = nullptr;
    MWEPetController* bird = nullptr;
};

TEST_F(Pets, IsCarriedSeatedLaidToSleepAndPickedUpAgain) {
    ASSERT_NE(dog, nullptr);
    const auto& look = dog->visualData;
    EXPECT_EQ(SpriteOf(look.bodyRenderers[0]), "four_legs_stand");
    std::vector<CharState> poses;
    dog->OnStateChanged.Add(nullptr, [&](CharState s) { poses.push_back(s); });

    // Carried to the right it faces right; going back left it turns round; let go it faces right again.
    const Vec2 from = Grip(*dog);
    TouchScript::Down(1, Pixel(from));
    Frames(1);
    TouchScript::Move(1, Pixel(from + Vec2{1, 1}));
    Frames(2);
    EXPECT_FLOAT_EQ(dog->GetTransform().LocalScale().x, 1);
    TouchScript::Move(1, Pixel(from + Vec2{0.5f, 1}));
    Frames(2);
    EXPECT_FLOAT_EQ(dog->GetTransform().LocalScale().x, -1);
    TouchScript::Up(1, Pixel(from + Vec2{0.5f, 1}));
    Frames(40);
    EXPECT_FLOAT_EQ(dog->GetTransform().LocalScale().x, 1);

    Carry(Grip(*dog), Vec2{0, -3.0f} + (Grip(*dog) - dog->WorldPosition()) + Vec2{0, 0.3f});
    ASSERT_TRUE(Socket("Cushion").Contains(*dog->DraggableObject()));
    EXPECT_EQ(dog->charState(), CharState::Sitting);
    EXPECT_EQ(SpriteOf(look.bodyRenderers[0]), "four_legs_sit");
    EXPECT_EQ(SpriteOf(look.bodyRenderers[1]), "spots_sit");
    EXPECT_NEAR(look.headTransform->LocalPosition().y, 1.72f, 1e-3f) << "the pose table placed the head";

    Carry(Grip(*dog), Vec2{3, -2.9f} + (Grip(*dog) - dog->WorldPosition()) + Vec2{0, 0.35f});
    ASSERT_TRUE(Socket("Bed").Contains(*dog->DraggableObject()));
    EXPECT_EQ(dog->charState(), CharState::Sleeping);
    EXPECT_EQ(SpriteOf(look.bodyRenderers[0]), "four_legs_stand") << "it lies down as it was carried";
    EXPECT_LT(look.headTransform->LocalPosition().y, 0.8f) << "head down";
    RunFor(10);
    EXPECT_FALSE(look.AreEyesOpen()) << "asleep, its next blink keeps the eyes shut";

    Carry(Grip(*dog), {-3, 0});
    EXPECT_EQ(dog->charState(), CharState::Standing);
    EXPECT_TRUE(look.AreEyesOpen());
    EXPECT_NE(std::find(poses.begin(), poses.end(), CharState::Sleeping), poses.end());

    // A bird is drawn facing left, so it is the one that turns when carried to the right.
    const Vec2 b = Grip(*bird);
    TouchScript::Down(1, Pixel(b));
    Frames(1);
    TouchScript::Move(1, Pixel(b + Vec2{0.5f, 1}));
    Frames(2);
    EXPECT_FLOAT_EQ(bird->GetTransform().LocalScale().x, -1);
    TouchScript::Up(1, Pixel(b + Vec2{0.5f, 1}));
    Frames(40);
    EXPECT_FLOAT_EQ(bird->GetTransform().LocalScale().x, 1);
}

// A pet's eyes and the finger's timing follow the same rules as a doll's.
TEST_F(Pets, KeepsLockedEyesAndTellsDoubleTapsAndLongHolds) {
    const auto& look = dog->visualData;
    dog->CloseCharacterEyes(true);
    RunFor(10);
    EXPECT_FALSE(look.AreEyesOpen()) << "locked shut";
    dog->OpenCharacterEyes(false);
    RunFor(9.5f);
    EXPECT_TRUE(look.AreEyesOpen()) << "unlocked, the next blink opens them";

    int doubles = 0, holds = 0;
    dog->OnDoubleClickEvent.Add(nullptr, [&](Ref<MWBehaviour>) { ++doubles; });
    dog->OnHoldNotMovedEvent.Add(nullptr, [&](Ref<MWBehaviour>) { ++holds; });
    for (int i = 0; i < 3; ++i) {
        TouchScript::Down(1, Pixel(Grip(*dog)));
        Frames(3);
        TouchScript::Up(1, Pixel(Grip(*dog)));
        Frames(6);
    }
    EXPECT_EQ(doubles, 1) << "a third quick release starts afresh";
    TouchScript::Down(1, Pixel(Grip(*dog)));
    RunFor(2);
    TouchScript::Up(1, Pixel(Grip(*dog)));
    Frames(30);
    EXPECT_EQ(holds, 1) << "once per press";
}

TEST_F(Pets, GetsDirtyIsWashedCleanAndDyed) {
    EXPECT_FALSE(dog->IsDirty());
    dog->SetDirtPatterns();
    ASSERT_TRUE(dog->IsDirty());
    Ref<Engine::SceneObject> dirt = dog->DirtOverlay();
    EXPECT_EQ(dirt->GetTransform().Parent(), dog->visualData.bodyTransform.Get());
    EXPECT_EQ(dirt->Get<Engine::SortingGroup>()->SortingOrder(), 50);
    EXPECT_EQ(SpriteOf(dirt->Get<Engine::SpriteRenderer>()), "dirt_stand");
    Carry(Grip(*dog), Vec2{0, -3.0f} + (Grip(*dog) - dog->WorldPosition()) + Vec2{0, 0.3f});
    ASSERT_EQ(dog->charState(), CharState::Sitting);
    EXPECT_EQ(SpriteOf(dirt->Get<Engine::SpriteRenderer>()), "dirt_sit") << "the mud follows the pose";

    // Shampoo alone does not clean; the pet is clean when the bubbles go, and the mud is gone for good.
    LoadScene(R"(
- name: Bubbles
  active: false
  SortingGroup: {}
  ParticleSystem: {duration: 4, loop: false}
)");
    dog->addShampoo(Ref<Engine::SceneObject>(&Find("Bubbles")), nullptr, 2);
    EXPECT_TRUE(dog->hasShampooPS());
    RunFor(1.5f);
    EXPECT_TRUE(dog->IsDirty());
    RunFor(1);
    EXPECT_FALSE(dog->hasShampooPS());
    EXPECT_FALSE(dog->IsDirty());
    Frames(2);
    EXPECT_FALSE(dirt) << "washed-off mud is destroyed, not left switched off in the save";

    // A hamster's mud sorts lower, and its bubbles are small.
    LoadScene("- {name: Hamster, use: pets/hamster, at: [0, -3.4]}");
    Frames(2);
    auto& hamster = *Find("Hamster").Get<MWEPetController>();
    hamster.ResetDirtPatterns();
    hamster.SetDirtPatterns();
    EXPECT_EQ(hamster.DirtOverlay()->Get<Engine::SortingGroup>()->SortingOrder(), 15);
    hamster.addShampoo(Ref<Engine::SceneObject>(&Find("Bubbles")), nullptr, 2);
    EXPECT_FLOAT_EQ(hamster.visualData.bodyRenderers[0]->GetTransform().Child(0)->LocalScale().x, 0.3f);

    // Dye: layer 0 is the fur of body and head; a colour past the palette does nothing.
    const auto& palette = table->colorPalette;
    int changes = 0;
    dog->OnChangeColor.Add(nullptr, [&](Ref<MWBehaviour>) { ++changes; });
    dog->Dye(0, 2);
    EXPECT_EQ(dog->visualData.bodyRenderers[0]->GetColor(), palette[2]);
    EXPECT_EQ(dog->visualData.headRenderers[0]->GetColor(), palette[2]);
    dog->Dye(1, 4);
    EXPECT_EQ(dog->visualData.bodyRenderers[1]->GetColor(), palette[4]);
    dog->Dye(0, static_cast<int>(palette.size()));
    dog->Dye(-1, 0);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(dog->visualData.bodyRenderers[0]->GetColor(), palette[2]);
    // Undyed with a fade, it goes back to its own colours over about 3 s.
    dog->ResetDye(true);
    RunFor(0.5f);
    EXPECT_NE(dog->visualData.bodyRenderers[0]->GetColor(), dog->colorShades[0]);
    RunFor(3);
    for (int layer : {0, 1}) {
        const Engine::Color c = dog->visualData.bodyRenderers[static_cast<std::size_t>(layer)]->GetColor();
        const Engine::Color own = dog->colorShades[static_cast<std::size_t>(layer)];
        EXPECT_NEAR(c.r, own.r, 1e-3f);
        EXPECT_NEAR(c.g, own.g, 1e-3f);
        EXPECT_NEAR(c.b, own.b, 1e-3f);
    }
}

TEST_F(Pets, IsDressedAndItsClothesFollowThePose) {
    auto& collar = *Find("Collar").Get<MWEPetWearable>();
    auto& coat = *Find("Coat").Get<MWEPetWearable>();
    auto worn = [](MWEPetWearable& w, const char* look) { return w.GetTransform().Find(look)->Owner().ActiveSelf(); };
    const Vec2 lift{0, 0.2f}; // a carried thing rides a little above the finger

    // Over the dog's neck and away again: a preview shows on the dog while the finger is there, and goes.
    const Vec2 neck = At(*dog->socketData.neck);
    TouchScript::Down(1, Pixel(At(collar)));
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        TouchScript::Move(1, Pixel(At(collar) + (neck - lift - At(collar)) * (i / 8.f)));
        Frames(1);
    }
    Frames(4);
    ASSERT_TRUE(collar.Preview()) << "a preview hangs on the dog";
    EXPECT_TRUE(worn(*collar.Preview(), "Sprites/Stand"));
    Ref<Engine::SceneObject> preview(&collar.Preview()->Owner());
    TouchScript::Move(1, Pixel(Vec2{-1.5f, 0}));
    Frames(4);
    EXPECT_FALSE(preview);
    EXPECT_FALSE(collar.Pet());
    TouchScript::Up(1, Pixel(Vec2{-1.5f, 0}));
    Frames(40);
    EXPECT_TRUE(worn(collar, "Sprites/Folded"));

    Carry(At(collar), At(*dog->socketData.neck) - lift);
    ASSERT_TRUE(dog->socketData.neck->Contains(*collar.Get<MWDraggableObject>()));
    EXPECT_EQ(collar.Pet().Get(), dog);
    EXPECT_TRUE(worn(collar, "Sprites/Stand"));
    EXPECT_FALSE(worn(collar, "Sprites/Folded"));

    // Birds have no coat: the bird's outfit socket passes it by.
    Carry(At(coat), At(*bird->socketData.outfit) - lift);
    EXPECT_FALSE(bird->socketData.outfit->Contains(*coat.Get<MWDraggableObject>()));
    EXPECT_TRUE(worn(coat, "Sprites/Folded"));

    Carry(At(coat), At(*dog->socketData.outfit) - lift);
    ASSERT_TRUE(dog->socketData.outfit->Contains(*coat.Get<MWDraggableObject>()));
    EXPECT_TRUE(worn(coat, "Sprites/Stand"));

    // The dressed dog, taken by its head above the coat, sits down: both clothes take their sitting look, and
    // stay on when it sleeps.
    const Vec2 head = At(*dog->visualData.headTransform) + Vec2{0, 0.25f};
    Carry(head, Vec2{0, -3.0f} + (head - dog->WorldPosition()) + Vec2{0, 0.3f});
    ASSERT_EQ(dog->charState(), CharState::Sitting);
    EXPECT_TRUE(worn(coat, "Sprites/Sit"));
    EXPECT_FALSE(worn(coat, "Sprites/Stand"));
    EXPECT_TRUE(worn(collar, "Sprites/Sit"));
    dog->ChangeState(CharState::Sleeping, false, true);
    EXPECT_TRUE(worn(coat, "Sprites/Stand")) << "still dressed asleep";

    // Taken off again, the coat lies folded.
    dog->ChangeToStanding();
    Frames(2);
    Carry(At(coat), {-6, -2.5f});
    EXPECT_FALSE(dog->socketData.outfit->Contains(*coat.Get<MWDraggableObject>()));
    EXPECT_TRUE(worn(coat, "Sprites/Folded"));
    EXPECT_FALSE(coat.Pet());
}

// The table itself: offsets add up where a pose has no record, a capture replaces its key at the end, and a
// sleeping pet is touched by its standing outline.
TEST_F(Pets, PoseTableAppliesAndCaptures) {
    MWEPetDataHolder::PositionInfos infos;
    dog->mouthOffset = {0, 0.1f};
    const float mouth = dog->socketData.mouth->GetTransform().LocalPosition().y;
    infos.LoadData(*dog);
    infos.LoadData(*dog);
    EXPECT_NEAR(dog->socketData.mouth->GetTransform().LocalPosition().y, mouth + 0.2f, 1e-4f);

    infos.SetData(*dog);
    dog->editSession = true;
    dog->ChangeToSit();
    infos.SetData(*dog);
    dog->ChangeToStanding();
    infos.SetData(*dog);
    ASSERT_EQ(infos.allStates.size(), 2u);
    EXPECT_EQ(infos.allStates.back().charState, CharState::Standing);
    EXPECT_EQ(infos.allStates.back().data.size(), 9u) << "every part but the shoe pictures, which this pet has not";

    dog->editSession = false;
    dog->ChangeState(CharState::Sleeping, true, true);
    auto* outline =
        dynamic_cast<Engine::PolygonCollider2D*>(dog->DraggableObject()->Physics()->DraggableCollider().Get());
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->Points(), table->statesSprites[0].standingPoints);

    // A sloth sits with its head lower on its shoulders.
    LoadScene("- {name: Sloth, use: pets/sloth, at: [0, -3.4]}");
    Frames(2);
    auto& sloth = *Find("Sloth").Get<MWEPetController>();
    sloth.ChangeToSit();
    EXPECT_NEAR(sloth.visualData.headRenderers[0]->GetTransform().LocalPosition().y, -0.166f, 1e-5f);
    sloth.ChangeToStanding();
    EXPECT_NEAR(sloth.visualData.headRenderers[0]->GetTransform().LocalPosition().y, 0, 1e-5f);
    EXPECT_EQ(MWEPetController::GetGroupString(PetBodyType::Sloth), "Sloth");
}

// A shop's stand shows a coat as a dog wears it sitting; taken off, the coat drops folded at its own size.
TEST_F(Pets, AMannequinShowsItsPoseAndLetsTheOutfitDrop) {
    LoadScene(R"(
- name: Stand
  at: [2, -1]
  MWEPetMannequin: {bodyType: Dog, outfitState: Sitting, socketData: {outfit: ./Outfit}}
  children:
    - {name: Outfit, use: pets/pet_socket, with: {tag: Pets\PetWearOutfit, size: [1.4, 0.8], order: 4}, scale: 0.8}
)");
    Frames(2);
    auto& coat = *Find("Coat").Get<MWEPetWearable>();
    auto& draggable = *coat.Get<MWDraggableObject>();
    MWSocket& outfit = Socket("Stand/Outfit");
    ASSERT_TRUE(outfit.Receive(draggable, false, true));
    Frames(30);
    auto worn = [&](const char* look) { return coat.GetTransform().Find(look)->Owner().ActiveSelf(); };
    EXPECT_TRUE(coat.Mannequin());
    EXPECT_TRUE(worn("Sprites/Sit"));
    EXPECT_FALSE(worn("Sprites/Stand"));
    EXPECT_FALSE(worn("Sprites/Folded"));

    Carry(At(coat) + Vec2{0, 0.1f}, {-2, -1});
    EXPECT_FALSE(outfit.Contains(draggable));
    EXPECT_TRUE(worn("Sprites/Folded"));
    EXPECT_FALSE(coat.Mannequin());
    EXPECT_FLOAT_EQ(coat.GetTransform().LocalScale().x, 1);
    EXPECT_LT(coat.WorldPosition().y, -2.5f) << "it dropped to the floor";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
