// The drip stand beside a bed: a bag drains only while a patient lies in the bed, a step each `waitTime`, down a
// tube of its colour; a draining bag stays on, the patient leaving stops it where it is, a clear bag or one without a
// colour is never hung, and a bag pushed off by a new one is filled again.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/hospital/ward/drip_stand.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// NAME, AT, ID and HOLDER are marks that MakeBag swaps for values. The machine counts steps in
// `current`, from 0 up to 3, but `states` holds three pictures, so a picture index runs from 0 to
// 2.
constexpr const char* Bag = R"(
- name: NAME
  use: toys/draggable
  at: AT
  with: {id: ID, picture: "emoji:🩸", size: [0.8, 1], tags: [{socketTag: {name: Hospital\DripBag}}]}
  HOLDER
  StateMachine:
    machineName: Drip
    startState: Hanging
    states: [{name: Hanging}]
    variables:
      - {name: max, kind: Integer, integer: 3, set: true}
      - {name: current, kind: Integer, integer: 0, set: true}
      - {name: states, kind: Pictures, pictures: ["emoji:🟥", "emoji:🟧", "emoji:⬜"]}
)";

// With `waitTime` at 0.5, a full bag of three steps runs out in about 1.5 s, and the tests' run
// times are to be read against that. The tube starts inactive, so a shown tube has been switched
// on since the scene was loaded.
constexpr const char* Stand = R"(
- {name: Bed, use: toys/socket, at: [-3, -2], with: {id: 931, tag: Default\CharSleepAreaRight, size: [3, 1.2]}}
- name: Stand
  at: [2, 0]
  MWCHospitalSetIV: {bedSocket: "/Bed#MWSocket", ivSocket: "/Stand/Hook#MWSocket", ivline: {_target: /Stand/Tube}, waitTime: 0.5}
  children:
    - name: Hook
      use: toys/socket
      at: [0, 1.5]
      with: {id: 932, tag: Hospital\DripBag, size: [1, 1.2], capacity: -1}
      MWSocket: {DiscardLastItem: true}
    - name: Tube
      active: false
      children: [{name: Line, at: [0, -1], LineRenderer: {positions: [[0, 0, 0], [-2, -2, 0]]}}]
- {name: Girl, use: characters/girl, at: [5, -3.4]}
)";

class DripStand : public LocationTest {
protected:
    static std::string MakeBag(const char* name, const char* at, int id, const char* holder) {
        std::string b = Bag;
        // The search is case-sensitive and takes the first match, so `id:` is passed over and ID
        // is hit. A mark missing from the template would make `find` return npos and `replace`
        // throw std::out_of_range.
        auto put = [&](const std::string& key, const std::string& value) { b.replace(b.find(key), key.size(), value); };
        put("NAME", name);
        put("AT", at);
        put("ID", std::to_string(id));
        put("HOLDER", holder);
        return b;
    }
    void Build() {
        WakePoses();
        std::string scene = Stand;
        scene += MakeBag("Red bag", "[-5, -2.8]", 941, "MWEDataHolder: {colors: \"#D0342C\"}");
        scene += MakeBag("Second bag", "[-1, -2.8]", 942, "MWEDataHolder: {colors: \"#4F8FC0\"}");
        scene += MakeBag("Clear bag", "[0.5, -2.8]", 943, "MWEDataHolder: {colors: [1, 1, 1, 0]}");
        // This bag gets no colour holder at all: `{}: {}` only fills the HOLDER line, and the
        // erase below cuts that whole line, indent and line break included, before the scene is
        // loaded.
        scene += MakeBag("Plain bag", "[4, -2.8]", 944, "{}: {}");
        const std::string empty = "  {}: {}\n";
        if (auto at = scene.find(empty); at != std::string::npos)
            scene.erase(at, empty.size());
        Room(scene);
        RunFor(0.8f);
    }
    MWSocket& Hook() { return Component<MWSocket>("Hook"); }
    MWSocket& Bed() { return Component<MWSocket>("Bed"); }
    Engine::StateMachine& Machine(const char* bag) { return Component<Engine::StateMachine>(bag); }
    // A machine without a `current` value gives -1, which matches none of the counts the tests
    // expect, so a missing variable fails instead of passing for a full bag.
    int Drained(const char* bag) { return Machine(bag).GetInt("current").value_or(-1); }
    Engine::LineRenderer& Tube() { return *Find("Stand/Tube/Line").Get<Engine::LineRenderer>(); }
    // The tube's object shows and hides the line it holds.
    bool TubeShown() { return Find("Stand/Tube").ActiveSelf(); }
    // Read from the bag's draggable collider: disabled means a hand can't pick the bag up, though
    // its socket can still let it go.
    bool Grabbable(const char* bag) { return Thing(bag).Physics()->DraggableCollider()->Enabled(); }
    // Whether the bag shows its picture of that step.
    bool Shows(const char* bag, int step) {
        const Ref<Engine::SpriteRenderer> picture = Thing(bag).Sprites()->MainSprite();
        // The pictures come from the bag's own machine, so `step` must be 0, 1 or 2.
        return picture->GetSprite() == Machine(bag).GetPictures("states").at(step);
    }
    Color Colour(const char* bag) { return Component<Extensions::MWEDataHolder>(bag).colors; }
};

