// The library's props: the shelf whose nearest book rises under a finger, the reading place whose poster shows the
// magic book a seated doll holds, the holder for library cards and the reader that lights green for one, the
// lamps, the music player that plays the disk put in it, the computer, the thing that answers with a random sound,
// and the doormat that presses a linked thing when something lands on it.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetBookLift : public MWBehaviour {
public:
    float height = 0.4f;
    float time = 0.3f;
    float waitTime = 1;
    Ref<Engine::AudioClip> sound;
    std::vector<Ref<Engine::Transform>> books;
    std::vector<float> distances;
    Vec2 positiones;
    std::vector<float> initPoses;

    // The book nearest to a point: the first listed on a tie; -1 without books.
    int NearestBook(Vec2 at);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetBookLift);
    void Clicked(Vec2 position);
    Routine Move();
    Required<MWClickableObject> clickable{this};
    Ref<Engine::BoxCollider2D> coll;
    Ref<MWAudioController> soundAC;
    Held up;
};

class MWCStreetBookChangePoster : public MWBehaviour {
public:
    Core::RGameObject elphantPoster, witchPoster;
    bool isCharacter = false;

    void ChangePoster(int bookIndex);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetBookChangePoster);
    void Received(Ref<MWDraggableObject> draggable);
    void Removed();
    void LeftReceive(Ref<MWDraggableObject> item);
    void CheckBook(MWDraggableObject& item);
    Required<MWSocket> socket{this};
    Ref<MWSocket> accSocket;
};

class MWCStreetCardHolder : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetCardHolder);
    void Before(Ref<MWDraggableObject> draggable);
    void Removed(Ref<MWDraggableObject> draggable);
    static bool IsCard(const MWDraggableObject& draggable);
    static void ShowHeld(MWDraggableObject& card, bool held);
    Required<MWSocket> socket{this};
};

class MWCStreetCardReader : public Engine::Behaviour {
public:
    Ref<Engine::SpriteRenderer> greenLight, redLight;
    Ref<Engine::AudioClip> greenSound, redSound;

    void LightLamp(bool green);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetCardReader);
    void DraggableEntered(Ref<MWDraggableObject> draggable, Vec2 position);
    Routine ShutLights();
    Required<MWSocket> socket{this};
    Ref<Extensions::MWEInstantiateParticleSystem> inst;
    RoutineSlot shutting;
};

class MWCStreetLight : public MWBehaviour {
public:
    std::vector<Ref<Engine::SpriteRenderer>> renderers;
    bool multipleRendering = false;
    bool isOn = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetLight);
    void Tapped();
    Required<MWClickableObject> clickable{this};
    Ref<Engine::SpriteRenderer> sR;
};

class MWCStreetMuicPlayer : public MWBehaviour {
public:
    Ref<Engine::AudioClip> musicOnDisk;
    Ref<MWDraggableObject> diskEntered;
    // The one controller the player plays every disk with; none before the first disk.
    Ref<MWAudioController> Controller() const { return ac; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetMuicPlayer);
    void SocketReceive(Ref<MWDraggableObject> draggable);
    void SocketRemove();
    Routine AfterReceive();
    Ref<MWSocket> socket;
    Ref<MWAudioController> ac;
    Ref<Extensions::MWEInstantiateParticleSystem> inst;
};

class MWCStreetPC : public MWBehaviour {
public:
    Ref<MWClickableObject> monitor, keyboard;
    std::vector<Ref<Engine::SceneObject>> screens;
    bool justShake = false;
    bool isOn = false;
    int index = 0;

    void ChangeScreen();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetPC);
    void MonitorTapped();
    void KeyboardTapped();
    void Show(bool shown);
};

class MWCStreetPlayRandomSound : public Engine::Behaviour {
public:
    std::vector<Ref<Engine::AudioClip>> soundsToPlay;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetPlayRandomSound);
    void Tapped();
    Required<MWClickableObject> clickable{this};
};

class MWCStreetStandOnDoormat : public MWBehaviour {
public:
    Core::RComponent RClickable;

protected:
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;
    // A thing put down on a mat that only senses meets it the same way.
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    MW_REFLECTED(MWCStreetStandOnDoormat);
    void Press();
};

} // namespace Mirrowen::Locations
