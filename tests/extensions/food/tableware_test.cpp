// Plates and cutlery with real touches: the pan slides its fried egg onto a plate, the fork takes it bite by bite to
// a doll's mouth, a ladle of soup makes a plate of soup that a spoon empties in five spoonfuls, and a plate held
// over the trash tips out what it holds.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/cooking/egg.hpp"
#include "extensions/cooking/ladle.hpp"
#include "extensions/cooking/soup_pot.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/food/cutlery.hpp"
#include "extensions/food/fork.hpp"
#include "extensions/food/plate.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Tableware : public ExtensionsTest {
protected:
    Tableware() {
        WakePoses();
        // The shipped pool manager, with the crumbs that fly at each bite.
        Engine::ContentIssues issues;
        pools = dynamic_cast<Core::MWPoolManager*>(Engine::ReadDataAsset(ContentFolder(), "managers/pools", issues));
        EXPECT_TRUE(pools && pools->foodParticle) << "the pools load with their crumbs";
        if (pools)
            pools->HandleAwake();
        Room(R"(
- {name: Girl, use: characters/girl, at: [-5.5, -3.4]}
- {name: Plate, use: food/plate, at: [-1, -3.4], with: {id: 1}}
- {name: Fork, use: food/fork, at: [1, -3.4], with: {id: 2}}
- {name: Spoon, use: food/spoon, at: [2, -3.4], with: {id: 3}}
- {name: Knife, use: food/spoon, at: [3, -3.4], with: {id: 4}, MWESilverware: {type: KNIFE}}
- {name: Pot, use: cooking/soup_pot, at: [5, -3.4], with: {id: 5}}
- {name: Egg, use: cooking/egg, at: [-3, -3.4], with: {id: 6}}
- {name: Trash, use: toys/socket, at: [0, 2.6], with: {id: 7, tag: Miscs\TrashCan, size: [2, 1.5], capacity: -1}}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
        plate = Find("Plate/Sprites/Top").Get<MWEPlate>().Get();
    }
    Vec2 Mouth() const { return girl->socketData.mouth->WorldPosition(); }
    // A finger takes the thing a little above its foot and brings its foot to `to`, where it stays.
    void Hold(MWBehaviour& thing, Vec2 to, float grip = 0.4f) { Hold(thing, to, Vec2{0, grip}); }
    void Hold(MWBehaviour& thing, Vec2 to, Vec2 grip) {
        const Vec2 from = thing.WorldPosition() + grip;
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        finger = from;
        for (int i = 1; i <= 8; ++i) {
            finger = from + (to + grip - from) * (static_cast<float>(i) / 8);
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
        MoveHeld(thing, to);
    }
    // The held thing's foot to `to`, by small steps of the finger.
    void MoveHeld(MWBehaviour& thing, Vec2 to) {
        for (int i = 0; i < 3; ++i) {
            finger = finger + (to - thing.WorldPosition());
            TouchScript::Move(1, Pixel(finger));
            Frames(2);
        }
    }
    // The finger goes from one place to another in steps and stays a moment.
    void CarryFinger(Vec2 from, Vec2 to) {
        for (int i = 1; i <= 10; ++i) {
            finger = from + (to - from) * (static_cast<float>(i) / 10);
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
        Frames(10);
    }
    // Small moves of the finger where it is, as a hand never holds quite still.
    void Wiggle() {
        for (int i = 0; i < 6; ++i) {
            finger = finger + Vec2{i % 2 ? 0.05f : -0.05f, 0};
            TouchScript::Move(1, Pixel(finger));
            Frames(2);
        }
    }
    void LetGo() {
        TouchScript::Up(1, Pixel(finger));
        Frames(40);
    }
    Vec2 PlateTop() { return plate->WorldPosition() + Vec2{0, 0.2f}; }
    // Where cutlery's foot goes so that its tip, 1.9 above, is at the place.
    static Vec2 TipAt(Vec2 place) { return place - Vec2{0, 1.9f}; }
    Ref<MWSocket> OnPlate() { return plate->PlateSocket(); }
    // Lays a cooked egg on the plate, as the pan does.
    MWEEgg& CookedEggOnPlate() {
        MWEEgg& egg = *Find("Egg").Get<MWEEgg>();
        egg.isCooked = true;
        OnPlate()->Receive(*egg.Get<MWDraggableObject>(), Core::MWSocketTag({"Consumables\\Plate"}, {0, 0}, 0, false));
        Frames(5);
        return egg;
    }
    static std::string Look(MWBehaviour& b) {
        return b.GetInChildren<Engine::SpriteRenderer>(true)->GetSprite()->Name();
    }

    ~Tableware() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    static int Crumbs() {
        int n = 0;
        for (Engine::Scene* s : Engine::World::Current().Scenes())
            for (Engine::SceneObject* r : s->Roots())
                n += r->Name() == "Crumbs(Clone)" && !r->IsDestroyPending();
        return n;
    }

    Core::MWPoolManager* pools = nullptr;
    MWECharacterController* girl = nullptr;
    MWEPlate* plate = nullptr;
    Vec2 finger;
};

TEST_F(Tableware, AForkTakesOneBiteAVisitAndTheMouthEatsIt) {
    MWEEgg& egg = CookedEggOnPlate();
    MWEFork& fork = *Find("Fork").Get<MWEFork>();
    Hold(fork, TipAt(PlateTop()));
    RunFor(3);
    EXPECT_TRUE(fork.HoldsBite());
    EXPECT_EQ(Look(egg), "egg_bite_1") << "one bite, however long it stays";
    MoveHeld(fork, TipAt(Mouth()));
    Wiggle();
    EXPECT_FALSE(fork.HoldsBite()) << "eaten at the mouth";
    MoveHeld(fork, TipAt(PlateTop()));
    RunFor(1.3f);
    EXPECT_EQ(Look(egg), "egg_bite_2") << "a new visit, a new bite";
    LetGo();

    // A raw egg gives the fork nothing.
    egg.isCooked = false;
    Hold(fork, TipAt(PlateTop()));
    RunFor(1.5f);
    EXPECT_EQ(Look(egg), "egg_bite_2");
    LetGo();
}

TEST_F(Tableware, APlateOfSoupGivesFiveSpoonfulsAndTakesOnlyCutleryAndLadles) {
    MWESoupLaddleSpawner& pot = *Find("Pot").Get<MWESoupLaddleSpawner>();
    // A tap on the pot puts a ladle of soup into the finger, which carries it to the plate.
    const Vec2 at = pot.WorldPosition() + Vec2{0, 0.7f};
    TouchScript::Down(1, Pixel(at));
    Frames(3);
    ASSERT_TRUE(pot.laddleInstance());
    EXPECT_NEAR(pot.soupSprite->GetTransform().LocalScale().x, 0.95f, 1e-4f);
    CarryFinger(at, PlateTop() + Vec2{0, 0.3f});
    LetGo();
    ASSERT_TRUE(plate->hasSoup);
    EXPECT_FALSE(pot.laddleInstance()) << "the ladle is gone";
    const float poured = plate->soupInstance()->GetTransform().LocalScale().x;

    // Anything else is refused while the soup is there.
    MWEEgg& egg = *Find("Egg").Get<MWEEgg>();
    Hold(egg, PlateTop());
    LetGo();
    EXPECT_FALSE(OnPlate()->Contains(*egg.Get<MWDraggableObject>()));

    // A knife takes no soup.
    MWESilverware& knife = *Find("Knife").Get<MWESilverware>();
    Hold(knife, TipAt(PlateTop()));
    RunFor(1);
    EXPECT_TRUE(knife.isEmpty());
    LetGo();

    MWESilverware& spoon = *Find("Spoon").Get<MWESilverware>();
    const float left[] = {0.8f, 0.64f, 0.512f, 0.4096f};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Hold(spoon, TipAt(PlateTop()));
        RunFor(0.7f);
        EXPECT_FALSE(spoon.isEmpty()) << "a spoonful";
        if (i < 4) {
            ASSERT_TRUE(plate->soupInstance());
            EXPECT_NEAR(plate->soupInstance()->GetTransform().LocalScale().x, poured * left[i], 1e-4f);
        }
        MoveHeld(spoon, TipAt(Mouth()));
        const int crumbs = Crumbs();
        Frames(40);
        EXPECT_TRUE(spoon.isEmpty()) << "eaten";
        EXPECT_EQ(Crumbs(), crumbs + 1) << "with a burst of crumbs";
        LetGo();
    }
    EXPECT_FALSE(plate->hasSoup);
    EXPECT_FALSE(plate->soupInstance());
}

TEST_F(Tableware, AnEmptyLadleLeavesNoSoup) {
    MWESoupLaddleSpawner& pot = *Find("Pot").Get<MWESoupLaddleSpawner>();
    const Vec2 at = pot.WorldPosition() + Vec2{0, 0.7f};
    TouchScript::Down(1, Pixel(at));
    Frames(3);
    ASSERT_TRUE(pot.laddleInstance());
    MWESoupLaddle& ladle = *pot.laddleInstance();
    ladle.isEmpty = true;
    CarryFinger(at, PlateTop() + Vec2{0, 0.3f});
    LetGo();
    EXPECT_FALSE(plate->hasSoup);
    EXPECT_FALSE(pot.laddleInstance()) << "destroyed all the same";
}

TEST_F(Tableware, APlateHeldOverTheTrashTipsOutWhatItHolds) {
    OnPlate()->maxAcceptedItems = 2;
    MWEEgg& egg = CookedEggOnPlate();
    MWDraggableObject& fork = *Find("Fork").Get<MWDraggableObject>();
    OnPlate()->Receive(fork, Core::MWSocketTag({"Consumables\\Plate"}, {0, 0}, 0, false));
    Frames(5);
    ASSERT_EQ(OnPlate()->Count(), 2);
    MWSocket& trash = *Find("Trash").Get<MWSocket>();
    std::vector<std::pair<float, MWDraggableObject*>> arrived;
    trash.OnReceivedObject.Add(
        nullptr, [&](Ref<MWBehaviour>, Ref<MWDraggableObject> d) { arrived.emplace_back(Engine::Time(), d.Get()); });
    // By its rim, beside what lies on it.
    const float start = Engine::Time();
    Hold(*plate->mwo, trash.WorldPosition() - Vec2{0, 0.2f}, Vec2{0.85f, 0.05f});
    RunFor(2.5f);
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0].second, egg.Get<MWDraggableObject>().Get()) << "first in, first out";
    EXPECT_EQ(arrived[1].second, &fork);
    EXPECT_GT(arrived[0].first - start, 1.f) << "only after a moment over the trash";
    EXPECT_NEAR(arrived[1].first - arrived[0].first, 0.5f, 0.05f);
    EXPECT_EQ(OnPlate()->Count(), 0);
    LetGo();
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
