// The companions of the ward's sockets and its lookups: a tray of four fixed places, the turn a tray gives its things
// back after a start, a hook that takes things by kind, the dolls found by body and gender, and a box whose things
// go back to it one a call and in turn.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "core/objects/mw_draggable_object.hpp"
#include "engine/math/scripted_draws.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/hospital/ward/character_lookup.hpp"
#include "locations/hospital/ward/drip_stand.hpp"
#include "locations/hospital/ward/medicine_tray.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::CharacterBodyType;

// A small carried thing of a kind, which fits sockets of the tag turned by 30 degrees.
std::string Carried(const char* name, int id, int kind, const char* tag) {
    // The last digit of the id sets the place in the row: 971 gives 1 - 5 = -4 and 975 gives 0, so
    // things with consecutive ids stand one unit apart and do not overlap. The kind is stored in
    // the data holder's ints. The text is a single entry without indentation, ending in a newline.
    return std::string("- {name: ") + name + ", use: toys/draggable, at: [" + std::to_string(id % 10 - 5) +
           ", -3], with: {id: " + std::to_string(id) +
           ", picture: \"emoji:💊\", size: [0.5, 0.5], tags: [{socketTag: {name: " + tag +
           "}, rotate: 30}]}, MWEDataHolder: {ints: " + std::to_string(kind) + "}}\n";
}

// Adds nothing of its own, but serves as the common base of the plain tests and of HookKinds.
class SocketCompanions : public LocationTest {};

TEST_F(SocketCompanions, ATrayGivesEachThingAFixedPlaceAndFreesItWhenTaken) {
    // Four places are given, numbered from 0, while the socket's capacity of -1 sets no limit.
    // That is how a fifth thing can get in and meet a full tray.
    std::string scene = R"(
- name: Tray
  use: toys/socket
  at: [0, 1]
  with: {id: 970, tag: Hospital\Tray, size: [3, 1], capacity: -1}
  MWCCustomSocketPosition: {pos: [[-1, 0.2], [-0.3, 0.2], [0.3, 0.2], [1, 0.2]]}
)";
    for (int i = 1; i <= 5; ++i)
        scene += Carried(("Thing " + std::to_string(i)).c_str(), 970 + i, 0, "Hospital\\Tray");
    Room(scene);
    auto& tray = Component<MWCCustomSocketPosition>("Tray");
    MWSocket& socket = Component<MWSocket>("Tray");
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(socket.Receive(Thing("Thing " + std::to_string(i))));
    RunFor(0.5f);
    // The place is asked for by the thing's id, not its name; -1 means that the thing has none.
    // Things 1 to 3 took places 0 to 2 in the order they came, which leaves 3 as the first free
    // one.
    EXPECT_EQ(tray.GetValue(972), 1);
    EXPECT_EQ(tray.GetFirstPlace(), 3);
    EXPECT_EQ(Thing("Thing 2").LocalPosition(), Vec2(-0.3f, 0.2f));

    socket.Remove(Thing("Thing 2"));
    Frames(1);
    EXPECT_EQ(tray.GetValue(972), -1) << "taking a thing frees its place";
    ASSERT_TRUE(socket.Receive(Thing("Thing 4")));
    RunFor(0.5f);
    EXPECT_EQ(tray.GetValue(974), 1) << "a new thing takes the first free place";
    EXPECT_EQ(Thing("Thing 4").LocalPosition(), Vec2(-0.3f, 0.2f));

    // The order of these two matters. Things 1, 4 and 3 hold places 0, 1 and 2, so Thing 2 gets
    // the last free one, 3, and not its former place. Thing 5 then finds none free.
    ASSERT_TRUE(socket.Receive(Thing("Thing 2")));
    ASSERT_TRUE(socket.Receive(Thing("Thing 5")));
    RunFor(0.5f);
    EXPECT_EQ(tray.GetValue(972), 3);
    EXPECT_EQ(tray.GetValue(975), 0) << "a fifth thing takes place 0";
    EXPECT_EQ(tray.GetValue(971), -1) << "and the thing there is no longer tracked";
}

