// The pins of the travel map: one per app of the family, a tappable picture with the app's name. A pin knows its
// app's package id, whether that app is this one, installed or published, and sends the player there: an installed
// app is launched once the game has saved, any other opens its store page behind the parental gate.
//
// GPSMapGameHandler lets one spot stand for two editions of an app; GPSForwardClickableTap turns a quick tap on the
// map's ground into a tap on the nearest spot.
#pragma once

#include <string>
#include <vector>

#include "features/behaviour.hpp"
#include "features/travel/family_apps.hpp"

namespace Mirrowen::Engine {
class SceneObject;
}

namespace Mirrowen::Features {

class GPSPathPoint;

class GPSMapGame : public MWBehaviour {
public:
    Engine::Event<Ref<GPSMapGame>> onPressed;
    std::string androidIdentifier; // the app's package id
    std::string iosIdentifier;
    std::string gameName;
    Ref<MWClickableObject> button;
    Ref<Engine::SceneObject> textGameObject; // the name text, made under the pin at start

    // The app's line of the family's table; none for an app the table does not hold.
    const FamilyApp* MapDataItem() const { return FamilyAppOfPackage(androidIdentifier); }
    // The road point nearest the pin in x and y, the first of equally near ones; found once.
    Ref<GPSPathPoint> ClosestPoint();
    bool IsThisGame() const;
    bool IsGameInstalled() const;
    // This app, or one the family's table marks published.
    bool IsGameLaunched() const;
    // An installed app: the game saves, pauses and launches it; when nothing could be launched the game resumes
    // as after any pause. Any other app: without a connection or a table line the connection message shows, else
    // the parental gate, and a right answer opens its store page.
    void GoToThisGame();
    void ActivateText();
    void DisableText();

protected:
    void WhenStarted() override;

private:
    void ClickedOnButton();
    MW_REFLECTED(GPSMapGame);
    Ref<GPSPathPoint> closestPoint_;
    Ref<Engine::SceneObject> text_;
};

class GPSMapGameHandler : public MWBehaviour {
public:
    Ref<MWClickableObject> gameButton;
    Ref<GPSMapGame> paidGame, freeGame;

    // The free edition when installed, or when the paid one is missing or not installed and the free one is
    // published; otherwise the paid one.
    Ref<GPSMapGame> Chosen() const;

protected:
    void WhenStarted() override;

private:
    void Pressed();
    MW_REFLECTED(GPSMapGameHandler);
};

class GPSForwardClickableTap : public MWInteractive {
public:
    float minRadius = 1;

    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(GPSForwardClickableTap);
    float downTime_ = 0;
    Vec2 initial_;
    std::vector<Ref<GPSMapGameHandler>> mapButtons_;
};

} // namespace Mirrowen::Features
