// The kitchen counter's manners under real frames: the table hands things to the nearest free plate, the coffee
// button works with its pot in place, a drawing hears that it arrived, and the fruit bowl places its fruits.
#include <gtest/gtest.h>

#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "house_fixture.hpp"
#include "locations/house/counter_props.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Ref;

class Counter : public HouseTest {
protected:
    Counter() {
        Room(R"(
- name: Table
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [12, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Kitchen\Table}, maxAcceptedItems: -1}
  MWCHomeAddToPlate: {positions: [/Plates], plateTags: [{name: Consumables\Plate}]}
- name: Plates
  children:
    - {name: Near, at: [-2, 2], layer: 8, BoxCollider2D: {size: [1.5, 0.5], isTrigger: true}, MWSocket: {socketTag: {name: Consumables\Plate}}}
    - {name: Far, at: [4, 2], layer: 8, BoxCollider2D: {size: [1.5, 0.5], isTrigger: true}, MWSocket: {socketTag: {name: Consumables\Plate}}}
- name: Cake
  use: toys/draggable
  at: [-5, -3]
  with: {id: 1, picture: "emoji:🍰", size: [1, 1], tags: [{socketTag: {name: Kitchen\Table}}, {socketTag: {name: Consumables\Plate}}]}
- name: Pie
  use: toys/draggable
  at: [-3, -3]
  with: {id: 2, picture: "emoji:🥧", size: [1, 1], tags: [{socketTag: {name: Kitchen\Table}}, {socketTag: {name: Consumables\Plate}}]}
- name: Tart
  use: toys/draggable
  at: [-1, -3]
  with: {id: 3, picture: "emoji:🍮", size: [1, 1], tags: [{socketTag: {name: Kitchen\Table}}, {socketTag: {name: Consumables\Plate}}]}
)");
        table = Find("Table").Get<Core::MWSocket>();
        near = Find("Plates/Near").Get<Core::MWSocket>();
        far = Find("Plates/Far").Get<Core::MWSocket>();
    }
    void OnTable(const char* name, Vec2 at) {
        Ref<Core::MWDraggableObject> d = Find(name).Get<Core::MWDraggableObject>();
        d->SetWorldPosition(at);
        table->Receive(*d, false, true);
        Frames(3);
    }
    Ref<Core::MWSocket> table, near, far;
};

TEST_F(Counter, TheTableHandsEachThingToTheNearestFreePlateAndLetsTheRestFall) {
    OnTable("Cake", {-1, 0});
    EXPECT_EQ(near->Count(), 1);
    OnTable("Pie", {-1, 0}); // the near plate is full: the far one takes it
    EXPECT_EQ(far->Count(), 1);
    OnTable("Tart", {-1, 0});
    EXPECT_EQ(table->Count(), 0) << "no plate is free: it falls";
    EXPECT_EQ(near->Count() + far->Count(), 2);
}

TEST_F(Counter, ADrawingHearsItArrivedUnlessTakenOutAtOnce) {
    Room(R"(
- name: Easel
  layer: 8
  at: [0, 3]
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Kitchen\Easel}, maxAcceptedItems: 2}
  MWCHomeOnReceiveDrawing: {}
- name: Drawing
  use: toys/draggable
  at: [-4, 3]
  with: {id: 4, picture: "emoji:🖼️", tags: [{socketTag: {name: Kitchen\Easel}}]}
  StateMachine: {machineName: Drawing, startState: Blank, states: [{name: Blank, transitions: [{event: ev0, to: Shown}]}, {name: Shown}]}
- name: Sketch
  use: toys/draggable
  at: [4, 3]
  with: {id: 5, picture: "emoji:📝", tags: [{socketTag: {name: Kitchen\Easel}}]}
  StateMachine: {machineName: Drawing, startState: Blank, states: [{name: Blank, transitions: [{event: ev0, to: Shown}]}, {name: Shown}]}
)");
    auto& easel = *Find("Easel").Get<Core::MWSocket>();
    Ref<Core::MWDraggableObject> drawing = Find("Drawing").Get<Core::MWDraggableObject>();
    Ref<Core::MWDraggableObject> sketch = Find("Sketch").Get<Core::MWDraggableObject>();
    easel.Receive(*drawing, false, true);
    Frames(2);
    EXPECT_EQ(drawing->Get<Engine::StateMachine>()->ActiveStateName(), "Shown");
    easel.Receive(*sketch, false, true);
    easel.Remove(*sketch);
    Frames(2);
    EXPECT_EQ(sketch->Get<Engine::StateMachine>()->ActiveStateName(), "Blank");
}

