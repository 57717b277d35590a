// The park's day and night: which sprites change, the lamps the manager makes and switches, and the look a save and
// a load leave.
#include <gtest/gtest.h>

#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/shared/lights.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Sprites on layers 0 and 8 change, one on layer 5 does not; the lamp goes under an object that is switched off.
class Lights : public LocationTest {
protected:
    // The room is built first and the materials are handed over afterwards, so they have to be in
    // place before the first SetMaterials call, which each test makes itself.
    Lights() {
        Room(R"(
- name: Lights
  MWCBrisko1LightManager:
    layerMask: [0, 8]
    lights: [{light: "/Lamp#Light", parentName: Post, localPosition: [0, 2, 0]}]
- {name: Lamp, active: false, layer: 1, Light: {color: [1, 0.9, 0.5]}, SpriteRenderer: {}}
- {name: Post, active: false}
- {name: Sky, SpriteRenderer: {}}
- {name: Swing, layer: 8, SpriteRenderer: {}}
- {name: Button, layer: 5, SpriteRenderer: {}}
- {name: Juice, layer: 8, SpriteRenderer: {}}
)");
        manager = &Component<MWCBrisko1LightManager>("Lights");
        // Two separate materials, because the tests tell day from night by the address of the
        // material a sprite carries; the colour given to the night is not read back here.
        day = Ref<Engine::Material>(Engine::Material::Create());
        night = Ref<Engine::Material>(Engine::Material::Create());
        night->SetColor(Engine::MaterialProperties::Color, Color{0.3f, 0.35f, 0.6f, 1});
        manager->defaultMaterial = day;
        manager->lightMaterial = night;
        // The juice is drawn with a shader of its own, which the exception names through another material.
        Named("Juice").Get<Engine::SpriteRenderer>()->SetSharedMaterial(
            Ref<Engine::Material>(Engine::Material::Create("Sprites/Level")));
        // A different object from the one the juice carries, sharing only the shader name: an
        // exception matched by address would miss the juice, and night would be drawn over it.
        manager->exceptions = {Ref<Engine::Material>(Engine::Material::Create("Sprites/Level"))};
    }
    // Compare the result with day.Get() or night.Get(); equality means the very same material, not
    // one that looks alike.
    const Engine::Material* Drawn(const char* name) {
        return Named(name).Get<Engine::SpriteRenderer>()->SharedMaterial().Get();
    }
    // Lit means that the light and its sprite are both enabled. It is also false when no lamp was
    // made, so a check for darkness says something only once the lamp is known to exist.
    bool LampOn() {
        const Ref<Engine::Light>& lamp = manager->lights[0].lightInstance;
        return lamp && lamp->Enabled() && lamp->Get<Engine::SpriteRenderer>()->Enabled();
    }
    MWCBrisko1LightManager* manager = nullptr;
    Ref<Engine::Material> day, night;
};

TEST_F(Lights, NightDrawsTheChosenLayersDarkAndLightsTheLampsAndATogglePutsDayBack) {
    const Ref<Engine::Light>& lamp = manager->lights[0].lightInstance;
    // Ends the test on a null lamp, which the next lines would dereference.
    ASSERT_TRUE(lamp) << "the lamp was made at the end of the first frame";
    EXPECT_EQ(&lamp->GetTransform().Parent()->Owner(), &Find("Post")) << "found by name though switched off";
    EXPECT_EQ(lamp->GetTransform().LocalPosition(), (Vec3{0, 2, 0}));
    EXPECT_FALSE(LampOn());

    // SetMaterials takes no argument and flips the current look: isNight becomes true here and
    // false again at the second call.
    manager->SetMaterials();
    EXPECT_TRUE(manager->isNight);
    for (const char* name : {"Sky", "Swing"})
        EXPECT_EQ(Drawn(name), night.Get()) << name;
    EXPECT_NE(Drawn("Button"), night.Get()) << "not on a chosen layer";
    EXPECT_EQ(Drawn("Juice")->Shader(), "Sprites/Level") << "an exception by its shader";
    EXPECT_TRUE(LampOn());

    manager->SetMaterials();
    EXPECT_FALSE(manager->isNight);
    EXPECT_EQ(Drawn("Swing"), day.Get());
    EXPECT_EQ(Drawn("Juice")->Shader(), "Sprites/Level");
    EXPECT_FALSE(LampOn());
}

TEST_F(Lights, ASaveWritesDayAndTheLoadAfterItBringsBackTheLookOfTheMoment) {
    manager->SetMaterials(); // night
    // Both moments are raised by hand on the one manager, which has to remember the night from
    // this call to the next while its sprites already show day.
    manager->CallSaveHook(Engine::SaveMoment::Saving);
    EXPECT_EQ(Drawn("Swing"), day.Get());
    manager->CallSaveHook(Engine::SaveMoment::Loaded);
    EXPECT_EQ(Drawn("Swing"), night.Get());
    EXPECT_TRUE(manager->isNight);
    EXPECT_TRUE(LampOn());

    // Flips the restored night to day. Had the load brought back the materials but not isNight,
    // this call would lead to night and the checks below would fail.
    manager->SetMaterials(); // day
    manager->CallSaveHook(Engine::SaveMoment::Saving);
    manager->CallSaveHook(Engine::SaveMoment::Loaded);
    EXPECT_EQ(Drawn("Swing"), day.Get()) << "a load by day leaves the day's look";
    EXPECT_FALSE(LampOn());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
