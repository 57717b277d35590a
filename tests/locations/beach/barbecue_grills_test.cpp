// Both barbecue grills under real taps: food on the lit rack is cooked after the grill's time, food on a cold grill
// waits for it to be lit, switching off cancels the cooking, a second food needs its own full time, what is not
// food falls off, and a grill saved lit starts lit.
#include <gtest/gtest.h>

#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"
#include "locations/beach/beach/barbecue_grills.hpp"
#include "sand_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

struct Kind {
    const char* name;
    float cookTime;
    std::string (*room)(bool lit);
};

std::string Food() {
    std::string s;
    for (const char* name : {"Sausage", "Corn"})
        s += std::string("- {name: ") + name + ", use: food/food, at: [" + (name[0] == 'S' ? "-5" : "-4") +
             ", -3.3], with: {name: " + name +
             ", picture: \"emoji:🌭\", size: [0.8, 0.5], cook: CookWithColor}, MWIdentifier: {ID: " +
             (name[0] == 'S' ? "960" : "961") +
             "}, MWDraggableObject: {socketTags: [{socketTag: {name: Test\\Grill}}]}}\n";
    return s + "- {name: Spade, use: toys/draggable, at: [5, -3.3], with: {id: 962, picture: \"emoji:🥄\", tags: "
               "[{socketTag: {name: Test\\Grill}}]}}\n";
}

std::string RoundGrill(bool lit) {
    return std::string(R"(
- name: Grill
  at: [0, -1]
  use: toys/socket
  with: {id: 963, tag: Test\Grill, size: [2, 0.8]}
  MWCBarbecueGrill: {barbecueGrillGo: {_target: ./Body}, isOn: )") +
           (lit ? "true" : "false") + R"(}
  children:
    - name: Body
      at: [0, -1.2]
      layer: 8
      BoxCollider2D: {size: [2, 1.2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      children:
        - {name: Coals, children: [{name: A, SpriteRenderer: {sprite: "emoji:🟥", color: [1, 1, 1, 0]}}, {name: B, SpriteRenderer: {sprite: "emoji:🟥", color: [1, 1, 1, 0]}}]}
        - {name: Smoke, MWEInstantiateParticleSystem: {sprite: "emoji:☁️"}}
)" + Food();
}

std::string LittleGrill(bool lit) {
    return std::string(R"(
- name: Grill
  at: [0, -2.2]
  layer: 8
  BoxCollider2D: {size: [2, 1.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBbq: {rSocket: {_target: ./Rack, _typeId: "Game:Mirrowen.Core.MWSocket"}, coals: ["./A#SpriteRenderer", "./B#SpriteRenderer"], isOn: )") +
           (lit ? "true" : "false") + R"(}
  children:
    - {name: A, SpriteRenderer: {sprite: "emoji:🟥", color: [1, 1, 1, 0]}}
    - {name: B, SpriteRenderer: {sprite: "emoji:🟥", color: [1, 1, 1, 0]}}
    - {name: Smoke, MWEInstantiateParticleSystem: {sprite: "emoji:☁️"}}
    - {name: Rack, at: [0, 1.2], use: toys/socket, with: {id: 963, tag: Test\Grill, size: [2, 0.8]}}
)" + Food();
}

const Kind Kinds[] = {{"round", 10, &RoundGrill}, {"little", 6, &LittleGrill}};

class GrillTest : public SandTest, public ::testing::WithParamInterface<Kind> {
protected:
    void Load(bool lit) {
        Room(GetParam().room(lit));
        Frames(3);
        rack = &Named(GetParam().name[0] == 'r' ? "Grill" : "Rack").Get<MWSocket>().Get()[0];
    }
    void Switch() {
        Tap({0, -2.2f});
        Frames(1);
    }
    void Lay(const char* food) {
        rack->Receive(Thing(food), false, true);
        Frames(2);
    }
    bool Cooked(const char* food) { return Component<Extensions::MWEFoodItem>(food).isCooked; }
    bool Smoking() { return Component<Extensions::MWEInstantiateParticleSystem>("Smoke").isPlaying; }
    float Glow(const char* coal) { return Named(coal).Get<Engine::SpriteRenderer>()->GetColor().a; }
    float Time() const { return GetParam().cookTime; }
    MWSocket* rack = nullptr;
};

TEST_P(GrillTest, FoodOnTheLitRackIsCookedAfterTheGrillsTime) {
    Load(false);
    Switch();
    EXPECT_TRUE(Smoking());
    Press(Thing("Sausage").WorldPosition() + Vec2{0, 0.6f}); // food is held by its middle, above its foot
    DragTo(Thing("Sausage").WorldPosition() + Vec2{1, 1});
    BringTo(Thing("Sausage"), rack->WorldPosition());
    Release();
    RunFor(0.5f);
    ASSERT_TRUE(rack->Contains(Thing("Sausage")));
    RunFor(Time() - 1.5f);
    EXPECT_FALSE(Cooked("Sausage"));
    RunFor(1.2f);
    EXPECT_TRUE(Cooked("Sausage"));
}

// Laid on cold, the food waits for the fire; put out after five seconds, it is not cooked, and lit again it needs
// the whole time once more.
TEST_P(GrillTest, SwitchingOffCancelsTheCookingAndSwitchingOnStartsItAfresh) {
    Load(false);
    Lay("Sausage");
    RunFor(Time() + 1);
    EXPECT_FALSE(Cooked("Sausage")) << "a cold grill cooks nothing";
    Switch();
    RunFor(5);
    Switch();
    EXPECT_FALSE(Smoking());
    RunFor(Time());
    EXPECT_FALSE(Cooked("Sausage"));
    Switch();
    RunFor(Time() - 1);
    EXPECT_FALSE(Cooked("Sausage"));
    RunFor(1.2f);
    EXPECT_TRUE(Cooked("Sausage"));
}

TEST_P(GrillTest, ASecondFoodNeedsItsOwnTimeAndWhatIsNotFoodFallsOff) {
    Load(true);
    Lay("Sausage");
    RunFor(Time() / 2);
    rack->Remove(Thing("Sausage"));
    Frames(2);
    Lay("Corn");
    RunFor(Time() / 2 + 0.5f);
    EXPECT_FALSE(Cooked("Corn")) << "the first food's timer is gone with it";
    EXPECT_FALSE(Cooked("Sausage"));
    RunFor(Time() / 2);
    EXPECT_TRUE(Cooked("Corn"));
    rack->Remove(Thing("Corn"));
    Frames(2);
    Lay("Spade");
    RunFor(0.5f);
    EXPECT_FALSE(rack->Contains(Thing("Spade")));
}

// Saved lit: it smokes, its loop sounds and its coals glow from the start; put out, every coal fades in its second
// second.
TEST_P(GrillTest, AGrillSavedLitStartsLit) {
    Load(true);
    EXPECT_TRUE(Smoking());
    RunFor(0.5f);
    EXPECT_GT(Glow("A"), 0.4f) << "the first coal glows up";
    EXPECT_LT(Glow("B"), 0.01f);
    RunFor(4);
    EXPECT_GT(Glow("B"), 0.4f) << "then the next";
    Switch();
    RunFor(0.5f);
    EXPECT_GE(Glow("A"), 1) << "put out, a coal shows full for a second";
    EXPECT_GE(Glow("B"), 1);
    RunFor(1.7f);
    EXPECT_LT(Glow("A"), 0.01f);
    EXPECT_LT(Glow("B"), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(BothGrills, GrillTest, ::testing::ValuesIn(Kinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Mirrowen::Locations::Testing
