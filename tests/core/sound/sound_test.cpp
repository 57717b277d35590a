/*
 * Checks the MWAudioController, which plays one clip with its settings, fades and locks, and the
 * MWSoundManager, which keeps a pool of controllers for each clip and reuses the silent ones. The
 * tests start sounds through the manager, let game time run past the length of the clip or fade,
 * and look at which controller was taken and in what state. Clips are silent and half a second
 * long by default, so runs of 0.6 s are enough to free a controller. Game() comes before the
 * sounds in each test.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "core/sound/sounds.hpp"
#include "core/sound/spine_fixture.hpp"
#include "engine/object/world.hpp"
#include "testing/allocation_counter.hpp"

namespace Mirrowen::Core {
namespace {

using Testing::SpineTest;

// A thing that chimes where it stands, as the locations' things play their sounds.
class Chime : public MWBehaviour {
public:
    // The field is registered with the component; the test of spares below relies on this clip
    // being noticed at a load, before the chime has rung.
    Ref<Engine::AudioClip> ring;
    Ref<MWAudioController> Ring() { return PlayOnce(*this, ring, {.at = this}); }
};
MW_COMPONENT(Chime, MWBehaviour, ring);

struct SoundTest : SpineTest {
    // Half a second of silence: long enough to overlap, short enough to end within a test.
    Ref<Engine::AudioClip> Clip(const char* name = "pop", int frames = 22050) {
        return Ref<Engine::AudioClip>(Engine::AudioClip::Create(name, frames, 1, 44100));
    }
    // A controller on an object of its own, outside the manager's pools and without a clip.
    MWAudioController& Loose() {
        Engine::SceneObject& o = Make("Loose");
        return o.Add<MWAudioController>();
    }
};

TEST_F(SoundTest, SettingsAreValidatedInsteadOfRefused) {
    Game();
    MWAudioController& c = Loose();
    struct Case {
        const char* what;
        void (MWAudioController::*set)(float);
        float (MWAudioController::*get)();
        float in, out;
    };
    // Volume is clamped to 0 to 1. A distance that is not above 0, or that reaches 500, falls back
    // to 1, while 499 is kept. A maximum distance of 0 or above 500 becomes 500. Spread is given
    // as a share of the full circle, so 0.25 reads back as 90 degrees, and a share above 1 becomes
    // 0.
    const Case cases[] = {
        {"volume", &MWAudioController::SetVolume, &MWAudioController::Volume, 1.7f, 1},
        {"volume", &MWAudioController::SetVolume, &MWAudioController::Volume, -0.2f, 0},
        {"distance", &MWAudioController::SetDistance, &MWAudioController::Distance, 0, 1},
        {"distance", &MWAudioController::SetDistance, &MWAudioController::Distance, -3, 1},
        {"distance", &MWAudioController::SetDistance, &MWAudioController::Distance, 500, 1},
        {"distance", &MWAudioController::SetDistance, &MWAudioController::Distance, 499, 499},
        {"max distance", &MWAudioController::SetMaxDistance, &MWAudioController::MaxDistance, 0, 500},
        {"max distance", &MWAudioController::SetMaxDistance, &MWAudioController::MaxDistance, 600, 500},
        {"spread", &MWAudioController::SetSpread, &MWAudioController::Spread, 0.25f, 90},
        {"spread", &MWAudioController::SetSpread, &MWAudioController::Spread, 1, 360},
        {"spread", &MWAudioController::SetSpread, &MWAudioController::Spread, 1.5f, 0},
        {"spread", &MWAudioController::SetSpread, &MWAudioController::Spread, 0, 0},
    };
    for (const Case& k : cases) {
        (c.*k.set)(k.in);
        EXPECT_FLOAT_EQ((c.*k.get)(), k.out) << k.what << " " << k.in;
    }
    // The modes 1 and 2 are kept; the unknown 7 falls back to 0.
    for (auto [in, out] : {std::pair{2, 2}, {1, 1}, {7, 0}}) {
        c.SetRolloff(in);
        EXPECT_EQ(c.Rolloff(), out) << in;
    }
    c.SetParent(nullptr);
    EXPECT_EQ(c.Parent(), nullptr);
}

TEST_F(SoundTest, StartsTakeConsecutiveIdsAtTheCallAndStopCancelsADelayedStart) {
    Game();
    Ref<Engine::AudioClip> clip = Clip();
    // Its sound is due half a second from now, but the id is taken at the call. That is why `b`,
    // which sounds first, gets the next number.
    Ref<MWAudioController> a = Sound().Play(clip, 1, 0.5f);
    Ref<MWAudioController> b = Sound().Play(Clip("tap"));
    EXPECT_EQ(b->PlayID(), a->PlayID() + 1);
    EXPECT_FALSE(a->Source()->Clip() == nullptr);
    a->Stop();
    // Runs past the delay of 0.5 s: a start that was not cancelled would be in the middle of its
    // clip now.
    RunFor(0.6f);
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(SoundTest, AFadeOutTakesItsShareOfTheDurationStopsAndPutsTheVolumeBack) {
    Game();
    // Ten seconds of clip, so that the fade and not the clip's end is what stops it.
    Ref<MWAudioController> c = Sound().Play(Clip("hum", 44100 * 10), 0.8f, 0, true);
    // The 2 s are the time from full volume to silence. From 0.8 the fade takes 0.8 * 2 = 1.6 s,
    // so the sound still plays at 1.5 s and has stopped at 1.7 s.
    c->FadeOut(2);
    RunFor(1.5f);
    EXPECT_TRUE(c->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(c->IsPlaying());
    // The fade restores the volume after the stop; otherwise the Play below would start in
    // silence.
    EXPECT_FLOAT_EQ(c->Volume(), 0.8f);

    // A fade-in ends a running fade-out and rises from where it was left.
    c->Play();
    c->FadeOut(2);
    RunFor(1.0f);
    const float left = c->Volume();
    // One second of a 2 s fade takes away 0.5: 0.8 becomes 0.3, give or take a frame.
    EXPECT_NEAR(left, 0.3f, 0.03f);
    c->FadeIn(1);
    Frames(1);
    EXPECT_GT(c->Volume(), left);
    RunFor(1.0f);
    EXPECT_TRUE(c->IsPlaying());
    // The fade-in goes up to full volume, not back to the 0.8 from before the fade-out.
    EXPECT_FLOAT_EQ(c->Volume(), 1);
}

TEST_F(SoundTest, AControllerThatDestroysItselfGoesAfterTheClipEvenUnderAnInactiveParent) {
    Game();
    Engine::SceneObject& parent = Make("Shelf");
    Engine::SceneObject& o = Make("Bell", &parent);
    o.Add<Engine::AudioSource>().SetClip(Clip());
    auto& c = o.Add<MWAudioController>();
    c.DestroyWhenFinished = true;
    parent.SetActive(false);
    c.Play();
    // Nothing sounds under an inactive parent, but the lifetime runs on: the controller is there
    // at 0.45 s and gone at 0.55 s, around the clip's 0.5 s. From then on `c` is dead, so the test
    // asks the Ref.
    EXPECT_FALSE(c.IsPlaying());
    Ref<MWAudioController> ref(&c);
    RunFor(0.45f);
    EXPECT_TRUE(ref);
    RunFor(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(SoundTest, PoolsGrowOnlyWhileEveryControllerIsBusyAndAreNamedAfterTheClip) {
    Game();
    Ref<Engine::AudioClip> clip = Clip();
    Ref<MWAudioController> first = Sound().Play(clip);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Owner().Name(), "sound_pop");
    EXPECT_EQ(first->GetTransform().Parent(), &Find("Game").GetTransform());
    EXPECT_NO_THROW(Find("Game/instanceExample"));
    // The first is still playing, so the pool has to grow.
    Ref<MWAudioController> second = Sound().Play(clip);
    EXPECT_NE(first.Get(), second.Get());
    RunFor(0.6f);
    // Both are silent by now, and the one that comes first in the pool is taken.
    EXPECT_EQ(Sound().Play(clip).Get(), first.Get());
    EXPECT_EQ(Sound().Pool(*clip)->size(), 2u);

    // Free means silent: one fetched and not started, and one lent without the lock, go to the next start.
    RunFor(0.6f);
    // Getting a controller does not reserve it. A caller that wants to keep one must start it or
    // ask for the lock.
    Ref<MWAudioController> got = Sound().Get(clip);
    EXPECT_EQ(Sound().Play(clip).Get(), got.Get());
    RunFor(0.6f);
    Ref<MWAudioController> lent = Sound().AllocForCustomUse(clip, false);
    EXPECT_EQ(Sound().Play(clip).Get(), lent.Get());
    RunFor(0.6f);
    Ref<MWAudioController> locked = Sound().AllocForCustomUse(clip, true);
    // The three starts overlap and use up whatever is free, so the locked controller would turn up
    // among them if it counted as free.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(Sound().Play(clip).Get(), locked.Get());

    EXPECT_FALSE(Sound().Play(Ref<Engine::AudioClip>()));
}

// The sources of the clips that things hold are made when a load has brought them in; more of one clip at once than
// ever before then take over spares, and that frame makes nothing. With the spares gone too, one more is made.
TEST_F(SoundTest, MoreOfAClipAtOnceThanEverBeforeTakeOverSparesMadeAtTheLoad) {
    Game("- {name: Eye, tag: MainCamera, at: [0, 0, -10], Camera: {}, AudioListener: {}}\n");
    Ref<Engine::AudioClip> clip = Clip("chime", 44100);
    std::vector<Chime*> chimes;
    // Six things hold the same clip, but the pool made at the load is capped at MostAheadPerClip.
    for (int i = 0; i < 6; ++i) {
        chimes.push_back(&Make("Chime").Add<Chime>());
        chimes.back()->ring = clip;
    }
    // Raised by hand, this stands for the moment at which a load has finished.
    MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    const std::vector<Ref<MWAudioController>>* pool = Sound().Pool(*clip);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->size(), MWSoundManager::MostAheadPerClip) << "one for each thing, up to a few";
    EXPECT_EQ(pool->front()->Owner().Name(), "sound_chime");
    ASSERT_EQ(Sound().SparesLeft(), MWSoundManager::SpareCount);
    Frames(2);

    const std::size_t atOnce = MWSoundManager::MostAheadPerClip + MWSoundManager::SpareCount;
    std::vector<Ref<MWAudioController>> playing;
    // Reserved before the watch begins, so that the test's own list does not allocate inside the
    // counted block.
    playing.reserve(atOnce);
    {
        Mirrowen::Testing::AllocationWatch watch;
        // There may be more rings than chimes, so the index wraps round; one chime may sound
        // several times at once.
        for (std::size_t i = 0; i < atOnce; ++i)
            playing.push_back(chimes[i % chimes.size()]->Ring());
        Frames(1);
        EXPECT_EQ(watch.Count(), 0u) << "in the frame of a new peak of one clip";
    }
    EXPECT_EQ(pool->size(), atOnce);
    EXPECT_EQ(Sound().SparesLeft(), 0u);
    for (const Ref<MWAudioController>& c : playing) {
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->IsPlaying());
        EXPECT_EQ(c->Source()->Clip(), clip) << c->Owner().Name();
    }
    // Past the budget no sound is cut short: one more is made.
    Ref<MWAudioController> more = chimes[0]->Ring();
    EXPECT_TRUE(more->IsPlaying());
    EXPECT_EQ(pool->size(), atOnce + 1);
    // The extra sound has a controller of its own and has not taken one from a sound that is still
    // playing.
    EXPECT_EQ(std::count(playing.begin(), playing.end(), more), 0);

    // The next load tops the spares up, and makes nothing for a clip whose pool is big enough.
    Make("Visitor").Add<Chime>().ring = clip;
    MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    // The spares that were taken over now belong to the clip's pool, so the refill makes new ones
    // and leaves the pool at its size.
    EXPECT_EQ(Sound().SparesLeft(), MWSoundManager::SpareCount);
    EXPECT_EQ(pool->size(), atOnce + 1);
}

// A controller lent for good and given back after its sound (a thing received by a socket hears it so) is its
// clip's again once the time has passed: the clip's next sounds take it rather than making one. One that went with
// the thing it hung under meanwhile is only forgotten.
TEST_F(SoundTest, AControllerGivenBackIsItsClipsAgainOnceItsTimeHasPassed) {
    Game("- {name: Eye, tag: MainCamera, at: [0, 0, -10], Camera: {}, AudioListener: {}}\n");
    Ref<Engine::AudioClip> clip = Clip();
    Engine::SceneObject& thing = Make("Thing");
    // Lent like this, the controller leaves the pool and hangs under the thing, so later starts of
    // the clip cannot pick it.
    Ref<MWAudioController> locked = Sound().AllocForCustomUse(clip, true, true, &thing.GetTransform());
    ASSERT_TRUE(locked);
    locked->SetLockZToCamera(true);
    locked->Play();
    Sound().GiveBackAfter(locked, 2);
    // Half of the 2 s: the return must not happen early, even though the clip itself has already
    // ended.
    RunFor(1);
    EXPECT_EQ(locked->GetTransform().Parent(), &thing.GetTransform()) << "still the caller's";
    EXPECT_NE(Sound().Play(clip).Get(), locked.Get());

    RunFor(1.2f);
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->GetTransform().Parent(), &Find("Game").GetTransform());
    // What the borrower set is undone on return, or the clip's next sound would still follow the
    // camera.
    EXPECT_FALSE(locked->LockZToCamera());
    const std::vector<Ref<MWAudioController>>& pool = *Sound().Pool(*clip);
    // Exactly once: the return must neither forget the controller nor enter it twice.
    EXPECT_EQ(std::count(pool.begin(), pool.end(), locked), 1);
    const std::size_t size = pool.size();
    // The two starts overlap, and the pool holds this controller and the one played at 1 s, both
    // silent now. One of the starts must therefore get the returned one.
    Ref<MWAudioController> first = Sound().Play(clip), second = Sound().Play(clip);
    EXPECT_TRUE(first.Get() == locked.Get() || second.Get() == locked.Get());
    EXPECT_EQ(pool.size(), size) << "nothing made";

    RunFor(0.6f);
    Ref<MWAudioController> gone = Sound().AllocForCustomUse(clip, true, true, &thing.GetTransform());
    Sound().GiveBackAfter(gone, 2);
    Engine::Destroy(thing);
    // Runs past the 2 s, so that the return comes due for a controller that was destroyed with its
    // thing.
    RunFor(2.2f);
    EXPECT_FALSE(gone);
    EXPECT_EQ(Sound().Pool(*clip)->size(), size - 1) << "it left the pool when it was lent";
}

TEST_F(SoundTest, AReusedControllerKeepsItsPitchAndA3DStartHangsUnderItsTarget) {
    Game();
    Ref<Engine::AudioClip> clip = Clip();
    Ref<MWAudioController> c = Sound().Play(clip);
    c->SetPitch(1.5f);
    RunFor(0.6f);
    Engine::SceneObject& toy = Make("Toy");
    toy.GetTransform().SetPosition({4, 2, -5});
    // The last argument is the distance, 3; the maximum distance becomes 30, ten times as much.
    EXPECT_EQ(Sound().Play(clip, 1, 0, false, true, &toy.GetTransform(), false, false, 3).Get(), c.Get());
    // The start does not reset the pitch, so whoever changes it passes it on to the next user of
    // the controller.
    EXPECT_FLOAT_EQ(c->Pitch(), 1.5f);
    EXPECT_TRUE(c->Is3D());
    EXPECT_EQ(c->GetTransform().Parent(), &toy.GetTransform());
    EXPECT_FLOAT_EQ(c->Distance(), 3);
    EXPECT_FLOAT_EQ(c->MaxDistance(), 30);
    EXPECT_EQ(c->Rolloff(), 2);
    EXPECT_FLOAT_EQ(c->Spread(), 90);

    // Gone with its target: out of the pool at the next lookup of its clip.
    Engine::DestroyImmediate(toy);
    // This lookup drops the dead entry and makes a new controller, so the pool holds one again and
    // not two.
    Sound().Play(clip);
    EXPECT_EQ(Sound().Pool(*clip)->size(), 1u);
}

TEST_F(SoundTest, TableSoundsUseTheirOwnVolumeUnlessOneIsGiven) {
    Game();
    Ref<Engine::AudioClip> wood = Clip("drop_wood"), bite = Clip("bite"), win = Clip("win");
    Sound().dropSounds = {{GeneralDropSoundClipsType::Wood, wood, 0.4f}};
    Sound().consumingSounds = {{"Bite", bite, 0.7f}};
    Sound().giftSounds = {{"WinGift", win, 0.6f}};
    struct Case {
        const char* what;
        Ref<MWAudioController> c;
        float volume;
    };
    // The sounds start while this array is built, before any check. Wood is started twice in a
    // row, so the two need separate controllers for their volumes to stay apart.
    const Case cases[] = {
        {"drop, table volume", Sound().Play(GeneralDropSoundClipsType::Wood), 0.4f},
        {"drop, given volume", Sound().Play(GeneralDropSoundClipsType::Wood, 0.5f), 0.5f},
        {"bite", Sound().Play(GeneralConsumingSound::Bite), 0.7f},
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(k.c) << k.what;
        EXPECT_FLOAT_EQ(k.c->Volume(), k.volume) << k.what;
        EXPECT_TRUE(k.c->IsPlaying()) << k.what;
    }
    // A kind without a row in the table gives an empty Ref and no error.
    EXPECT_FALSE(Sound().Play(GeneralDropSoundClipsType::Glass));
    EXPECT_FALSE(Sound().Play(GeneralConsumingSound::Drink));
    Sound().PlayGiftSound("wingift");
    // Playing a gift sound by name needs the exact case, so nothing was started and no pool was
    // made. GiftSoundClip below is looser and ignores case.
    EXPECT_EQ(Sound().Pool(*win), nullptr);
    Sound().PlayGiftSound("WinGift");
    ASSERT_NE(Sound().Pool(*win), nullptr);
    EXPECT_FALSE(Sound().Pool(*win)->front()->Is3D());
    // The clip of a name is found in any case (the mop's "MopSound"), and none for a name that is not there.
    EXPECT_EQ(GiftSoundClip("wingift"), win);
    // "win" is the name of the clip, not of the gift, and part of a gift's name is no match.
    EXPECT_FALSE(GiftSoundClip("win"));
}

TEST_F(SoundTest, APlayIdStopsCountingOnceItsControllerIsStartedAgain) {
    Game();
    Ref<Engine::AudioClip> clip = Clip();
    Ref<MWAudioController> c = Sound().Play(clip);
    const std::int32_t id = c->PlayID();
    EXPECT_TRUE(Sound().IsControllerWithIDPlaying(clip, id));
    // The restart gives the controller a new id. Someone who still holds the old one can no longer
    // take this sound for their own.
    c->Play();
    EXPECT_FALSE(Sound().IsControllerWithIDPlaying(clip, id));
    Sound().StopControllerWithIDPlaying(clip, c->PlayID());
    EXPECT_FALSE(c->IsPlaying());
    // A clip that was never played has no controllers to ask, and the answer is simply no.
    EXPECT_FALSE(Sound().IsControllerWithIDPlaying(Clip("never"), id));
}

TEST_F(SoundTest, ControllersLockedToTheCameraFollowItsDepthUntilTheyGo) {
    Game("- {name: Eye, tag: MainCamera, at: [0, 3.84, -10], Camera: {}}\n");
    Ref<MWAudioController> c = Sound().Play(Clip());
    c->SetLockZToCamera(true);
    // Locking is not counted: after two locks, one unlock is enough.
    c->SetLockZToCamera(true);
    EXPECT_TRUE(c->LockZToCamera());
    Frames(1);
    EXPECT_FLOAT_EQ(c->WorldPositionZ(), -10);
    c->SetLockZToCamera(false);
    EXPECT_FALSE(c->LockZToCamera());
}

// A sound found at the camera's depth is passed by unread while it and the camera stand; after each change the next
// frame must put it back at the camera's depth as a fresh look would.
TEST_F(SoundTest, ASoundLockedToTheCameraSeesEveryChangeToWhatKeepsItThere) {
    Game("- {name: Eye, tag: MainCamera, at: [0, 3.84, -10], Camera: {}}\n- {name: Shelf, at: [0, 0, 4]}\n");
    // Each case applies its change to a settled sound, and `z` is the depth expected one frame
    // later.
    struct Case {
        const char* what;
        std::function<void(MWAudioController&, Engine::Transform& camera)> change;
        float z;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](auto&, auto&) {}, -10},
        {"the camera went deeper",
         [](auto&, Engine::Transform& eye) {
             eye.SetPosition({0, 3.84f, -12});
         },
         -12},
        {"the sound moved in depth", [](MWAudioController& c, auto&) { c.SetWorldPositionZ(3); }, -10},
        {"the sound moved in the plane only",
         [](MWAudioController& c, auto&) {
             c.SetWorldPosition({2, 1});
         },
         -10},
        {"its parent moved in depth",
         [](MWAudioController& c, auto&) {
             Engine::Transform* parent = c.GetTransform().Parent();
             // The parent stays at its new depth for the cases after this one; the lock brings
             // their sounds to the camera all the same.
             parent->SetPosition(parent->Position() + Engine::Vec3{0, 0, 5});
         },
         -10},
        {"it went under another parent, keeping its place there",
         [this](MWAudioController& c, auto&) { c.GetTransform().SetParent(&Find("Shelf").GetTransform(), false); },
         -10},
        {"another sound was destroyed",
         [this](auto&, auto&) { Engine::DestroyImmediate(Sound().Play(Clip("tick"))->Owner()); }, -10},
        {"it was unlocked and moved",
         [](MWAudioController& c, auto&) {
             c.SetLockZToCamera(false);
             c.SetWorldPositionZ(7);
         },
         7},
    };
    Engine::Transform& eye = Find("Eye").GetTransform();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // One case moves the camera, so its depth is put back before each new sound.
        eye.SetPosition({0, 3.84f, -10});
        Ref<MWAudioController> c = Sound().Play(Clip("hum", 44100 * 10), 1, 0, true);
        c->SetLockZToCamera(true);
        // The frames let the sound settle at the camera's depth, so that the change meets one that
        // is already being passed by.
        Frames(3);
        ASSERT_FLOAT_EQ(c->WorldPositionZ(), -10);
        k.change(*c, eye);
        // A single frame: a correction that comes a frame late fails the case.
        Frames(1);
        EXPECT_FLOAT_EQ(c->WorldPositionZ(), k.z);
        // Unlocked and stopped, so that this long sound does not play on into the next case.
        c->SetLockZToCamera(false);
        c->Stop();
    }
    // One destroyed while locked leaves the list at the next frame.
    Ref<MWAudioController> gone = Sound().Play(Clip());
    gone->SetLockZToCamera(true);
    Frames(1);
    // Destroyed without being unlocked first, so the frames below run with its entry still in the
    // list.
    Engine::Destroy(gone->Owner());
    Frames(2);
    EXPECT_FALSE(gone);
}

} // namespace
} // namespace Mirrowen::Core
