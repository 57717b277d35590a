/*
 * Turns a disc in the socket into a running party and its removal into silence. The disc's name
 * gives the song and the tempo; Socket_OnReceivedObject loads the song into four looping voices,
 * starts them together and lets LightsSwitch blink the lights and slide the faders until the disc
 * goes. The singer's socket changes only singerGender, singerBody and the volumes, so the fitting
 * voice is heard while the muted ones keep time with it.
 */
#include "locations/weddinghall/party/dj_table.hpp"

#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/weddinghall/room_music.hpp"

namespace Mirrowen::Locations {

using Extensions::CharacterBodyType;
using Extensions::CharacterGender;

namespace {

// These values index voices and both local arrays of clip lists, so all of them must keep this
// order: 0 man, 1 woman, 2 girl, 3 boy.
enum Voices { Man, Woman, Girl, Boy };

bool Has(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

void Show(const Core::RGameObject& object, bool shown) {
    if (const Ref<Engine::SceneObject>& o = object.Target())
        o->SetActive(shown);
}

Color RandomColour() {
    Engine::Random& draw = Engine::GameRandom();
    const float r = draw.Range(0.2f, 1.f), g = draw.Range(0.2f, 1.f), b = draw.Range(0.2f, 1.f);
    return {r, g, b, 1};
}

} // namespace

// The match is a case-sensitive search anywhere in the name, so one name can carry both choices:
// 124_others_disk_red gives song 1 here and 0.3 seconds in TempoOf.
int MWCWeddingDiscoBallWithFloorDots::SongOf(const std::string& name) {
    if (Has(name, "123_others_disk"))
        return 0;
    if (Has(name, "124_others_disk"))
        return 1;
    if (Has(name, "125_others_disk"))
        return 2;
    return -1;
}

// A smaller number blinks faster. A name with none of the three colours gets 0.25, the value
// waitTime starts with.
float MWCWeddingDiscoBallWithFloorDots::TempoOf(const std::string& name) {
    if (Has(name, "disk_yellow"))
        return 0.2f;
    if (Has(name, "disk_red"))
        return 0.3f;
    if (Has(name, "disk_blue"))
        return 0.15f;
    return 0.25f;
}

void MWCWeddingDiscoBallWithFloorDots::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCWeddingDiscoBallWithFloorDots::Socket_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCWeddingDiscoBallWithFloorDots::Socket_OnRemovedObject>(this);
    if (singerSocket) {
        singerSocket->OnReceivedObject.Add<&MWCWeddingDiscoBallWithFloorDots::SingerSocket_OnReceivedObject>(this);
        singerSocket->OnRemovedObject.Add<&MWCWeddingDiscoBallWithFloorDots::SingerSocket_OnRemovedObject>(this);
    }
    if (const Ref<Engine::SceneObject>& ball = discoBallLights.Target())
        ballRenders = ball->GetAllInChildren<Engine::SpriteRenderer>(true);
    if (const Ref<Engine::SceneObject>& floor = floorLights.Target())
        floorRenders = floor->GetAllInChildren<Engine::SpriteRenderer>(true);
    for (const Core::RGameObject* o : {&discoBallLights, &floorLights, &floorConstantLights, &floorDummy})
        Show(*o, false);
    const std::vector<Ref<Engine::AudioClip>>* lists[4] = {&maleSingingSounds, &femaleSingingSounds, &girlSingingSounds,
                                                           &boySingingSounds};
    // A voice is borrowed with its list's first clip to have a controller ready; the disc swaps
    // the clip later. An empty list leaves the voice null, which is why the code below tests a
    // voice before using it.
    for (int i = 0; i < 4; ++i)
        if (!lists[i]->empty() && !voices[i]) {
            voices[i] = BorrowSound(*this, lists[i]->front(), {.keep = true, .at = this});
            if (voices[i]) {
                voices[i]->SetLoop(true);
                voices[i]->SetVolume(0);
            }
        }
    knobs.resize(buttonList.size());
}

// Only Adult counts as grown; any other body type, a baby included, sings with the girl's or the
// boy's voice.
Ref<MWAudioController> MWCWeddingDiscoBallWithFloorDots::SingerVoice() const {
    const bool grown = singerBody == CharacterBodyType::Adult;
    if (singerGender == CharacterGender::Male)
        return voices[grown ? Man : Boy];
    return voices[grown ? Woman : Girl];
}

void MWCWeddingDiscoBallWithFloorDots::SetVoices(float volume) {
    for (const Ref<MWAudioController>& voice : voices)
        if (voice)
            voice->SetVolume(volume);
}

// --- The singer.

void MWCWeddingDiscoBallWithFloorDots::SingerSocket_OnReceivedObject(Ref<MWDraggableObject> figure) {
    // A figure without a character controller leaves the last singer's gender and body in place.
    if (const Ref<Extensions::MWECharacterController> doll = figure->Get<Extensions::MWECharacterController>()) {
        if (doll->bodyType != CharacterBodyType::Baby) {
            singerGender = doll->gender;
            singerBody = doll->bodyType;
        } else {
            // A baby's gender is read from its object's name, not from the controller. Baby_Boy
            // becomes baby_boy, contains "boy" and is Male; a name without it is Female.
            std::string name = figure->Owner().Name();
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            singerBody = CharacterBodyType::Baby;
            singerGender = Has(name, "boy") ? CharacterGender::Male : CharacterGender::Female;
        }
    }
    if (singerSocket && singerSocket->Count() > 0)
        if (const Ref<MWAudioController> voice = SingerVoice())
            voice->SetVolume(1);
}

// The voices are muted, not stopped, so they run on and a later singer joins at the right place in
// the song.
void MWCWeddingDiscoBallWithFloorDots::SingerSocket_OnRemovedObject() {
    SetVoices(0);
}

// --- The party.

void MWCWeddingDiscoBallWithFloorDots::Socket_OnReceivedObject(Ref<MWDraggableObject> disc) {
    const std::string& name = disc->Owner().Name();
    const std::vector<Ref<Engine::AudioClip>>* lists[4] = {&maleSingingSounds, &femaleSingingSounds, &girlSingingSounds,
                                                           &boySingingSounds};
    // A disc with no known song keeps the clips already loaded, and so does a voice whose list is
    // too short: song 2 with a list of two clips fails 2 < 2.
    if (const int song = SongOf(name); song >= 0)
        for (int i = 0; i < 4; ++i)
            if (voices[i] && song < static_cast<int>(lists[i]->size()))
                if (const Ref<Engine::AudioSource> source = voices[i]->Source())
                    source->SetClip((*lists[i])[song]);
    SetVoices(0);
    if (singerSocket && singerSocket->Count() > 0)
        if (const Ref<MWAudioController> voice = SingerVoice())
            voice->SetVolume(1);
    // All four start in the same pass, heard or not; starting a voice only when its singer arrives
    // would put it out of step.
    for (const Ref<MWAudioController>& voice : voices)
        if (voice)
            voice->Play();
    SilenceRoom(RoomOf(*this));
    // The tempo has to be set before the lights start, since LightsSwitch reads waitTime for both
    // its pause and the faders' slides.
    waitTime = TempoOf(name);
    lights.Restart(this, LightsSwitch());
    Show(floorConstantLights, true);
    Show(floorDummy, true);
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& effect : particles)
        if (effect)
            effect->Play();
    for (const Core::RGameObject& speaker : speakers)
        if (const Ref<Engine::SceneObject>& o = speaker.Target())
            if (const Ref<Extensions::MWEClickObjectAnimation> bounce = o->Get<Extensions::MWEClickObjectAnimation>())
                bounce->PlayAnimation(true);
}

