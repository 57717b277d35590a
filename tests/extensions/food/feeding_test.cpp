// A doll fed and given drinks with real touches: a cookie held to its mouth is eaten bite by bite, a bottle held
// beside a cup pours into it, and the cup held to the mouth is drunk from in sips.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/food/food.hpp"
#include "extensions/food/food_from_a_tray.hpp"
#include "extensions/liquids/bottle.hpp"
#include "extensions/liquids/bowl.hpp"
#include "extensions/liquids/cave_bowl.hpp"
#include "extensions/liquids/cup.hpp"
#include "extensions/liquids/pet_water_bowl.hpp"
#include "extensions/liquids/water_sprite.hpp"
#include "extensions/wearables/mask.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Feeding : public ExtensionsTest {
protected:
    // `more` adds objects of a test's own to the room.
    explicit Feeding(std::string_view more = {}) {
        WakePoses();
        Room(std::string(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Cookie, use: food/cookie, at: [-1, -3.4]}
- {name: Pancake, use: food/pancake, at: [1, -3.4]}
- {name: Milk, use: food/bottle, at: [3, -3.4], with: {colour: "#FFF6E6", level: 1}}
- {name: Cup, use: food/cup, at: [5, -3.4], with: {colour: "#93CFEA", level: 0}}
- name: Juice
  use: food/cookie
  at: [-2.5, -3.4]
  MWEFoodItemFromTray: {isLiquid: true, destroyDelay: 0.2, destroyLength: 0.2}
  MWEFoodRefiller: {refillInterval: 1}
- {name: Cereal, use: food/bowl, at: [-6, -3.4], with: {level: 0.6}}
- name: Pan
  at: [0, 1.5]
  layer: 8
  BoxCollider2D: {size: [1.6, 0.8], isTrigger: true}
  MWHovering: {hoverTag: {name: Cooking\Pan}}
)") + std::string(more));
        girl = Find("Girl").Get<MWECharacterController>().Get();
    }
    Vec2 Mouth() const { return girl->socketData.mouth->WorldPosition(); }
    static std::string Look(MWBehaviour& b) {
        return b.Get<MWDraggableObject>()->Sprites()->MainSprite()->GetSprite()->Name();
    }
    // A finger takes the thing by its middle, brings it so that its bottom edge is at `to`, and holds it there.
    void HoldAt(MWBehaviour& thing, Vec2 grip, Vec2 to, float seconds) {
        MWDraggableObject& d = *thing.Get<MWDraggableObject>();
        const Vec2 from = thing.WorldPosition() + grip;
        TouchScript::Down(1, Pixel(from));
        Frames(1);
        Vec2 finger = from;
        for (int i = 1; i <= 8; ++i) {
            finger = from + (to + grip - from) * (static_cast<float>(i) / 8);
            TouchScript::Move(1, Pixel(finger));
            Frames(1);
        }
        // The lift raises what is held above the finger: bring its bottom to the place.
        for (int i = 0; i < 3; ++i) {
            finger = finger + (to - d.WorldPosition());
            TouchScript::Move(1, Pixel(finger));
            Frames(2);
        }
        RunFor(seconds);
        lastFinger = finger;
    }
    // Lets go where it is held, or first carries it to the side by `aside`.
    void LetGo(Vec2 aside = {0, 0}) {
        for (int i = 1; i <= 6 && (aside.x != 0 || aside.y != 0); ++i) {
            TouchScript::Move(1, Pixel(lastFinger + aside * (static_cast<float>(i) / 6)));
            Frames(1);
        }
        lastFinger = lastFinger + aside;
        Frames(6);
        TouchScript::Up(1, Pixel(lastFinger));
        Frames(40);
    }

    MWECharacterController* girl = nullptr;
    Vec2 lastFinger;
};

