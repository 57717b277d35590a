// The robot vacuum's wheel: a robot vacuum in the rooms opens an overlay scene with a prize wheel whose pockets may
// include a jackpot that pays several currencies at once. The first visit ever gives one free spin. A won pocket
// shows its picture (or each jackpot picture in turn) flying in, waiting for a tap, and flying out.
#pragma once

#include <string>
#include <vector>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "features/rewards/prize_wheel.hpp"

namespace Mirrowen::Features {

// Opens a wheel's scene over the rooms behind the full-screen fade, and clears the fade whatever way the load ends.
Routine LoadWheelScene(std::string sceneName);

// On the robot vacuum: a tap opens the wheel's scene behind the fade; taps while it loads are ignored.
class RoombaRouletteButton : public MWBehaviour {
public:
    static constexpr const char* _sceneName = "overlays/RoombaRouletteScene";
    bool isWatching = false;
    Engine::Event<> OnRoombaAdWatched;
    bool _canBeClicked = true;

    void ADButtonClicked() { Open(); }
    void ADButtonClickedBehaviour() { Open(); }
    void PlayRoombaRouletteAndLoadScene() { Open(); }
    bool CanBeClicked() const { return _canBeClicked; }

protected:
    void WhenStarted() override;
    virtual std::string SceneName() const { return _sceneName; }

private:
    MW_REFLECTED(RoombaRouletteButton);
    void HandlePointerDown();
    void Open();
    Routine Load();

    Required<MWClickableObject> clickable{this};
    RoutineSlot loading;
};

// A thing in a room that opens the prize wheel the same way.
class PrizeWheelButton : public RoombaRouletteButton {
public:
    std::string sceneName = "overlays/prize_wheel";

protected:
    std::string SceneName() const override { return sceneName; }

private:
    MW_REFLECTED(PrizeWheelButton);
};

// The wheel's first free spin, once per installation.
class RoombaRouletteFirstFreeSpin : public Engine::Behaviour {
public:
    std::string playerPrefName = "roombaFreeSpin";
    Ref<CurrencyType> spinCurrency;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(RoombaRouletteFirstFreeSpin);
};

// Keeps the wheel's scene in front of the game camera, wherever that stands.
class RoombaSceneCameraController : public Engine::Behaviour {
public:
    Ref<Engine::SceneObject> roombaCanvas; // what stands in front of the camera; this object when unset

protected:
    void WhenCreated() override { Follow(); }
    void LateInFrame() override { Follow(); }

private:
    MW_REFLECTED(RoombaSceneCameraController);
    void Follow();
};

// A decoration that turns a whole turn forward, waits, and a whole turn back.
class RoombaRouletteRotation : public Engine::Behaviour {
public:
    bool animation = false; // the direction of the next turn

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(RoombaRouletteRotation);
    Routine Turning();
};

// Fills the wheel's database from a random pool before the wheel lays out its pockets.
class RoulleteRandomDatabase : public Engine::Behaviour {
public:
    Ref<RoulettePocketsDatabase> database;
    std::vector<Ref<RouletteScriptableBasePocket>> rouletteScriptableRandomPockets;
    int randomNumber = 0;

protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(RoulleteRandomDatabase);
};

// The robot vacuum's reward screen: one picture, or each jackpot picture in turn, waiting for a tap.
class RoombaRewardSceen : public Engine::Behaviour {
public:
    Ref<Engine::SceneObject> reward, giftGo, rewardParent, jackpotGo;
    Ref<Engine::Transform> fistPosition, middlePosition, endPosition;
    Ref<Engine::Image> rewardImage;
    Ref<Engine::Button> rewardButton;
    Ref<RouletteRoombaJackpotPocketType> _jackpotPocketType;
    Ref<Engine::SceneObject> content;
    bool wasPress = false;

    void SetReward(Ref<Engine::Sprite> picture, Ref<RouletteRoombaJackpotPocketType> jackpot);
    void OnClicked();
    void CloseButton();
    int Shown() const { return shown; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(RoombaRewardSceen);
    Routine Present();
    Routine Single();
    Routine Jackpot();
    RoutineSlot presenting;
    int shown = 0; // pictures shown so far
};

class OpenRoombaRewardScreen : public Engine::Behaviour {
public:
    Ref<RouletteManager> rouletteManager;
    Ref<Engine::SceneObject> rewardScreen;
    Ref<Engine::SceneObject> rewardSpawnLocation;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(OpenRoombaRewardScreen);
    void OnReward(Ref<RouletteBasePocketType> pocket);
};

// A wheel scene's way out: the close button and the back key unload it and clear the fade, and a wheel opened from
// another overlay opens that one again.
class LeaveWheelButton : public Engine::Behaviour {
public:
    std::string sceneName;
    Ref<Engine::Button> button;

    void Leave();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(LeaveWheelButton);
    std::string returnScene_;
    bool left_ = false;
};

} // namespace Mirrowen::Features