TEST_F(SocketCompanions, AfterAStartATrayTurnsThingsOfItsKindsBackToItsTurn) {
    std::string scene = R"(
- name: Tray
  use: toys/socket
  at: [0, 1]
  with: {id: 980, tag: Hospital\Tray, size: [3, 1], capacity: -1}
  MWCFixLoadRotate: {ids: [5]}
  children:
)";
    for (const auto& [name, id, kind] : {std::tuple{"Thermometer", 981, 5}, std::tuple{"Pills", 982, 4}}) {
        std::string t = Carried(name, id, kind, "Hospital\\Tray");
        // The four spaces put the line under the tray's children, so the things are in the tray
        // from the start instead of being received later.
        scene += "    " + t.substr(0, t.size() - 1) + "\n";
    }
    Room(scene);
    // Both are turned away after loading and before any time is run, so the tray's correction has
    // something to correct.
    Thing("Thermometer").SetLocalRotation(80);
    Thing("Pills").SetLocalRotation(80);
    RunFor(0.7f);
    // The 30 is the rotate in the tag written by Carried; kind 5 is in the tray's ids and kind 4
    // is not.
    EXPECT_NEAR(Thing("Thermometer").LocalRotation(), 30, 1e-3f);
    EXPECT_NEAR(Thing("Pills").LocalRotation(), 80, 1e-3f) << "a thing of another kind is left turned";
}

// One hook setting with what it should do to three things. The list is scene text, pasted in as it
// stands; takesNoKind is for a thing that carries no data holder at all.
struct KindCase {
    const char* list;
    bool acceptOnly;
    bool takesKind4, takesKind5, takesNoKind;
    // Becomes part of the test's name, so it has to be unique in the suite and made of letters and
    // digits.
    const char* name;
};

class HookKinds : public SocketCompanions, public testing::WithParamInterface<KindCase> {};