TEST_F(Feeding, ACookieIsEatenBiteByBiteAtTheMouth) {
    MWEFoodItem& cookie = *Find("Cookie").Get<MWEFoodItem>();
    EXPECT_EQ(cookie.currentState, 3) << "four looks: it starts whole";
    EXPECT_EQ(Look(cookie), "cookie_0");
    std::vector<float> eaten;
    int consumed = 0;
    cookie.OnStateChanged.Add(nullptr, [&](float share) { eaten.push_back(share); });
    cookie.OnConsumed.Add(nullptr, [&](Ref<MWBehaviour>) { ++consumed; });

    // Away from the mouth nothing is eaten, however long it is held.
    HoldAt(cookie, {0, 0.8f}, {0, 1.2f}, 2);
    EXPECT_EQ(cookie.currentState, 3);
    LetGo();

    // At the mouth, one bite at a time, at least half a second apart.
    std::vector<std::pair<float, std::string>> bites;
    cookie.OnStateChanged.Add(nullptr, [&](float) { bites.emplace_back(Engine::Time(), Look(cookie)); });
    HoldAt(cookie, {0, 0.8f}, Mouth() - Vec2{0, 0.1f}, 2.5f);
    ASSERT_EQ(bites.size(), 3u);
    EXPECT_EQ(bites[0].second, "cookie_1");
    EXPECT_EQ(bites[1].second, "cookie_2");
    EXPECT_EQ(bites[2].second, "cookie_3");
    EXPECT_GE(bites[1].first - bites[0].first, cookie.ConsumeDelay() - 0.02f);
    EXPECT_GE(bites[2].first - bites[1].first, cookie.ConsumeDelay() - 0.02f);
    EXPECT_EQ(eaten, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(consumed, 1) << "the last crumb";
    EXPECT_LT(cookie.currentState, 0);
    LetGo();
}

TEST_F(Feeding, ARawPancakeWaitsForThePanAndIsThenEatenInBites) {
    MWEFoodItem& pancake = *Find("Pancake").Get<MWEFoodItem>();
    int consumed = 0;
    pancake.OnConsumed.Add(nullptr, [&](Ref<MWBehaviour>) { ++consumed; });

    // Held over the pan it stays whole, so that the pan can still cook it.
    HoldAt(pancake, {0, 0.5f}, {0, 1.2f}, 1);
    EXPECT_EQ(pancake.currentState, 3);
    pancake.CookFood(true);
    EXPECT_TRUE(pancake.isCooked);
    EXPECT_EQ(Look(pancake), "pancake_1") << "cooked, it shows its golden look";
    LetGo();

    HoldAt(pancake, {0, 0.5f}, Mouth() - Vec2{0, 0.1f}, 0.3f);
    EXPECT_EQ(Look(pancake), "pancake_2");
    EXPECT_EQ(consumed, 0);
    RunFor(0.6f);
    EXPECT_EQ(Look(pancake), "pancake_3");
    RunFor(0.6f);
    EXPECT_EQ(consumed, 1);
    LetGo();

    // Raw, a mouth swallows it whole in one bite.
    pancake.Reset(0);
    EXPECT_EQ(Look(pancake), "pancake_0");
    HoldAt(pancake, {0, 0.5f}, Mouth() - Vec2{0, 0.1f}, 0.3f);
    EXPECT_EQ(consumed, 2);
    LetGo();
}

// Frame by frame at 60 frames a second, the pour's first frame counted as the first: the bottle gives a step on
// the 7th frame and on every 6th after (each once more than a tenth of a second has gathered), and leans all the
// way on the 60th, when its second is up.
TEST_F(Feeding, ABottlePoursEachTenthOfASecondAndLeansWholeOnTheFrameItsSecondIsUp) {
    MWEBottle& milk = *Find("Milk").Get<MWEBottle>();
    MWECup& cup = *Find("Cup").Get<MWECup>();
    HoldAt(milk, {0, 1.2f}, cup.WorldPosition() + Vec2{0.1f, 0.4f}, 0);
    ASSERT_FALSE(milk.Pouring());
    for (int i = 0; i < 30 && !milk.Pouring(); ++i)
        Frames(1);
    ASSERT_TRUE(milk.Pouring());
    const Core::MWSprites& sprites = *milk.Get<MWDraggableObject>()->Sprites();
    float level = milk.scale;
    std::vector<int> steps;
    int leans = 0;
    for (int frame = 2; frame <= 64; ++frame) {
        Frames(1);
        if (milk.scale < level) {
            steps.push_back(frame);
            level = milk.scale;
        }
        if (!leans && std::abs(sprites.LocalRotation() - milk.startTilt) < 1e-3f)
            leans = frame;
    }
    EXPECT_EQ(steps, (std::vector<int>{7, 13, 19, 25, 31, 37, 43, 49, 55, 61}));
    EXPECT_EQ(leans, 60);
    LetGo({-2.5f, 0});
}

TEST_F(Feeding, MilkIsPouredIntoACupAndDrunk) {
    MWEBottle& milk = *Find("Milk").Get<MWEBottle>();
    MWECup& cup = *Find("Cup").Get<MWECup>();
    ASSERT_TRUE(cup.IsEmpty());
    // The bottle's mouth just right of the cup's middle, over its opening.
    HoldAt(milk, {0, 1.2f}, cup.WorldPosition() + Vec2{0.1f, 0.4f}, 0.8f);
    EXPECT_TRUE(milk.Pouring());
    EXPECT_EQ(milk.Target().Get(), &cup);
    EXPECT_GT(milk.Get<MWDraggableObject>()->Sprites()->LocalRotation(), 10) << "tilted towards the cup";
    EXPECT_LT(milk.scale, 0.9f);
    EXPECT_NEAR(cup.scale, 2 * (1 - milk.scale), 1e-3f) << "the cup gains twice what the bottle loses";
    const Engine::Color drink = cup.Controller()->color();
    EXPECT_NEAR(drink.b, 0.90f, 0.02f) << "the empty cup took the milk's colour";
    EXPECT_NEAR(cup.Controller()->fill, cup.Level(), 1e-5f);
    RunFor(2);
    EXPECT_TRUE(cup.IsFilled());
    EXPECT_FALSE(milk.Target()) << "a cup full of milk takes no more";
    EXPECT_NEAR(milk.scale, 0.5f, 0.04f);
    LetGo({-2.5f, 0});
    EXPECT_FALSE(milk.Pouring());
    EXPECT_NEAR(milk.Get<MWDraggableObject>()->Sprites()->LocalRotation(), 0, 0.01f) << "straight again";

    // Held at the doll's mouth, the cup is drunk from a sip every half second.
    const float before = cup.scale;
    HoldAt(cup, {0, 0.7f}, Mouth() - Vec2{0, 0.1f}, 1.2f);
    const float sips = (before - cup.scale) / cup.drinkLevel;
    EXPECT_GE(sips, 1.99f);
    EXPECT_NEAR(sips, std::round(sips), 1e-3f) << "in whole sips";
    LetGo();
}

TEST_F(Feeding, CerealIsEatenFromTheBowlARingAndASipAtATime) {
    MWEBowl& bowl = *Find("Cereal").Get<MWEBowl>();
    ASSERT_EQ(bowl.Count(), 3);
    const Ref<Engine::Sprite> ring = bowl.sprites.front()->GetSprite();
    bowl.AddItem(ring);
    bowl.AddItem(ring);
    bowl.AddItem(ring);
    EXPECT_EQ(bowl.Count(), 5) << "five rings at most";
    EXPECT_TRUE(bowl.IsFull());

    // A spoon takes 0.4 of the bowl: two rings and as much milk.
    EXPECT_FALSE(bowl.GetItem(0));
    EXPECT_TRUE(bowl.GetItem(0.4f));
    EXPECT_EQ(bowl.Count(), 3);
    EXPECT_NEAR(bowl.scale, 0.2f, 1e-5f);
    Frames(1);

    // At the mouth: a sip and a ring every half second; once the rings are gone it is still drunk from.
    HoldAt(bowl, {0, 0.5f}, Mouth() - Vec2{0, 0.1f}, 1.2f);
    EXPECT_EQ(bowl.Count(), 1);
    EXPECT_NEAR(bowl.scale, 0, 1e-5f);
    EXPECT_NEAR(bowl.Controller()->fill, 0, 1e-5f);
    LetGo();
}

// Each bite throws crumbs of the food's colour from the mouth; cooking lets steam rise along the food's bottom.
TEST_F(Feeding, BitesThrowCrumbsAndCookingSteams) {
    LoadScene("- {use: food/crumbs}\n- {use: food/steam}\n");
    auto* pool = new Core::MWPoolManager();
    pool->foodParticle = Ref<Engine::SceneObject>(&Find("Crumbs"));
    pool->cookParticle = Ref<Engine::SceneObject>(&Find("Steam"));
    pool->HandleAwake();
    auto bursts = [&](const char* name) {
        std::vector<Engine::SceneObject*> found;
        for (Engine::Scene* scene : Engine::World::Current().Scenes())
            for (Engine::SceneObject* o : scene->Roots())
                if (o->Name() == name && o->ActiveSelf())
                    found.push_back(o);
        return found;
    };
    MWEFoodItem& cookie = *Find("Cookie").Get<MWEFoodItem>();
    cookie.eatParticleColor = {0.8f, 0.6f, 0.4f, 1};
    HoldAt(cookie, {0, 0.8f}, Mouth() - Vec2{0, 0.1f}, 0.2f);
    std::vector<Engine::SceneObject*> crumbs = bursts("Crumbs(Clone)");
    ASSERT_EQ(crumbs.size(), 1u);
    const auto& ps = *crumbs[0]->Get<Engine::ParticleSystem>();
    EXPECT_GT(ps.ParticleCount(), 0);
    EXPECT_NEAR(ps.startColor.r, 0.8f, 0.061f);
    EXPECT_NEAR(crumbs[0]->GetTransform().Position().x, Mouth().x, 1e-3f);
    LetGo();
    EXPECT_TRUE(bursts("Crumbs(Clone)").empty()) << "gone after half a second";

    MWEFoodItem& bread = *Find("Pancake").Get<MWEFoodItem>();
    bread.cookType = MWEFoodItem::CookType::CookWithColor;
    bread.CookFood(false);
    Frames(2);
    std::vector<Engine::SceneObject*> steam = bursts("Steam(Clone)");
    ASSERT_EQ(steam.size(), 1u);
    const Engine::Vec3 at = steam[0]->GetTransform().Position();
    EXPECT_NEAR(at.x, bread.WorldPositionX(), 0.05f);
    EXPECT_NEAR(at.y, bread.WorldPositionY(), 0.1f) << "along the food's bottom edge";
    EXPECT_NEAR(steam[0]->Get<Engine::ParticleSystem>()->shapeLength, 1.6f, 0.1f) << "as wide as the food";
    Engine::DestroyImmediate(*pool);
    Core::MWPoolManager::Instance = nullptr;
}

// The water bowl is drunk dry at the mouth and, let go, fills up slowly two seconds later; the cave bowl's contents
// shrink away by 0.02 a frame while it is held there.
TEST_F(Feeding, WaterBowlsAreDrunkFromAndTheOneThatRefillsDoesSoSlowly) {
    for (const char* away : {"Cookie", "Pancake", "Juice"})
        Find(away).SetActive(false);
    LoadScene(R"(
- name: Water
  at: [-1, -3.4]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [1, 0.2], offset: [0, 0.1]}, {size: [1.2, 0.6], offset: [0, 0.3], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWDraggableObject: {hoverTags: [{hoverTag: {name: DefaultHover\CharMouth}}]}
  MWEPetWaterBowl:
    scale: 0.2
    pourSpeed: 0.1
    autoRefill: true
    mouthSocket: {name: DefaultHover\CharMouth}
    drinkPSInstantiator: ./Splash
  children:
    - {name: Sprites, MWSprites: {}, children: [{name: Picture, at: [0, 0.3], SpriteRenderer: {sprite: "emoji:🥣"}}]}
    - {name: Splash, MWEInstantiateParticleSystem: {sprite: art/food/puff}}
- name: Cave bowl
  at: [1.5, -3.4]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [1, 0.2], offset: [0, 0.1]}, {size: [1.2, 0.6], offset: [0, 0.3], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWDraggableObject: {hoverTags: [{hoverTag: {name: DefaultHover\CharMouth}}]}
  MWEBowlFromCave: {mouth: {hoverTag: {name: DefaultHover\CharMouth}}, growThis: ./Sprites/Soup}
  children: [{name: Sprites, MWSprites: {}, children: [{name: Soup, at: [0, 0.3], SpriteRenderer: {sprite: "emoji:🍲"}}]}]
)");
    Frames(2);
    MWEPetWaterBowl& water = *Find("Water").Get<MWEPetWaterBowl>();
    HoldAt(water, {0, 0.3f}, Mouth() - Vec2{0, 0.1f}, 0.7f);
    ASSERT_TRUE(water.drinkPS) << "the splash is made by the bowl";
    EXPECT_TRUE(water.drinkPS->IsPlaying()) << "it splashes while drunk from";
    RunFor(0.6f);
    EXPECT_TRUE(water.IsEmpty()) << "two sips of 0.1";
    LetGo();
    EXPECT_TRUE(water.IsFilling());
    RunFor(1.2f);
    EXPECT_LT(water.scale, 0.01f) << "it waits two seconds";
    RunFor(2.5f);
    EXPECT_FALSE(water.IsFilling());
    EXPECT_GT(water.scale, 1);
    EXPECT_LT(water.scale, 1.02f);

    MWEBowlFromCave& cave = *Find("Cave bowl").Get<MWEBowlFromCave>();
    Engine::Transform& soup = Find("Cave bowl/Sprites/Soup").GetTransform();
    HoldAt(cave, {0, 0.3f}, Mouth() - Vec2{0, 0.1f}, 0);
    ASSERT_TRUE(cave.Drinking());
    const float before = soup.LocalScale().x;
    Frames(10);
    EXPECT_NEAR(before - soup.LocalScale().x, 0.2f, 1e-4f);
    Frames(60);
    EXPECT_LE(soup.LocalScale().x, 0);
    EXPECT_FALSE(cave.Drinking());
    LetGo();
}

// A food that wants its plate to itself keeps other food off it until it is taken away.
TEST_F(Feeding, APlateWithAFoodOfItsOwnTakesNoOther) {
    LoadScene(R"(
- name: Plate
  at: [-2, 1]
  layer: 8
  BoxCollider2D: {size: [2, 0.8], isTrigger: true}
  MWSocket: {socketTag: {name: Consumables\Plate}, maxAcceptedItems: 3, GoToAnchorX: true, GoToAnchorY: true}
)");
    Frames(2);
    MWSocket& plate = *Find("Plate").Get<MWSocket>();
    MWEFoodItem& cookie = *Find("Cookie").Get<MWEFoodItem>();
    MWEFoodItem& pancake = *Find("Pancake").Get<MWEFoodItem>();
    cookie.isOnlyFood = true;
    pancake.CookFood(false);
    // Taken by its middle, a thing is carried by that point (and a little higher): let go under the plate.
    Carry(cookie.WorldPosition() + Vec2{0, 0.8f}, {-2, 0.05f});
    ASSERT_TRUE(plate.Contains(*cookie.DraggableObject()));
    Carry(pancake.WorldPosition() + Vec2{0, 0.5f}, {-2, 0.35f});
    EXPECT_FALSE(plate.Contains(*pancake.DraggableObject()));
    Carry(cookie.WorldPosition() + Vec2{0, 1.45f}, {-0.2f, -2}); // by its top: the pancake fell onto it
    EXPECT_FALSE(plate.Contains(*cookie.DraggableObject()));
    Carry(pancake.WorldPosition() + Vec2{0, 0.5f}, {-2, 0.35f});
    EXPECT_TRUE(plate.Contains(*pancake.DraggableObject())) << "the plate is free again";
}

// A save while food cooks stores it touchable.
TEST_F(Feeding, ASaveWhileCookingKeepsTheFoodTouchable) {
    MWEFoodItem& bread = *Find("Cookie").Get<MWEFoodItem>();
    bread.cookType = MWEFoodItem::CookType::CookWithColor;
    bread.CookFood(false);
    Ref<Engine::Collider2D> collider = bread.DraggableObject()->Physics()->DraggableCollider();
    ASSERT_FALSE(collider->Enabled());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(Feeding, AStepThatEmptiesExactlyStillCountsAsEmptying) {
    MWEBottle& milk = *Find("Milk").Get<MWEBottle>();
    int emptied = 0;
    milk.onConsumed = [&] { ++emptied; };
    milk.autoRefill = true;
    milk.refillDelay = 0.5f;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(milk.Pour(0.25f));
    EXPECT_EQ(emptied, 1);
    EXPECT_FALSE(milk.Pour(0.25f)) << "nothing left";
    EXPECT_EQ(emptied, 1);
    // Out of sight, it is full again at the next check.
    milk.SetWorldPosition({40, 0});
    RunFor(0.7f);
    EXPECT_EQ(milk.scale, 1);
}

TEST_F(Feeding, CookingCutShortByPoolingCanStartAgain) {
    MWEFoodItem& bread = *Find("Cookie").Get<MWEFoodItem>();
    bread.cookType = MWEFoodItem::CookType::CookWithColor;
    bread.CookFood(false);
    ASSERT_TRUE(bread.IsCooking());
    Frames(5);
    Ref<Engine::Collider2D> collider = bread.DraggableObject()->Physics()->DraggableCollider();
    EXPECT_FALSE(collider->Enabled()) << "no touches while it cooks";
    bread.DraggableObject()->DestroyMe();
    Frames(2);
    EXPECT_FALSE(bread.IsCooking());
    EXPECT_FALSE(bread.isCooked) << "back whole and raw";
    EXPECT_TRUE(collider->Enabled());
    bread.Owner().SetActive(true);
    bread.CookFood(false);
    EXPECT_TRUE(bread.IsCooking());
    RunFor(1.2f);
    EXPECT_TRUE(bread.isCooked);
    EXPECT_FALSE(bread.IsCooking());
}

TEST_F(Feeding, ATrayFoodLetGoVanishesOnceAndARefillerMakesFoodWholeAgain) {
    MWEFoodItem& juice = *Find("Juice").Get<MWEFoodItem>();
    int returned = 0;
    juice.DraggableObject()->OnDestroyEvent.Add(nullptr, [&](Ref<MWBehaviour>) { ++returned; });
    juice.ConsumeFood(true);
    juice.ConsumeFood(true);
    ASSERT_EQ(juice.currentState, 1);
    RunFor(1.1f);
    EXPECT_EQ(juice.currentState, 3) << "refilled after its interval";

    HoldAt(juice, {0, 0.8f}, {-2.5f, -1}, 0.2f);
    LetGo();
    RunFor(1);
    EXPECT_EQ(returned, 1) << "back to its pool once";
}

// The vanishing effect of a tray food, when it is a template, is a copy that shows and then goes.
TEST_F(Feeding, ATrayFoodVanishesInAPuffThatPlaysAndThenGoes) {
    Find("Juice").SetActive(false);
    LoadScene(R"(
- name: Lemonade
  use: food/cookie
  at: [-2.5, -3.4]
  MWEFoodItemFromTray: {isLiquid: true, destroyDelay: 0.2, destroyLength: 0.2, destroyGameObject: templates/recipes/puff}
)");
    Frames(2);
    const auto puffs = [this] {
        std::vector<Engine::SceneObject*> found;
        for (Engine::Scene* scene : world.Scenes())
            for (Engine::SceneObject* root : scene->Roots())
                if (root->Name() == "Puff(Clone)" && !root->IsDestroyPending())
                    found.push_back(root);
        return found;
    };
    HoldAt(*Find("Lemonade").Get<MWEFoodItem>(), {0, 0.8f}, {-2.5f, -1}, 0.2f);
    LetGo();
    const std::vector<Engine::SceneObject*> shown = puffs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown.front()->ActiveInHierarchy()) << "the puff is seen";
    EXPECT_TRUE(shown.front()->Get<Engine::ParticleSystem>()->IsPlaying()) << "and plays";
    RunFor(2.5f);
    EXPECT_TRUE(puffs().empty()) << "and is gone once it has played";
}

// The drawing of a liquid learns how far its container is turned, how its top is bent and which part of its texture
// is the liquid: the top stays level while a bottle pours, and is flat in a container that has no bent top.
class LiquidTops : public Feeding {
protected:
    LiquidTops() : Feeding("- {name: Flat, use: food/bottle, at: [7, -3.4], MWEBottle: {hasWaterTop: false}}\n") {}
    static const Engine::MaterialValues& Drawing(MWELiquidItem& liquid) {
        return liquid.Controller()->SpriteRenderer()->Overrides();
    }
};

TEST_F(LiquidTops, StayLevelAsTheBottleTiltsAndAreBentOnlyWhereAsked) {
    MWEBottle& milk = *Find("Milk").Get<MWEBottle>();
    MWEBottle& flat = *Find("Flat").Get<MWEBottle>();
    Frames(2);
    EXPECT_EQ(Drawing(milk).GetFloat(Engine::MaterialProperties::Radian, -1), milk.waterAngle);
    EXPECT_EQ(Drawing(flat).GetFloat(Engine::MaterialProperties::Radian, -1), 0) << "a flat top";
    EXPECT_NEAR(Drawing(milk).GetFloat(Engine::MaterialProperties::Angle, -1), 0, 1e-5f) << "standing up";
    // The liquid's picture is its own part of whatever texture holds it.
    const Engine::Sprite& picture = *milk.Controller()->SpriteRenderer()->GetSprite();
    const Engine::Rect r = picture.TextureRect();
    const float w = static_cast<float>(picture.GetTexture()->Width());
    const float h = static_cast<float>(picture.GetTexture()->Height());
    EXPECT_EQ(Drawing(milk).GetVector(Engine::MaterialProperties::LocalRectangle),
              (Engine::Vec4{r.x / w, r.y / h, (r.x + r.width) / w, (r.y + r.height) / h}));

    MWECup& cup = *Find("Cup").Get<MWECup>();
    HoldAt(milk, {0, 1.2f}, cup.WorldPosition() + Vec2{0.1f, 0.4f}, 0.8f);
    ASSERT_TRUE(milk.Pouring());
    const float turned = milk.Controller()->GetTransform().Rotation().EulerAngles().z;
    ASSERT_GT(turned, 10) << "tilted towards the cup";
    EXPECT_NEAR(Drawing(milk).GetFloat(Engine::MaterialProperties::Angle), turned * std::numbers::pi_v<float> / 180,
                1e-4f);
    EXPECT_NEAR(Drawing(milk).GetFloat(Engine::MaterialProperties::Level), milk.Level(), 1e-5f);
    LetGo({-2.5f, 0});
}

class SurpriseFeeding : public Feeding {
protected:
    SurpriseFeeding() : Feeding("- {name: Surprise, use: food/surprise_cookie, at: [-6, 1.5]}\n") {}
};

TEST_F(SurpriseFeeding, TheLastBiteSetsTheHiddenMaskFreeWhereTheFoodWasAndItFallsToTheFloor) {
    MWEFoodItem& cookie = *Find("Surprise").Get<MWEFoodItem>();
    MWEMask& mask = *cookie.GetInChildren<MWEMask>(true);
    EXPECT_FALSE(mask.Owner().ActiveInHierarchy()) << "hidden inside the whole cookie";
    Vec2 freedAt, cookieAt;
    cookie.OnConsumed.Add(nullptr, [&](Ref<MWBehaviour>) {
        freedAt = mask.WorldPosition();
        cookieAt = cookie.WorldPosition();
    });

    int eaten = 0;
    cookie.OnConsumed.Add(nullptr, [&](Ref<MWBehaviour>) { ++eaten; });

    HoldAt(cookie, {0, 0.8f}, Mouth() - Vec2{0, 0.1f}, 1.2f);
    ASSERT_EQ(eaten, 0) << "bites are left";
    EXPECT_FALSE(mask.Owner().ActiveInHierarchy()) << "still hidden while bites are left";
    RunFor(1.3f);
    ASSERT_EQ(eaten, 1);
    EXPECT_TRUE(mask.Owner().ActiveInHierarchy());
    EXPECT_EQ(mask.GetInParent<MWEFoodItem>(true).Get(), nullptr) << "out of the cookie";
    EXPECT_NEAR(freedAt.x, cookieAt.x, 1e-3f) << "set free where the cookie was";
    EXPECT_NEAR(freedAt.y, cookieAt.y, 1e-3f);
    LetGo();

    // It fell from the mouth to the floor, where a finger can take it and a save keeps it.
    MWDraggableObject& d = *mask.Get<MWDraggableObject>();
    EXPECT_LT(mask.WorldPositionY(), cookieAt.y - 1);
    EXPECT_EQ(d.CurrentPlacementParent().Get(), Find("Floor").Get<Core::MWPlacementCollider>().Get());
    EXPECT_FALSE(d.IsFalling());
    EXPECT_TRUE(d.Touchable());

    // The cookie comes back whole without its surprise: eaten again, it leaves the mask where it was put.
    Carry(mask.WorldPosition(), {2, FloorY + 0.3f});
    const Vec2 lies = mask.WorldPosition();
    ASSERT_GT(lies.x, 1);
    EXPECT_FALSE(cookie.Owner().ActiveInHierarchy()) << "the eaten cookie left play";
    cookie.Owner().SetActive(true); // as its pool brings it back
    Frames(2);
    HoldAt(cookie, {0, 0.8f}, Mouth() - Vec2{0, 0.1f}, 2.5f);
    ASSERT_EQ(eaten, 2);
    LetGo();
    EXPECT_NEAR(mask.WorldPosition().x, lies.x, 1e-3f);
    EXPECT_NEAR(mask.WorldPosition().y, lies.y, 1e-3f);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
