#include "core/sound/mw_sound_manager.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/objects/sharing_hooks.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/object/component_changes.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/reflect/walk.hpp"
#include "engine/render/camera.hpp"

namespace Mirrowen::Core {

void MWSoundManager::HandleAwake() {
    lockZToCamera.clear();
    controllers.clear();
    spares.clear();
    lent.clear();
    lent.reserve(SpareCount);
    walkedAt = 0;
    // What a load brings in (the saved things, a trip's visitors) gets its sources in the load's frame.
    MWSharingHooks::onAfterLoad.Remove<&MWSoundManager::MakeSourcesAhead>(this);
    MWSharingHooks::onAfterLoad.Add<&MWSoundManager::MakeSourcesAhead>(this);
    ManagerSingleton<MWSoundManager>::HandleAwake();
}

namespace {
// The manager that last looked at its sounds kept at the camera's depth, and the count of components come and gone
// then. A manager made since starts with none kept.
struct {
    const void* manager = nullptr;
    std::uint64_t components = 0;
} lastLook;
} // namespace

void MWSoundManager::HandleLateUpdate() {
    if (!lent.empty())
        TakeBackDue();
    // The camera bounds sit on the game camera, so its depth is theirs.
    Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera)
        return;
    const float z = camera->GetTransform().Position().z;
    // While no component anywhere has been destroyed since this manager's last look, every sound that look kept is
    // still there, and one found at this depth and unmoved is passed by without reading it.
    const std::uint64_t components = Engine::ComponentChangeCount();
    const bool noneGone = lastLook.manager == this && lastLook.components == components;
    lastLook = {this, components};
    for (std::size_t i = 0; i < lockZToCamera.size();) {
        LockedToCamera& locked = lockZToCamera[i];
        if (noneGone && locked.seen != 0 && locked.z == z &&
            Engine::Transform::Versions()[locked.slot] == locked.seen) {
            ++i;
            continue;
        }
        MWAudioController* c = locked.controller.Get();
        if (!c) {
            lockZToCamera.erase(lockZToCamera.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
        if (locked.seen != 0 && locked.z == z && Engine::Transform::Versions()[locked.slot] == locked.seen)
            continue; // found at this depth, and not moved since
        locked.seen = 0;
        if (c->WorldPositionZ() != z) { // a sound standing still is not moved, which would tell the world it moved
            c->SetWorldPositionZ(z);
            continue;
        }
        const Engine::Transform& t = c->GetTransform();
        locked.z = z;
        locked.seen = t.Version();
        locked.slot = t.Slot();
    }
}

Engine::Transform* MWSoundManager::Home() const {
    Ref<MWGameManager> game = MWGameManager::Instance();
    return game ? &game->GetTransform() : nullptr;
}

const std::vector<Ref<MWAudioController>>* MWSoundManager::Pool(const Engine::AudioClip& clip) const {
    auto it = controllers.find(clip.Id());
    return it == controllers.end() ? nullptr : &it->second;
}

std::vector<Ref<MWAudioController>>* MWSoundManager::CleanPool(const Engine::AudioClip& clip) {
    auto it = controllers.find(clip.Id());
    if (it == controllers.end())
        return nullptr;
    std::erase_if(it->second, [](const Ref<MWAudioController>& c) { return !c; });
    return &it->second;
}

Ref<MWAudioController> MWSoundManager::Create(std::string name, Engine::AudioClip* clip) {
    Engine::Transform* home = Home();
    if (!instanceExample) {
        Engine::SceneObject* example = Engine::SceneObject::Create("instanceExample");
        auto& source = example->Add<Engine::AudioSource>();
        source.SetDopplerLevel(0);
        source.SetPlayOnAwake(false);
        example->Add<MWAudioController>();
        if (home)
            example->GetTransform().SetParent(home, false);
        instanceExample = Ref<Engine::SceneObject>(example);
    }
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*instanceExample, home);
    copy->SetName(std::move(name));
    Ref<MWAudioController> controller = copy->Get<MWAudioController>();
    if (Ref<Engine::AudioSource> source = controller->Source())
        source->SetClip(Ref<Engine::AudioClip>(clip));
    return controller;
}

std::vector<Ref<MWAudioController>>& MWSoundManager::NewPool(const Engine::AudioClip& clip) {
    std::vector<Ref<MWAudioController>>& pool = controllers[clip.Id()];
    pool.reserve(MostAheadPerClip + SpareCount); // room for the spares the clip may take over
    return pool;
}

// A spare keeps the name it was made with: a new one would be a new string.
Ref<MWAudioController> MWSoundManager::TakeSpare(Engine::AudioClip& clip) {
    while (!spares.empty()) {
        Ref<MWAudioController> spare = std::move(spares.back());
        spares.pop_back();
        if (!spare)
            continue;
        if (Ref<Engine::AudioSource> source = spare->Source())
            source->SetClip(Ref<Engine::AudioClip>(&clip));
        return spare;
    }
    return {};
}

Ref<MWAudioController> MWSoundManager::Take(Ref<Engine::AudioClip> clip) {
    if (!clip)
        return {};
    std::vector<Ref<MWAudioController>>* pool = CleanPool(*clip);
    if (!pool) {
        // A clip that nothing held when the sources were made: its first one is made now, named after it.
        Ref<MWAudioController> made = Create("sound_" + clip->Name(), clip.Get());
        NewPool(*clip).push_back(made);
        return made;
    }
    // Free means the source is silent: a controller waiting out a delay, or one lent out unlocked, counts as free.
    for (Ref<MWAudioController>& c : *pool)
        if (!c->IsPlaying())
            return c;
    // More of this clip at once than ever: a spare takes it on. With every spare gone as well (a child tapping
    // everything at once), one more is made, past the budget, rather than cutting a sound short.
    Ref<MWAudioController> more = TakeSpare(*clip);
    if (!more)
        more = Create("sound_" + clip->Name(), clip.Get());
    pool->push_back(more);
    return more;
}

namespace {
// Each clip that the objects of the loaded scenes hold, and the prefabs they refer to, with how many references to
// it there are. The engine's own components (a room's music source) play their clips themselves and are passed by.
class HeldClips {
public:
    std::vector<std::pair<Ref<Engine::AudioClip>, std::size_t>> clips;

