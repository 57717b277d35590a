// The laboratory stand by touch: a burner lit under a flask makes it bubble, smoke and burst; taking either away or
// putting the burner out calls the burst off; a burner put away goes out.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/fire_and_water/burner.hpp"
#include "extensions/fire_and_water/flask.hpp"
#include "extensions/fire_and_water/lab_stand.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Brings a burner and a flask to a stand's lower and upper sockets by touch, presses the burner's
// switch and lets time run to see when smoke and burst come. Two delays matter: a burst 3 s after
// the switch when the flask is already there, and 5 s after the flask is put over a burner that is
// already lit. The waits are chosen to fall clearly before or after these moments. The helpers
// each do one step, so a test can change the order of burner, flask and switch, which decides the
// delay that applies.
class Laboratory : public ThingsTest {
protected:
    Laboratory() {
        Room(R"(
- {name: Stand, use: fire_and_water/stand, at: [-3, -3.4], with: {under_id: 30901, over_id: 30902}}
- {name: Burner, use: fire_and_water/burner, at: [1, -2.7], with: {id: 30903}}
- {name: Flask, use: fire_and_water/flask, at: [3, -2.6], with: {id: 30904}}
- name: Cup
  use: toys/draggable
  at: [5, -2.8]
  with: {id: 30905, picture: art/fire_and_water/burner, size: [1, 1.3], tags: [{socketTag: {name: Lab\Burner}}]}
)");
        stand = Thing("Stand").Get<MWEStand>().Get();
        burner = Thing("Burner").Get<MWEBurner>().Get();
        flask = Thing("Flask").Get<MWEFlask>().Get();
    }
    Core::MWSocket& Under() { return *stand->underSocket; }
    Core::MWSocket& Over() { return *stand->overSocket; }
    bool Holds(Core::MWSocket& s, MWBehaviour& thing) { return s.Contains(*thing.Get<Core::MWDraggableObject>()); }
    void BurnerIn() { Bring(*burner, Under().WorldPosition()); }
    void FlaskOn() { Bring(*flask, Over().WorldPosition()); }
    void PressSwitch() { Tap(burner->burnerSwitch->WorldPosition()); }
    // Looks at whether the flame's renderer is enabled, not at the burner's own flag, so the tests
    // can check the two separately.
    bool FlameShown() {
        return Named(burner->burnerSwitch->Owner(), "Flame")->Get<Engine::SpriteRenderer>()->Enabled();
    }
    // The flask burst: gone from the stand and back at its place.
    bool Burst() { return !Holds(Over(), *flask) && !stand->Flask() && flask->WorldPosition().x > 2.5f; }

    MWEStand* stand = nullptr;
    MWEBurner* burner = nullptr;
    MWEFlask* flask = nullptr;
};

TEST_F(Laboratory, ABurnerLitUnderAFlaskMakesItSmokeAndBurst) {
    BurnerIn();
    FlaskOn();
    ASSERT_TRUE(Holds(Under(), *burner));
    ASSERT_TRUE(Holds(Over(), *flask));
    PressSwitch();
    EXPECT_TRUE(burner->isOn);
    EXPECT_TRUE(FlameShown());
    RunFor(1);
    EXPECT_FALSE(stand->Smoking()) << "the smoke comes after 1.2 s";
    RunFor(0.4f);
    EXPECT_TRUE(stand->Smoking());
    EXPECT_FALSE(Burst());
    // 1 + 0.4 + 1.8 makes 3.2 s since the switch, just past the 3 s.
    RunFor(1.8f);
    EXPECT_TRUE(Burst()) << "the burner's own call bursts the flask 3 s after the switch";
    EXPECT_FALSE(stand->Smoking());
}

TEST_F(Laboratory, AFlaskPutOnALitBurnerBurstsFiveSecondsLater) {
    BurnerIn();
    PressSwitch();
    // Longer than the 3 s that run from the switch, so that moment passes with no flask there and
    // the later burst can only come from putting the flask on.
    RunFor(3.5f);
    EXPECT_TRUE(burner->isOn);
    FlaskOn();
    RunFor(3);
    EXPECT_TRUE(stand->Smoking());
    EXPECT_FALSE(Burst());
    RunFor(2.5f);
    EXPECT_TRUE(Burst());
}

TEST_F(Laboratory, TakingThingsAwayOrPuttingTheBurnerOutCallsTheBurstOff) {
    enum Action { FlaskOff, BurnerOut, SwitchOff };
    const struct {
        const char* what;
        Action action;
    } cases[] = {
        {"the flask taken off", FlaskOff}, {"the burner taken out", BurnerOut}, {"the burner put out", SwitchOff}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one room, and each leaves things as its action left them. The switch
        // toggles, so a burner still lit from the case before must be put out first, or the press
        // below would put it out instead of lighting it.
        if (burner->isOn)
            PressSwitch();
        if (!Holds(Under(), *burner))
            BurnerIn();
        if (!Holds(Over(), *flask))
            FlaskOn();
        PressSwitch();
        RunFor(1.5f);
        ASSERT_TRUE(stand->Smoking());
        if (c.action == FlaskOff)
            Bring(*flask, {0, -2.6f});
        else if (c.action == BurnerOut)
            Bring(*burner, {0, -2.7f});
        else
            PressSwitch();
        EXPECT_FALSE(stand->Smoking());
        // With the 1.5 s before, about 6 s since the switch: past both the 3 s and the 5 s delay.
        RunFor(4.5f);
        EXPECT_TRUE(flask->Active());
        // A burst would send the flask back to x = 3; here it lies at 0 or is still on the stand
        // near -3.
        EXPECT_LT(flask->WorldPosition().x, 2.5f) << "the flask never burst";
    }
}

// A burner lit elsewhere starts the experiment when it arrives, but the stand does not listen to its switch: put out
// there, the burst is called off through the burner while the smoke goes on.
TEST_F(Laboratory, ABurnerBroughtBurningIsPutOutThroughItself) {
    PressSwitch();
    FlaskOn();
    BurnerIn();
    RunFor(1.5f);
    ASSERT_TRUE(stand->Smoking());
    PressSwitch();
    EXPECT_FALSE(burner->isOn);
    RunFor(5);
    EXPECT_TRUE(stand->Smoking());
    EXPECT_FALSE(Burst());
}

TEST_F(Laboratory, ABurnerPutAwayGoesOut) {
    PressSwitch();
    ASSERT_TRUE(burner->isOn);
    // The burner is read again afterwards, so this test counts on the object still existing once
    // it is put away.
    burner->Get<Core::MWDraggableObject>()->DestroyMe();
    Frames(2);
    EXPECT_FALSE(burner->isOn);
    EXPECT_FALSE(FlameShown());
}

TEST_F(Laboratory, SomethingOtherThanABurnerComesAndGoesUnderTheStand) {
    // The cup carries the burner's socket tag, so the lower socket takes it although it has no
    // burner component. The stand has to cope with such a guest both arriving and leaving.
    auto& cup = *Thing("Cup").Get<Core::MWDraggableObject>();
    Bring(cup, Under().WorldPosition());
    ASSERT_TRUE(Holds(Under(), cup));
    Bring(cup, {5, -2.8f});
    EXPECT_FALSE(Holds(Under(), cup));
    BurnerIn();
    FlaskOn();
    PressSwitch();
    RunFor(3.2f);
    EXPECT_TRUE(Burst()) << "the stand still works";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
