// An arcade machine that plays timed rounds: its play button starts a round, the clock counts down, points are
// scored, and when the time is up (or the child walks to another room) the machine shows its reset screen, offers
// the score to the high score and counts out the prize tickets won. The basketball machine, the fruit machine and
// the machines of the game room are built on it.
#pragma once

#include <vector>

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWCMallAnim;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBrisko1GamePrize;
class MWCBrisko1HighScore;
class MWCBrisko1Points;
class MWCBrisko1Timer;

class MWCBrisko1Game : public MWBehaviour {
public:
    // A sound the machine keeps a controller for, borrowed when it starts.
    struct Sound {
        Ref<Engine::AudioClip> clip;
        bool lockController = false;
        bool is3D = false;
        Ref<Engine::Transform> target;
        Ref<MWAudioController> controller;

        void Play() const;
        void Stop() const;
    };
    struct Sounds {
        Sound score;
        Sound gameOver;
    };

    Core::RoomInformations room;
    Ref<Engine::SceneObject> playScreen, resetScreen;
    std::vector<Ref<MWClickableObject>> playButtons;
    std::vector<Ref<MWClickableObject>> ticketButtons;
    Ref<MWCBrisko1Timer> timer;
    float gameDuration = 30;
    Ref<MWCBrisko1Points> points;
    Ref<MWCBrisko1HighScore> highScore;
    Ref<MWCBrisko1GamePrize> prize;
    std::vector<Ref<Extensions::MWCMallAnim>> animations;
    Sounds sounds;
    Delegate OnStartGame, OnStopGame;

    bool IsPlaying() const { return isPlaying; }

    virtual void PlayButton_OnPointerDown(Ref<MWBehaviour> sender, Vec2 position);
    virtual void StartGame();
    virtual void StopGame();
    virtual void AddPoint(int value);
    virtual void AddPoint(int value, Vec3 moveFrom);
    virtual void ResetPoints();
    virtual void AddTime(int value);
    virtual void AddTime(int value, Vec3 moveFrom);

protected:
    void WhenStarted() override;

    bool isPlaying = false;

private:
    void TicketButton_OnPointerDown();
    void Timer_OnTimerFinish();
    void OnRoomChanged(const Core::RoomInformations& changed);
    void SetButtons(bool listening);
    void RestartRoomMusic();
};

} // namespace Mirrowen::Locations
