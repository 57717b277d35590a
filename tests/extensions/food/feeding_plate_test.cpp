// A plate held to a doll's mouth by real touches: the cookie on it is eaten bite by bite, as fast as the cookie held
// there itself, not twice as fast; away from the mouth nothing is eaten.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "extensions/food/food.hpp"
#include "extensions/household/feeding_plate.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class FeedingPlate : public ThingsTest {
protected:
    FeedingPlate() {
        Room(R"(
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- {name: Plate, use: food/feeding_plate, at: [2, -3.4], with: {id: 38621, food_id: 38622}}
)");
        girl = Find("Girl").Get<MWECharacterController>().Get();
        plate = Find("Plate").Get<MWEPlateFood>().Get();
    }
    Vec2 Mouth() const { return girl->socketData.mouth->WorldPosition(); }
    MWECharacterController* girl = nullptr;
    MWEPlateFood* plate = nullptr;
};

TEST_F(FeedingPlate, TheFoodOnItIsEatenAtTheMouthOneBiteAtATime) {
    ASSERT_TRUE(plate->Food()) << "the cookie lies on the plate";
    MWEFoodItem& cookie = *plate->Food();
    std::vector<float> times;
    cookie.OnStateChanged.Add(nullptr, [&](float) { times.push_back(Engine::Time()); });

    Hold(plate->WorldPosition() + Vec2{0, 0.3f}, {2, 0});
    RunFor(1.5f);
    EXPECT_TRUE(times.empty()) << "away from a mouth";

    HoldThingAt(*plate, Mouth() - Vec2{0, 0.3f});
    RunFor(1.2f);
    ASSERT_GE(times.size(), 2u) << "bites at the mouth";
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], cookie.ConsumeDelay() - 0.02f) << "one bite per delay, bite " << i;
    Release();
    EXPECT_TRUE(plate->Get<Core::MWDraggableObject>()) << "the plate is kept";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
