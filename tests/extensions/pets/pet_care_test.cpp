// Looking after a pet with real touches: mud held to its face makes it dirty, shampoo washes it clean once the lather
// goes, and paint dyes its fur; each acts once per visit to the face, and only after a moment there.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/data_asset.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/pets/pet_care.hpp"
#include "extensions/pets/pet_poses.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class PetCare : public ExtensionsTest {
protected:
    PetCare() {
        Engine::ContentIssues issues;
        table = dynamic_cast<MWEPetDataHolder*>(Engine::ReadDataAsset(ContentFolder(), "managers/pet_poses", issues));
        EXPECT_NE(table, nullptr);
        table->HandleAwake();
        Room(R"(
- {name: Dog, use: pets/dog, at: [-1, -3.4]}
- {name: Mud, use: pets/care/mud, at: [-6, -3.4], with: {id: 22951}}
- {name: Shampoo, use: pets/care/shampoo, at: [-4.5, -3.4], with: {id: 22952}}
- {name: Paint, use: pets/care/paint, at: [5, -3.4], with: {id: 22953, colour: 2}}
)");
        dog = Find("Dog").Get<MWEPetController>().Get();
        dog->ResetDirtPatterns(); // the roll at creation may have made it dirty
    }
    ~PetCare() override {
        if (table && !table->IsDestroyed())
            Engine::DestroyImmediate(*table);
    }
    // Things let go on the floor go under it.
    Engine::SceneObject& Thing(const std::string& name) {
        try {
            return Find(name);
        } catch (const std::runtime_error&) {
            return Find("Floor/" + name);
        }
    }
    // Brings the thing's foot to the dog's face, holds it there, and takes it back where it came from.
    void HoldToFace(const char* name, float seconds) {
        MWDraggableObject& d = *Thing(name).Get<MWDraggableObject>();
        const Vec2 home = d.WorldPosition();
        const Vec2 from = home + Vec2{0, 0.6f};
        const Vec2 face = dog->socketData.mouth->WorldPosition();
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        Vec2 finger = from;
        for (int i = 1; i <= 8; ++i) {
            finger = from + (face + Vec2{0, 0.6f} - from) * (static_cast<float>(i) / 8);
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
        for (int i = 0; i < 2; ++i) {
            finger = finger + (face - d.WorldPosition());
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
        RunFor(seconds);
        for (int i = 1; i <= 6; ++i) {
            TouchScript::Move(1, Pixel(finger + (from - finger) * (static_cast<float>(i) / 6)));
            Frames(1);
        }
        TouchScript::Up(1, Pixel(from));
        Frames(20);
    }

    MWEPetDataHolder* table = nullptr;
    MWEPetController* dog = nullptr;
};

TEST_F(PetCare, MudShampooAndPaintDoTheirWorkAtThePetsFace) {
    HoldToFace("Mud", 0.1f);
    EXPECT_FALSE(dog->IsDirty()) << "a brush past the face does nothing";
    HoldToFace("Mud", 0.8f);
    EXPECT_TRUE(dog->IsDirty());

    HoldToFace("Shampoo", 0.8f);
    EXPECT_TRUE(dog->hasShampooPS()) << "lathered";
    EXPECT_TRUE(dog->IsDirty()) << "clean only when the lather goes";
    RunFor(2.5f);
    EXPECT_FALSE(dog->hasShampooPS());
    EXPECT_FALSE(dog->IsDirty());

    HoldToFace("Paint", 0.8f);
    EXPECT_EQ(dog->visualData.bodyRenderers[0]->GetColor(), table->colorPalette[2]);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