    void Scenes() {
        for (Engine::Scene* s : Engine::World::Current().Scenes())
            if (s->IsLoaded())
                for (Engine::SceneObject* root : s->Roots())
                    Tree(*root);
    }
    void Add(const Ref<Engine::AudioClip>& clip) {
        if (!clip)
            return;
        if (auto [it, isNew] = index_.try_emplace(clip->Id(), clips.size()); isNew)
            clips.emplace_back(clip, 1);
        else
            ++clips[it->second].second;
    }

private:
    void Tree(Engine::SceneObject& object) {
        if (!visited_.insert(object.Id()).second)
            return;
        const std::size_t before = references_;
        for (Engine::Component* c : object.Components())
            if (const Engine::TypeInfo* type = Engine::TypeInfo::Of(*c); type && type->Module() != "Engine")
                for (const Engine::FieldInfo* f : type->Fields())
                    Engine::ForEachRef(*f->type, f->In(c), [&](Engine::RefBase& ref) { Reference(ref); });
        // A thing of a scene that holds a sound has room for its sounds to hang under it while they play there, a
        // few at once (a child tapping it again and again).
        Engine::Transform& t = object.GetTransform();
        if (constexpr std::size_t atOnce = 4; references_ != before && object.GetScene())
            t.ReserveChildren(t.Children().size() + atOnce);
        for (Engine::Transform* child : t.Children())
            Tree(child->Owner());
    }
    void Reference(const Engine::RefBase& ref) {
        Engine::Object* o = ref.Live();
        if (auto* clip = dynamic_cast<Engine::AudioClip*>(o)) {
            Add(Ref<Engine::AudioClip>(clip));
            ++references_;
        }
        // A prefab (an object of no scene) brings its own clips when it is spawned.
        else if (auto* object = dynamic_cast<Engine::SceneObject*>(o); object && !object->GetScene())
            Tree(object->GetTransform().Root()->Owner());
        else if (auto* component = dynamic_cast<Engine::Component*>(o); component && !component->Owner().GetScene())
            Tree(component->GetTransform().Root()->Owner());
    }
    std::unordered_map<Engine::ObjectId, std::size_t> index_;
    std::unordered_set<Engine::ObjectId> visited_;
    std::size_t references_ = 0;
};
} // namespace

void MWSoundManager::MakeSourcesAhead() {
    if (walkedAt != 0 && walkedAt == Engine::ComponentChangeCount())
        return;
    HeldClips held;
    held.Scenes();
    for (const DropData& d : dropSounds)
        held.Add(d.clip);
    for (const std::vector<SoundData>* table : {&consumingSounds, &giftSounds})
        for (const SoundData& s : *table)
            held.Add(s.audio);
    for (auto& [clip, references] : held.clips) {
        std::vector<Ref<MWAudioController>>* pool = CleanPool(*clip);
        if (!pool)
            pool = &NewPool(*clip);
        for (std::size_t n = pool->size(); n < std::min(references, MostAheadPerClip); ++n)
            pool->push_back(Create("sound_" + clip->Name(), clip.Get()));
    }
    Listener(); // found now rather than at the first sound placed in the world
    std::erase_if(spares, [](const Ref<MWAudioController>& c) { return !c; });
    while (spares.size() < SpareCount)
        spares.push_back(Create("sound_spare", nullptr));
    walkedAt = Engine::ComponentChangeCount();
}

void MWSoundManager::PlaceAtListenerDepth(MWAudioController& c) {
    if (Ref<Engine::AudioListener> l = Listener())
        c.SetWorldPositionZ(l->GetTransform().Position().z);
}

Ref<MWAudioController> MWSoundManager::Play(Ref<Engine::AudioClip> clip, float volume, float delay, bool loop,
                                            bool is3D, Engine::Transform* target, bool fadeIn, bool fadeOut,
                                            float distance) {
    Ref<MWAudioController> c = Take(clip);
    if (!c)
        return {};
    c->SetParent(Home());
    c->SetIs3D(is3D);
    if (is3D && target) {
        c->SetMaxDistance(30);
        c->SetRolloff(2);
        c->SetParent(target);
        PlaceAtListenerDepth(*c);
        c->SetDistance(distance);
        c->SetSpread(0.25f);
    }
    c->SetLoop(loop);
    c->SetVolume(volume);
    if (fadeIn == fadeOut)
        c->Play(delay);
    else if (fadeIn)
        c->FadeIn(1);
    else
        c->FadeOut(1);
    return c;
}

Ref<MWAudioController> MWSoundManager::Play(GeneralConsumingSound kind, float volume, float delay, bool loop, bool is3D,
                                            Engine::Transform* target, bool fadeIn, bool fadeOut, float distance) {
    static const char* const names[] = {"Default", "Bite", "Drink", "Custom"};
    const auto index = static_cast<std::size_t>(kind);
    const SoundData* entry = index < 4 ? GetFoodSoundData(consumingSounds, names[index]) : nullptr;
    if (!entry)
        return {};
    return Play(entry->audio, volume < 0 ? entry->volume : volume, delay, loop, is3D, target, fadeIn, fadeOut,
                distance);
}

Ref<MWAudioController> MWSoundManager::Play(GeneralDropSoundClipsType kind, float volume, float delay, bool loop,
                                            bool is3D, Engine::Transform* target, bool fadeIn, bool fadeOut,
                                            float distance) {
    const DropData* entry = GetDropData(kind);
    if (!entry)
        return {};
    return Play(entry->clip, volume < 0 ? entry->volume : volume, delay, loop, is3D, target, fadeIn, fadeOut, distance);
}

Ref<MWAudioController> MWSoundManager::Get(Ref<Engine::AudioClip> clip, float volume, float /*delay*/, bool loop,
                                           bool is3D, Engine::Transform* target, float distance) {
    Ref<MWAudioController> c = Take(clip);
    if (!c)
        return {};
    c->SetParent(Home());
    if (is3D && target) {
        c->SetIs3D(true);
        c->SetMaxDistance(25);
        c->SetRolloff(2);
        c->SetParent(target);
        PlaceAtListenerDepth(*c);
        c->SetDistance(distance);
    }
    c->SetLoop(loop);
    c->SetVolume(volume);
    return c;
}

Ref<MWAudioController> MWSoundManager::AllocForCustomUse(Ref<Engine::AudioClip> clip, bool lockController, bool is3D,
                                                         Engine::Transform* target) {
    Ref<MWAudioController> c = Take(clip);
    if (!c)
        return {};
    if (lockController)
        if (std::vector<Ref<MWAudioController>>* pool = CleanPool(*clip))
            std::erase(*pool, c);
    if (is3D) {
        c->SetIs3D(true);
        c->SetDistance(1);
        c->SetMaxDistance(25);
        c->SetRolloff(2);
        c->SetParent(target);
        PlaceAtListenerDepth(*c);
    }
    return c;
}

void MWSoundManager::GiveBackAfter(Ref<MWAudioController> controller, float seconds) {
    if (controller)
        lent.push_back({std::move(controller), Engine::Now().time + std::max(seconds, 0.f)});
}

void MWSoundManager::TakeBackDue() {
    const double now = Engine::Now().time;
    for (std::size_t i = 0; i < lent.size();) {
        if (lent[i].controller && lent[i].at > now) {
            ++i;
            continue;
        }
        Ref<MWAudioController> c = std::move(lent[i].controller);
        lent[i] = std::move(lent.back());
        lent.pop_back();
        if (!c)
            continue;
        c->Stop();
        c->SetLockZToCamera(false);
        c->SetParent(Home());
        const Ref<Engine::AudioSource> source = c->Source();
        const Ref<Engine::AudioClip> clip = source ? source->Clip() : Ref<Engine::AudioClip>();
        if (std::vector<Ref<MWAudioController>>* pool = clip ? CleanPool(*clip) : nullptr)
            pool->push_back(std::move(c));
        else
            spares.push_back(std::move(c));
    }
}

void MWSoundManager::PlayGiftSound(const std::string& name) {
    for (const SoundData& entry : giftSounds)
        if (entry.name == name) {
            if (Ref<MWAudioController> c = Play(entry.audio, entry.volume))
                c->SetIs3D(false);
            return;
        }
}

const DropData* MWSoundManager::GetDropData(GeneralDropSoundClipsType kind) const {
    for (const DropData& d : dropSounds)
        if (d.type == kind)
            return &d;
    return nullptr;
}

const SoundData* MWSoundManager::GetFoodSoundData(const std::vector<SoundData>& sounds, const std::string& name) {
    // Counted, drawn, then found again: a bite is heard without a list made for it.
    const auto named = [&](const SoundData& s) { return s.name == name; };
    const auto count = std::count_if(sounds.begin(), sounds.end(), named);
    if (count == 0)
        return nullptr;
    int pick = Engine::GameRandom().Range(0, static_cast<int>(count));
    for (const SoundData& s : sounds)
        if (named(s) && pick-- == 0)
            return &s;
    return nullptr;
}

bool MWSoundManager::IsControllerWithIDPlaying(Ref<Engine::AudioClip> clip, std::int32_t playID) {
    if (!clip)
        return false;
    if (std::vector<Ref<MWAudioController>>* pool = CleanPool(*clip))
        for (Ref<MWAudioController>& c : *pool)
            if (c->PlayID() == playID)
                return c->IsPlaying();
    return false;
}

void MWSoundManager::StopControllerWithIDPlaying(Ref<Engine::AudioClip> clip, std::int32_t playID) {
    if (!clip)
        return;
    if (std::vector<Ref<MWAudioController>>* pool = CleanPool(*clip))
        for (Ref<MWAudioController>& c : *pool)
            if (c->PlayID() == playID && c->IsPlaying())
                c->Stop();
}

Ref<Engine::AudioListener> MWSoundManager::Listener() {
    if (!listener) {
        std::vector<Ref<Engine::AudioListener>> all = MWUtilities::FindAllComponentsOfType<Engine::AudioListener>();
        if (!all.empty())
            listener = all.front();
    }
    return listener;
}

bool MWSoundManager::IsLockedToCamera(const MWAudioController& c) const {
    return std::any_of(lockZToCamera.begin(), lockZToCamera.end(),
                       [&](const LockedToCamera& e) { return e.controller.Get() == &c; });
}

void MWSoundManager::SetLockedToCamera(MWAudioController& c, bool lock) {
    if (!lock) {
        std::erase_if(lockZToCamera, [&](const LockedToCamera& e) { return e.controller.Get() == &c; });
        return;
    }
    if (!IsLockedToCamera(c))
        lockZToCamera.push_back({Ref<MWAudioController>(&c)});
}

MW_ENUM(GeneralDropSoundClipsType, Default, Glass, Heavy, Wood, Clothes, Paper, Foods, Plastic, NecklaceEasymetal,
        Metal, None, Diamond, LightMetal, Ball, Bandage);
MW_ENUM(GeneralConsumingSound, Default, Bite, Drink, Custom);
MW_STRUCT(DropData, type, clip, volume);
MW_STRUCT(SoundData, name, audio, volume);
MW_COMPONENT(MWSoundManager, Engine::DataAsset, thisIsFennick, dropSounds, consumingSounds, giftSounds);

} // namespace Mirrowen::Core