TEST_P(HookKinds, TakeOnlyOrNeverTheKindsListed) {
    const KindCase c = GetParam();
    std::string scene = std::string(R"(
- name: Hook
  use: toys/socket
  at: [0, 1]
  with: {id: 990, tag: Hospital\Tray, size: [3, 1.5], capacity: -1}
  MWCIgnoreObject: {ignoreList: )") +
                        c.list + ", acceptOnlyList: " + (c.acceptOnly ? "true" : "false") + "}\n";
    scene += Carried("Four", 991, 4, "Hospital\\Tray") + Carried("Five", 992, 5, "Hospital\\Tray");
    // Written out by hand because Carried would give it a data holder, and with it a kind.
    scene +=
        "- {name: Plain, use: toys/draggable, at: [3, -3], with: {id: 993, picture: \"emoji:📦\", size: [0.5, 0.5], "
        "tags: [{socketTag: {name: Hospital\\Tray}}]}}\n";
    Room(scene);
    MWSocket& hook = Component<MWSocket>("Hook");
    // The first pair states the type for the whole list. Things taken earlier stay on the hook,
    // which has no limit, so they do not keep a later one out.
    for (const auto& [thing, takes] :
         {std::pair{"Four", c.takesKind4}, {"Five", c.takesKind5}, {"Plain", c.takesNoKind}}) {
        // A real drag, since the refusal has to work for a thing let go over the hook by a finger.
        Carry(Thing(thing).WorldPosition(), hook.WorldPosition());
        EXPECT_EQ(hook.Contains(Thing(thing)), takes) << thing;
    }
}

// The four cases follow one rule: a thing is taken when being in the list equals acceptOnly. With
// [4] and false, kind 4 is in the list and refused, while kind 5 and the thing without a kind are
// not in it and are taken.
INSTANTIATE_TEST_SUITE_P(Lists, HookKinds,
                         testing::Values(KindCase{"[4]", true, true, false, false, "AcceptOnlyFour"},
                                         KindCase{"[4]", false, false, true, true, "RefuseFour"},
                                         KindCase{"[]", true, false, false, false, "AnEmptyAcceptListRefusesAll"},
                                         KindCase{"[]", false, true, true, true, "AnEmptyRefuseListRefusesNone"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bed's capacity of -1 lets both adults lie in it at once, which the removal counts below
// depend on.
constexpr const char* Family = R"(
- {name: Lookup, MWCGetRandomCharacter: {}}
- {name: Bed, use: toys/socket, at: [-3, -1], with: {id: 995, tag: Default\CharSleepAreaLeft, size: [3, 1.2], capacity: -1}}
- {name: Mum, use: characters/woman, at: [2, -3.4]}
- {name: Dad, use: characters/man, at: [4, -3.4]}
- {name: Girl, use: characters/girl, at: [6, -3.4]}
)";

TEST_F(SocketCompanions, TheLookupFindsDollsByBodyAndGenderAndTakesThemOutOfBedWhenAsked) {
    WakePoses();
    Room(Family);
    auto& lookup = Component<MWCGetRandomCharacter>("Lookup");
    MWSocket& bed = Component<MWSocket>("Bed");
    ASSERT_TRUE(bed.Receive(Thing("Mum")));
    ASSERT_TRUE(bed.Receive(Thing("Dad")));
    RunFor(0.5f);

    EXPECT_EQ(lookup.GetAllCharacters(CharacterBodyType::Adult, 0, false).size(), 2u) << "0 is either gender";
    EXPECT_TRUE(lookup.GetAllCharacters(CharacterBodyType::Adult, 3, false).empty()) << "3 is nobody";
    // With nobody to return the result is empty and not an error, even when removal is asked for.
    EXPECT_FALSE(lookup.GetAllDraggable(CharacterBodyType::Baby, 0, true)) << "no baby here";
    EXPECT_EQ(&lookup.GetAllGameObject(CharacterBodyType::Adult, 2, false)->GetTransform(),
              &Named("Mum").GetTransform());
    EXPECT_EQ(bed.Count(), 2) << "nobody leaves without removeSocket";

    // The draw is an index into the adults found, with Mum at 0 and Dad at 1. That no draw is left
    // afterwards shows that the choice used up the scripted one.
    Engine::ScriptDraws({1}); // the second of the two adults
    EXPECT_EQ(lookup.GetRandomDraggable(CharacterBodyType::Adult, 0, true).Get(), &Thing("Dad"));
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_FALSE(bed.Contains(Thing("Dad"))) << "the one chosen leaves the bed";
    EXPECT_TRUE(bed.Contains(Thing("Mum"))) << "and only he";
    // Dad goes back so that both adults are in bed again; otherwise the count of 0 below would say
    // nothing about him.
    ASSERT_TRUE(bed.Receive(Thing("Dad")));
    RunFor(0.5f);

    EXPECT_EQ(lookup.GetAllDraggables(CharacterBodyType::Adult, 0, true).size(), 2u);
    EXPECT_EQ(bed.Count(), 0) << "every adult leaves the bed, though the caller may use only the first";
}

constexpr const char* Box = R"(
- name: Box
  use: toys/spawner
  at: [-3, -2]
  with: {picture: "emoji:🩹", tag: Hospital\Plasters}
  MWIdentifier: {ID: 1000}
  MWCClickSpawnReset: {}
  children:
    - name: Pool
      children:
        - {name: First, use: toys/draggable, with: {id: 1001, picture: "emoji:🩹", tags: [{socketTag: {name: Hospital\Plasters}}]}}
        - {name: Second, use: toys/draggable, with: {id: 1002, picture: "emoji:🩹", tags: [{socketTag: {name: Hospital\Plasters}}]}}
        - {name: Third, use: toys/draggable, with: {id: 1003, picture: "emoji:🩹", tags: [{socketTag: {name: Hospital\Plasters}}]}}
)";

TEST_F(SocketCompanions, TheBoxTakesBackItsThingsOneACallAndInTurn) {
    Room(Box);
    RunFor(0.3f);
    auto& reset = Component<MWCClickSpawnReset>("Box");
    ASSERT_EQ(reset.list.size(), 3u);
    const char* names[] = {"First", "Second", "Third"};
    // Takes each thing out of play as a child would: switched on, out of the pool and away from
    // the box. The path through Box/Pool holds only until SetParent moves the thing to the top of
    // the scene.
    for (const char* n : names) {
        Find(std::string("Box/Pool/") + n).SetActive(true);
        Thing(n).GetTransform().SetParent(nullptr, true);
        Thing(n).SetWorldPosition({3, -2});
    }
    // Four calls for three things: the turn goes 0, 1, 2 and back to 0, even though the first
    // thing is already home by then. Next is read before ResetOne because the reset moves the turn
    // on.
    for (int call = 0; call < 4; ++call) {
        EXPECT_EQ(reset.Next(), call % 3) << "call " << call;
        reset.ResetOne();
        Frames(2);
    }
    // Four resets have been made, and 4 % 3 is 1.
    EXPECT_EQ(reset.Next(), 1);
    for (const char* n : names)
        EXPECT_FALSE(Named(n).ActiveSelf()) << n << " went back"; // without pools, back means out of play
}

} // namespace
} // namespace Mirrowen::Locations::Testing
