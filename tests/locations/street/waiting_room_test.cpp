// The dentist's waiting room: the calendar's slots, the cars behind the window, the newspaper holder, the ticket
// machine and the small toys.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/street/dentist_waiting_room/calendar.hpp"
#include "locations/street/dentist_waiting_room/colour_picker.hpp"
#include "locations/street/dentist_waiting_room/ticket_machine.hpp"
#include "locations/street/dentist_waiting_room/tv_and_posters.hpp"
#include "locations/street/dentist_waiting_room/window_cars.hpp"
#include "locations/street/street_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Vec3;

// Adds to the street's fixture the two steps these tests repeat: putting a thing into a socket
// from code, and entering a room by name.
class WaitingRoom : public StreetTest {
protected:
    void Put(Core::MWSocket& socket, const std::string& thing) { socket.Receive(Thing(thing), false, true); }
    void Enter(const char* room) {
        Core::RoomInformations info;
        info.RoomName = room;
        camera->onRoomChanged(info);
        Frames(1);
    }
};

// Three slots of the calendar; a sticker for the first.
TEST_F(WaitingRoom, ACalendarPictureShowsLaterAndNotAfterItsThingWasTakenOut) {
    Room(R"(
- name: Calendar
  MWCStreetCalendar: {firstPoster: "./One#SpriteRenderer", secondPoster: "./Two#SpriteRenderer", thirdPoster: "./Three#SpriteRenderer"}
  children:
    - {name: One, at: [-2, 0], SpriteRenderer: {sprite: "emoji:🌸", enabled: false}, use: toys/socket, with: {id: 1, tag: Street\Calendar}}
    - {name: Two, at: [0, 0], SpriteRenderer: {sprite: "emoji:🌞", enabled: false}, use: toys/socket, with: {id: 2, tag: Street\Calendar}}
    - {name: Three, at: [2, 0], SpriteRenderer: {sprite: "emoji:🍂", enabled: false}, use: toys/socket, with: {id: 3, tag: Street\Calendar}}
- {name: Sticker, use: toys/draggable, at: [-4, -3.2], with: {id: 4, picture: "emoji:⭐", size: [0.5, 0.5], tags: [{socketTag: {name: Street\Calendar}}]}}
- {name: Apple, use: toys/draggable, at: [4, -3.2], with: {id: 5, picture: "emoji:🍎", size: [0.5, 0.5], tags: [{socketTag: {name: Street\Calendar}}]}}
)");
    auto shown = [&](const char* slot) {
        return Find(std::string("Calendar/") + slot).Get<Engine::SpriteRenderer>()->Enabled();
    };
    auto& one = *Find("Calendar/One").Get<Core::MWSocket>();
    auto& two = *Find("Calendar/Two").Get<Core::MWSocket>();
    Put(two, "Apple");
    Put(one, "Sticker");
    RunFor(10);
    one.Remove(Thing("Sticker"));
    EXPECT_FALSE(shown("One"));
    // 40 seconds have now passed since both things went in, beyond the 35 after which a picture
    // comes up. Slot One stays dark because taking the sticker out dropped its count, while Two,
    // left alone, shows.
    RunFor(30);
    EXPECT_FALSE(shown("One")) << "the picture does not come up on an empty slot";
    EXPECT_TRUE(shown("Two")) << "35 s after its thing went in";
    EXPECT_FALSE(shown("Three"));
    // Put back, it counts again from then.
    Put(one, "Sticker");
    // Had the count gone on from the first time, the picture would be long due. Counted from the
    // second, 34 seconds are too few and 35.5 are enough.
    RunFor(34);
    EXPECT_FALSE(shown("One"));
    RunFor(1.5f);
    EXPECT_TRUE(shown("One"));
}

// Two cars behind the window of the waiting room, each driving 1 s; a car moves every 2 s while the room is shown.
class Cars : public WaitingRoom {
protected:
    Cars() {
        Room(R"(
- name: Cars
  MWCStreetStartCarInBG: {cars: [/Red car, /Blue car], waitTime: 1, mainMenuName: MainMenu}
- {name: Red car, at: [4, 2], MWCStreetCarInBackground: {moveTime: 1, leftPos: -4}}
- {name: Blue car, at: [4, 1], MWCStreetCarInBackground: {moveTime: 1, leftPos: -4}}
)");
        starter = &Component<MWCStreetStartCarInBG>("Cars");
    }
    float X(const char* car) { return Find(car).GetTransform().Position().x; }
    // Counts the cars that have left their place at x = 4; the 0.1 of slack keeps rounding from
    // counting as a drive.
    int Away() { return (X("Red car") < 3.9f ? 1 : 0) + (X("Blue car") < 3.9f ? 1 : 0); }
    MWCStreetStartCarInBG* starter = nullptr;
};