// Each pass flips between lit and dark by looking at whether the ball is active, so a full blink
// takes two pauses: 0.6 seconds at a tempo of 0.3. Without a ball object the dark branch is not
// reached and the floor is recoloured on each pass. The loop has no exit of its own;
// StopAllRoutines ends it.
Routine MWCWeddingDiscoBallWithFloorDots::LightsSwitch() {
    for (;;) {
        const Ref<Engine::SceneObject>& ball = discoBallLights.Target();
        if (ball && ball->ActiveInHierarchy()) {
            Show(discoBallLights, false);
            Show(floorLights, false);
        } else {
            Engine::Random& draw = Engine::GameRandom();
            for (const Ref<Engine::SpriteRenderer>& sprite : ballRenders) {
                if (!sprite)
                    continue;
                const bool on = draw.Value() < 0.5f;
                sprite->SetEnabled(on);
                if (on)
                    sprite->SetColor(RandomColour());
            }
            Show(discoBallLights, true);
            for (const Ref<Engine::SpriteRenderer>& sprite : floorRenders)
                if (sprite) {
                    sprite->SetEnabled(true);
                    sprite->SetColor(RandomColour());
                }
            Show(floorLights, true);
        }
        for (std::size_t i = 0; i < buttonList.size() && i < knobs.size(); ++i) {
            const Ref<Engine::SceneObject>& knob = buttonList[i].rButton.Target();
            if (!knob)
                continue;
            const float x = knob->GetTransform().LocalPosition().x;
            const Vec2 limits = buttonList[i].limits;
            // The target lies between the knob and the end it is heading for, so a knob that
            // starts inside its limits stays there: from x = 0.2 with limits -1 and 1, a move to
            // the left ends between -1 and 0.2.
            const float to =
                sideToGo ? Engine::GameRandom().Range(limits.x, x) : Engine::GameRandom().Range(x, limits.y);
            knobs[i].Restart(this, SlideKnob(&knob->GetTransform(), to, waitTime));
        }
        co_await Seconds(waitTime);
        sideToGo = !sideToGo;
    }
}