// One bag is followed through four phases: hung with no patient, draining, paused, and run out.
// Each phase starts from the count the last one left, so the order matters.
TEST_F(DripStand, ABagDrainsStepByStepOnlyWhileAPatientLiesInTheBed) {
    Build();
    ASSERT_TRUE(Hook().Receive(Thing("Red bag")));
    // Three times `waitTime`: a bag that drained without a patient would be empty by now, not at
    // 0.
    RunFor(1.5f);
    EXPECT_FALSE(TubeShown()) << "no patient, no tube";
    EXPECT_EQ(Drained("Red bag"), 0);

    ASSERT_TRUE(Bed().Receive(Thing("Girl")));
    Frames(2);
    EXPECT_TRUE(TubeShown());
    EXPECT_EQ(Tube().startColor, Colour("Red bag"));
    EXPECT_TRUE(Shows("Red bag", 0));
    EXPECT_NEAR(Find("Stand/Tube/Line").GetTransform().Position().x, Thing("Red bag").WorldPositionX(), 1e-3f);
    EXPECT_TRUE(Grabbable("Red bag")) << "a full bag comes off until it starts to drain";
    // Just past one `waitTime` of 0.5 s, and well short of the second step at 1 s.
    RunFor(0.6f);
    EXPECT_EQ(Drained("Red bag"), 1);
    EXPECT_FALSE(Grabbable("Red bag")) << "a draining bag stays on the stand";

    Bed().Remove(Thing("Girl"));
    // Long enough for the two steps left, so a count still at 1 shows that draining has stopped.
    RunFor(1.5f);
    EXPECT_FALSE(TubeShown()) << "the patient gone, the tube goes";
    EXPECT_EQ(Drained("Red bag"), 1) << "and the bag stops where it was";

    ASSERT_TRUE(Bed().Receive(Thing("Girl")));
    RunFor(0.1f);
    EXPECT_TRUE(Shows("Red bag", 1)) << "it goes on from the step it reached";
    // With the 0.1 s above this makes 1.3 s since the patient came back: steps at about 0.5 and 1
    // s take the count from 1 to 3.
    RunFor(1.2f);
    EXPECT_EQ(Drained("Red bag"), 3);
    // The count is 3 but the last picture has index 2, so the two numbers part here.
    EXPECT_TRUE(Shows("Red bag", 2));
    EXPECT_TRUE(TubeShown()) << "an empty bag's tube stays, run clear";
    EXPECT_EQ(Tube().startColor.a, 0);
    EXPECT_EQ(Tube().endColor.a, 0);
    // Time for two more steps, which must not take the count past `max`.
    RunFor(1);
    EXPECT_EQ(Drained("Red bag"), 3);
}

// The bags are carried by hand instead of being given to the hook with Receive, so the refusal is
// tested on the way a player would hang them.
TEST_F(DripStand, AClearBagOrOneWithoutAColourIsNeverHung) {
    Build();
    for (const char* bag : {"Clear bag", "Plain bag"}) {
        const Vec2 from = Thing(bag).WorldPosition();
        Carry(from, Hook().WorldPosition());
        EXPECT_FALSE(Hook().Contains(Thing(bag))) << bag;
    }
    // Without this the test would also pass if the carry never reached the hook.
    Carry(Thing("Red bag").WorldPosition(), Hook().WorldPosition());
    EXPECT_TRUE(Hook().Contains(Thing("Red bag"))) << "a coloured bag carried the same way is hung";
}

TEST_F(DripStand, ABagPushedOffByANewOneIsFilledAgainAndTheNewOneDrains) {
    Build();
    ASSERT_TRUE(Bed().Receive(Thing("Girl")));
    ASSERT_TRUE(Hook().Receive(Thing("Red bag")));
    // Steps at about 0.5 and 1 s give a count of 2, so the bag is partly drained, and off limits
    // to the hand, when the new one arrives.
    RunFor(1.2f);
    ASSERT_EQ(Drained("Red bag"), 2);
    Carry(Thing("Second bag").WorldPosition(), Hook().WorldPosition());
    ASSERT_TRUE(Hook().Contains(Thing("Second bag")));
    RunFor(0.2f);
    EXPECT_FALSE(Hook().Contains(Thing("Red bag")));
    EXPECT_EQ(Drained("Red bag"), 0) << "filled again";
    EXPECT_TRUE(Grabbable("Red bag"));
    EXPECT_EQ(Drained("Second bag"), 1);
    EXPECT_EQ(Tube().startColor, Colour("Second bag"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