TEST_F(Cars, ACarCrossesTheWindowMirroredAndComesBackTheNextTime) {
    // 2.2 seconds leave room for one wait of 1 and one drive of 1, but not for the next wait to
    // end, so the second car still stands at 4.
    RunFor(2.2f);
    EXPECT_EQ(Away(), 1) << "one car has crossed";
    // Which car goes first is left open. The one that crossed is at -4 and the other at 4, so the
    // sign of the red car's x tells them apart.
    const char* gone = X("Red car") < 0 ? "Red car" : "Blue car";
    EXPECT_NEAR(X(gone), -4, 1e-3f);
    EXPECT_FLOAT_EQ(Find(gone).GetTransform().LocalScale().x, -1);
}

// Entering the room again and again restarts its one chain of drives; leaving it stops that chain.
TEST_F(Cars, EnteringTheRoomAgainKeepsOneChainThatLeavingStops) {
    for (int i = 0; i < 4; ++i)
        Enter("Dentist Waiting Room");
    // MainMenu is the mainMenuName given in the room text. Bedroom, entered next, is neither that
    // nor the waiting room, and so it stops the chain.
    Enter("MainMenu");
    EXPECT_TRUE(starter->Driving()) << "the main menu lets it run";
    Enter("Bedroom");
    EXPECT_FALSE(starter->Driving());
    const float red = X("Red car"), blue = X("Blue car");
    // Six seconds would hold at least one more drive of a chain still running. The places are
    // noted after leaving and compared with themselves, so it does not matter where the cars stood
    // by then.
    RunFor(6);
    EXPECT_FLOAT_EQ(X("Red car"), red) << "no chain is left over";
    EXPECT_FLOAT_EQ(X("Blue car"), blue);
}

TEST_F(WaitingRoom, TheNewspaperHolderPutsEachThingInItsFirstFreePlace) {
    Room(R"(
- name: Holder
  use: toys/socket
  with: {id: 1, tag: Street\Paper, size: [3, 1], capacity: 3, places: 3}
  MWCStreetNewspaperHolder: {positions: [./Left, ./Middle, ./Right]}
  children:
    - {name: Left, at: [-1, 0]}
    - {name: Middle, at: [0, 0]}
    - {name: Right, at: [1, 0]}
- {name: Newspaper, use: toys/draggable, at: [-4, -3.2], with: {id: 2, picture: "emoji:📰", size: [0.5, 0.5], tags: [{socketTag: {name: Street\Paper}}]}}
- {name: Comic, use: toys/draggable, at: [4, -3.2], with: {id: 3, picture: "emoji:📒", size: [0.5, 0.5], tags: [{socketTag: {name: Street\Paper}}]}}
)");
    auto& holder = *Find("Holder").Get<Core::MWSocket>();
    auto in = [&](const char* thing) { return Named(thing).GetTransform().Parent()->Owner().Name(); };
    Put(holder, "Newspaper");
    Put(holder, "Comic");
    EXPECT_EQ(in("Newspaper"), "Left");
    EXPECT_EQ(in("Comic"), "Middle") << "the next free place, not the taken one";
    EXPECT_NEAR(Named("Newspaper").GetTransform().LocalEulerAngles().z, 90, 1e-3f) << "a newspaper lies turned";
    EXPECT_NEAR(Named("Comic").GetTransform().LocalEulerAngles().z, 0, 1e-3f);
    // Left is now free and Middle still taken. Were the places handed out in turn, the newspaper
    // would go to Right when it is put back.
    holder.Remove(Thing("Newspaper"));
    Put(holder, "Newspaper");
    EXPECT_EQ(in("Newspaper"), "Left") << "a place is free again once its thing is taken";
}