Routine MWCWeddingDiscoBallWithFloorDots::SlideKnob(Ref<Engine::Transform> knob, float to, float seconds) {
    const float from = knob->LocalPosition().x;
    co_await Over(seconds, [knob, from, to](float t) {
        if (!knob)
            return false;
        const Vec3 p = knob->LocalPosition();
        knob->SetLocalPosition({from + (to - from) * t, p.y, p.z});
        return true;
    });
}

// Routines stop first: a light loop still running could show the objects hidden below again. The
// singer's gender and body are kept, so the next disc finds the same singer.
void MWCWeddingDiscoBallWithFloorDots::Socket_OnRemovedObject() {
    StopAllRoutines();
    for (const Ref<MWAudioController>& voice : voices)
        if (voice)
            voice->Stop();
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& effect : particles)
        if (effect)
            effect->Stop();
    for (const Core::RGameObject& speaker : speakers)
        if (const Ref<Engine::SceneObject>& o = speaker.Target())
            if (const Ref<Extensions::MWEClickObjectAnimation> bounce = o->Get<Extensions::MWEClickObjectAnimation>()) {
                bounce->StopAnimation(true);
                bounce->ResetAnimation(true);
            }
    for (const Core::RGameObject* o : {&discoBallLights, &floorLights, &floorConstantLights, &floorDummy})
        Show(*o, false);
    const Ref<Core::MWRoom> room = RoomOf(*this);
    RestoreRoom(room, IsCurrentRoom(room));
}

MW_STRUCT(MWCWeddingDiscoBallWithFloorDots::DJButtons, rButton, limits);
MW_REGISTER(MWCWeddingDiscoBallWithFloorDots, MWBehaviour) {
    MW_FIELDS(MWCWeddingDiscoBallWithFloorDots, discoBallLights, floorLights, particles, speakers, floorConstantLights,
              floorDummy, buttonList, singerSocket, maleSingingSounds, femaleSingingSounds, girlSingingSounds,
              boySingingSounds);
}

} // namespace Mirrowen::Locations
