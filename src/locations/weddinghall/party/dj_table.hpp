// The party room's DJ table: a disc put into the player starts the party. The disc chooses the song, sung by the
// voice that fits the figure on the singer's spot (a man, a woman, a boy or a girl), and the tempo at which the disco
// ball's and the floor's lights blink; the speakers bounce, the faders slide and the room's own music goes silent.
// Taking the disc out ends it all. A singer who comes or goes during the party is heard or silenced at once, in step
// with the song.
#pragma once

#include <string>
#include <vector>

#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "extensions/characters/character_kinds.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCWeddingDiscoBallWithFloorDots : public MWBehaviour {
public:
    struct DJButtons {
        Core::RGameObject rButton; // the knob
        Vec2 limits;               // the knob's local x: x the left end, y the right end
    };
    // The song a disc chooses (0 to 2; -1 keeps the one before) and its light tempo in seconds.
    static int SongOf(const std::string& discName);
    static float TempoOf(const std::string& discName);

    Core::RGameObject discoBallLights, floorLights;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> particles;
    std::vector<Core::RGameObject> speakers;
    Core::RGameObject floorConstantLights, floorDummy;
    std::vector<DJButtons> buttonList;
    Ref<MWSocket> singerSocket;
    std::vector<Ref<Engine::AudioClip>> maleSingingSounds, femaleSingingSounds, girlSingingSounds, boySingingSounds;

    float waitTime = 0.25f;
    bool sideToGo = true;
    Extensions::CharacterGender singerGender = Extensions::CharacterGender::Male;
    Extensions::CharacterBodyType singerBody = Extensions::CharacterBodyType::Adult;

    // The voice of the singer now on the spot; the other three stay silent.
    Ref<MWAudioController> SingerVoice() const;
    Ref<MWAudioController> Voice(int i) const { return voices[i]; }
    bool Partying() const { return lights.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCWeddingDiscoBallWithFloorDots);
    void Socket_OnReceivedObject(Ref<MWDraggableObject> disc);
    void Socket_OnRemovedObject();
    void SingerSocket_OnReceivedObject(Ref<MWDraggableObject> figure);
    void SingerSocket_OnRemovedObject();
    void SetVoices(float volume);
    Routine LightsSwitch();
    Routine SlideKnob(Ref<Engine::Transform> knob, float to, float seconds);

    Required<MWSocket> socket{this};
    std::vector<Ref<Engine::SpriteRenderer>> ballRenders, floorRenders;
    Ref<MWAudioController> voices[4]; // man, woman, girl, boy
    RoutineSlot lights;
    std::vector<RoutineSlot> knobs;
};

} // namespace Mirrowen::Locations