TEST_F(Counter, ATappedPictureCardShowsItsPicturesInThePreview) {
    Room(R"(
- name: Paper
  at: [-3, 2]
  MWCHomeDrawingPreview: {backgroundSRs: [./Back], foregroundSRs: [./Front, ./Shadow]}
  children:
    - {name: Back, SpriteRenderer: {sprite: "emoji:🌊"}}
    - {name: Front, SpriteRenderer: {sprite: "emoji:⭐"}}
    - {name: Shadow, SpriteRenderer: {}}
- name: Card
  at: [3, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  StateMachine:
    machineName: Card
    startState: Still
    states:
      - {name: Still, transitions: [{event: OnPointerUp, to: Chosen}]}
      - {name: Chosen, transitions: [{event: Done, to: Still}]}
  CallOperationAction: {state: Chosen, target: /Paper, operation: SetBackgrounds,
                        argument: {kind: SceneObject, sceneObject: ./Sample}}
  WaitAction: {state: Chosen, seconds: 0.2, doneEvent: Done}
  children:
    - name: Sample
      children:
        - {name: Meadow, SpriteRenderer: {sprite: "emoji:🌳"}}
        - {name: Sun, SpriteRenderer: {sprite: "emoji:🌞"}}
)");
    auto sprite = [&](const char* path) { return Find(path).Get<Engine::SpriteRenderer>()->GetSprite(); };
    Tap({3, 2});
    Frames(2);
    EXPECT_EQ(sprite("Paper/Back"), sprite("Card/Sample/Meadow"));
    EXPECT_EQ(sprite("Paper/Front"), sprite("Card/Sample/Sun"));
    EXPECT_EQ(sprite("Paper/Shadow"), sprite("Card/Sample/Sun")) << "every foreground renderer";
    Find("Paper").Get<MWCHomeDrawingPreview>()->ResetPreviews();
    EXPECT_FALSE(sprite("Paper/Back") || sprite("Paper/Front") || sprite("Paper/Shadow"));
}

TEST_F(Counter, TheFruitBowlPlacesItsFruitsAndIgnoresTheRest) {
    Room(R"(
- name: Bowl
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [3, 1.5], isTrigger: true}
  MWSocket: {socketTag: {name: Kitchen\Bowl}, maxAcceptedItems: 3, MoveToAnimation: false}
  MWEHomeFruitBowlSocket:
    rmgList: [{receivedID: /Pear, receivedTransform: ./Pear place, defaultSize: [1, 1], inBowlSize: [0.6, 0.4], inBowlOffset: [0, 0.2]}]
  children: [{name: Pear place, at: [0.7, 0.1], rotation: 20}]
- name: Pear
  use: toys/draggable
  at: [-4, -3]
  with: {id: 6, picture: "emoji:🍐", size: [1, 1], tags: [{socketTag: {name: Kitchen\Bowl}}]}
- name: Sock
  use: toys/draggable
  at: [4, -3]
  with: {id: 7, picture: "emoji:🧦", size: [1, 1], tags: [{socketTag: {name: Kitchen\Bowl}}]}
)");
    Ref<Core::MWDraggableObject> pear = Find("Pear").Get<Core::MWDraggableObject>();
    Carry({4, -3}, {0, 2});
    EXPECT_EQ(Find("Bowl").Get<Core::MWSocket>()->Count(), 0) << "the bowl takes only its fruits";
    Carry({-4, -3}, {0, 2});
    ASSERT_EQ(Find("Bowl").Get<Core::MWSocket>()->Count(), 1);
    EXPECT_NEAR(pear->WorldPositionX(), 0.7f, 0.05f);
    auto* box = dynamic_cast<Engine::BoxCollider2D*>(pear->Physics()->DraggableCollider().Get());
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->Size().x, 0.6f, 1e-4);
    EXPECT_NEAR(pear->LocalRotation(), 20, 0.1f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