// The machine, and its slot with three tickets in its pool: one comes out before they are sent back in turn.
class Tickets : public WaitingRoom {
protected:
    Tickets() {
        // The manager is made and woken before the room, so that it is already there when the
        // slot's spawner and its pool are built.
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
        Room(R"(
- name: Machine
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetTicketMachine: {ticketSpawner: "/Slot#BoxCollider2D"}
- name: Slot
  at: [2, 0]
  use: toys/spawner
  with: {tag: Street\Ticket, pause: 0}
  MWClickSpawner: {generateInPointer: false}
  BoxCollider2D: {enabled: false}
  MWCStreetTicketMachineSpawner: {poolChildren: [./Pool/Ticket 1, ./Pool/Ticket 2, ./Pool/Ticket 3]}
  children:
    - name: Pool
      children:
)" + Ticket(1) +
             Ticket(2) + Ticket(3));
        spawner = &Component<MWCStreetTicketMachineSpawner>("Slot");
    }
    // Two things are undone here: the manager is destroyed, unless that has happened already, and
    // Instance is cleared, since it outlives the fixture and would otherwise still point at the
    // destroyed manager when the next test runs.
    ~Tickets() override {
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        Core::MWPoolManager::Instance = nullptr;
    }
    // Gives one ticket as text for the pool's children. The eight spaces in front must match the
    // depth at which the room text breaks off, and the id is the number with a 0 after it, so 20
    // for Ticket 2.
    static std::string Ticket(int n) {
        const std::string id = std::to_string(n);
        return "        - {name: Ticket " + id + ", use: toys/draggable, with: {id: " + id +
               "0, picture: \"emoji:🎫\", size: [0.5, 0.5], tags: [{socketTag: "
               "{name: Street\\Ticket}}]}, children: [{name: Sprites, children: [{name: Number, WorldText: {text: "
               "\"\"}}]}]}\n";
    }
    Core::MWPoolManager* pool = nullptr;
    MWCStreetTicketMachineSpawner* spawner = nullptr;
};

TEST_F(Tickets, EachPressGivesOneTicketWithTheNextNumber) {
    // A press on the machine, a tap on the slot, and time for the ticket to fall clear of it and for a ticket sent
    // back to fly home.
    auto print = [&](bool press) {
        if (press)
            Tap({-3, 0});
        Tap({2, 0});
        RunFor(3);
    };
    // Three tickets lie in the pool, but just one may come out before older ones are sent back;
    // the count drops to 0 with the first.
    EXPECT_EQ(spawner->poolChildrenCount, 1);
    print(false);
    EXPECT_EQ(spawner->index, 0) << "the slot gives nothing before the machine is pressed";
    print(true);
    EXPECT_EQ(spawner->index, 1);
    // The number is reached by place, as the second child of the ticket's first child, so a child
    // put in before it would break this line.
    EXPECT_EQ(Named("Ticket 1").GetTransform().Child(0)->Child(1)->Owner().Get<Engine::WorldText>()->text, "1");
    EXPECT_EQ(spawner->poolChildrenCount, 0);
    print(false);
    EXPECT_EQ(spawner->index, 1) << "one ticket per press";
    // Jumps near the top of the numbering instead of pressing hundreds of times. The ticket that
    // follows is thus only the second to come out, although its number is 999.
    spawner->index = 998;
    print(true);
    EXPECT_EQ(spawner->index, 999);
    EXPECT_EQ(spawner->poolChildren.back()->Owner().Name(), "Ticket 1") << "the oldest went back, to the list's end";
    EXPECT_FALSE(Named("Ticket 1").ActiveInHierarchy());
}

TEST_F(Tickets, After999ComesNought) {
    spawner->index = 999;
    Tap({-3, 0});
    Tap({2, 0});
    RunFor(0.5f);
    EXPECT_EQ(spawner->index, 0);
}

TEST_F(WaitingRoom, TheStepsDrawASittingFigureSmallerUntilItGetsUp) {
    Room(R"(
- name: Steps
  use: toys/socket
  with: {id: 1, tag: Street\Steps, size: [2, 1]}
  MWCStreetWaitingRoomStairSit: {scale: 0.7}
- {name: Teddy, use: toys/draggable, at: [-4, -3.2], with: {id: 2, picture: "emoji:🧸", size: [0.5, 0.5], tags: [{socketTag: {name: Street\Steps}}]}}
)");
    auto& steps = *Find("Steps").Get<Core::MWSocket>();
    Thing("Teddy").GetTransform().SetLocalScale({1.3f, 1.3f, 1});
    Put(steps, "Teddy");
    // The scale is set and not multiplied: 1.3 times 0.7 would be 0.91. Getting up likewise sets
    // it to 1, not to the 1.3 from before.
    EXPECT_NEAR(Named("Teddy").GetTransform().LocalScale().x, 0.7f, 1e-4f);
    steps.Remove(Thing("Teddy"));
    EXPECT_NEAR(Named("Teddy").GetTransform().LocalScale().x, 1, 1e-4f) << "back to its own size, whatever it was";
}

TEST_F(WaitingRoom, TheTelevisionShowsOneChannelAtATime) {
    Room(R"(
- name: TV
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetTV: {screens: [./A, ./B, ./C]}
  children: [{name: A, active: false}, {name: B, active: false}, {name: C, active: false}]
)");
    auto& tv = Component<MWCStreetTV>("TV");
    // The channels are all off in the room text, yet the first round, before any tap, expects one
    // to be on: the television lights it by itself.
    for (int i = 0; i < 12; ++i) {
        int on = 0;
        for (const char* channel : {"TV/A", "TV/B", "TV/C"})
            on += Find(channel).ActiveSelf() ? 1 : 0;
        EXPECT_EQ(on, 1);
        // The letter is worked out from index, 0 for A up to 2 for C, so the screens have to stay
        // listed in alphabetical order.
        EXPECT_TRUE(Find(std::string("TV/") + static_cast<char>('A' + tv.index)).ActiveSelf());
        Tap({0, 0});
    }
}

// The palette over a wall that is red on the left and blue on the right.
TEST_F(WaitingRoom, ThePalettesBubblesTakeTheColourShownUnderTheFinger) {
    Room(R"(
- {name: Red wall, at: [-4, 0], SpriteRenderer: {sprite: "emoji:🟥", size: [8, 8], sortingOrder: -10}, scale: [8, 8, 1]}
- {name: Blue wall, at: [4, 0], SpriteRenderer: {sprite: "emoji:🟦", size: [8, 8], sortingOrder: -10}, scale: [8, 8, 1]}
- name: Palette
  layer: 8
  BoxCollider2D: {size: [12, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetGetColor: {}
  MWEInstantiateParticleSystem: {sprite: "emoji:⚪", rate: 10, loop: false}
  MWCStreetOnClickChangePSColor: {}
)");
    auto& picker = Component<MWCStreetGetColor>("Palette");
    auto& burst = Component<Extensions::MWEInstantiateParticleSystem>("Palette");
    // The palette's collider is 12 wide and so takes taps from x = -6 to 6, both this one over the
    // red wall and the later one over the blue.
    Tap({-4, 0});
    RunFor(0.2f);
    EXPECT_GT(picker.resultColor.r, 0.6f);
    EXPECT_LT(picker.resultColor.b, 0.4f);
    EXPECT_NEAR(burst.ParticleSystem()->startColor.r, picker.resultColor.r, 1e-4f);
    EXPECT_TRUE(burst.isPlaying);
    Tap({4, 0});
    RunFor(0.2f);
    EXPECT_GT(picker.resultColor.b, 0.6f);
    EXPECT_LT(picker.resultColor.r, 0.4f);
}

TEST_F(WaitingRoom, APosterTappedAgainRestartsItsOtherPicture) {
    Room(R"(
- name: Poster
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:🦷"}
  MWCStreetPosterChangeSprite: {sprite: "emoji:😁", timeToWait: 1, waitBefore: 0.5}
)");
    auto picture = [&] { return Find("Poster").Get<Engine::SpriteRenderer>()->GetSprite()->Name(); };
    const std::string own = picture();
    Tap({0, 0});
    RunFor(0.6f);
    EXPECT_NE(picture(), own);
    Tap({0, 0});
    // Timed from the first tap, the picture would go back after 0.5 + 1 = 1.5 seconds, only 0.9
    // after the second tap. It is still up at 1.2 and gone at 1.7, which fits 1.5 counted from the
    // second.
    RunFor(1.2f);
    EXPECT_NE(picture(), own) << "timed again from the second tap";
    RunFor(0.5f);
    EXPECT_EQ(picture(), own);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
