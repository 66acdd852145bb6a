// Audio sources kept headless: what plays, for how long, and what a disabled source refuses.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace testing_support;

// Each test makes a source with a clip that has only a name and a length, then steps the engine
// and asks the source whether it plays, how far it is and how many plays it has counted. No sound
// has to be heard: playing is a matter of game time measured against the clip's length. A play
// ends by running out, by Stop or by disabling, and a refused Play leaves the count unchanged.
class AudioSources : public EngineFixture {
protected:
    AudioSource& MakeSource(float clipSeconds, bool loop = false) {
        AudioSource& source = GetEngine().CreateObject("sound").AddComponent<AudioSource>();
        source.SetClip(std::make_shared<const AudioClip>(AudioClip{"jump", clipSeconds}));
        source.SetLoop(loop);
        return source;
    }
};

TEST_F(AudioSources, AOneShotStopsPlayingAfterItsClipsLengthOfGameTime) {
    AudioSource& source = MakeSource(0.5f);
    GetEngine().Time().SetTimeScale(0.5f);   // game time runs at half speed: a second of real time
    source.Play();
    // Real time of 0.875 s at half scale is 0.4375 s of game time, just short of the clip's 0.5 s;
    // the next 0.125 s brings it to exactly 0.5 and ends it.
    RunSeconds(0.875, 0.125);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.125, 0.125);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayCount(), 1);
}

TEST_F(AudioSources, ALoopPlaysUntilStoppedAndEachPlayStartsOver) {
    AudioSource& source = MakeSource(0.25f, true);
    source.Play();
    RunSeconds(1.0, 0.125);
    EXPECT_TRUE(source.IsPlaying());
    // After four full rounds the time still lies within the clip: it wraps and does not add up.
    EXPECT_LT(source.Time(), 0.25f);

    source.Play();   // over a play in progress
    EXPECT_EQ(source.Time(), 0.f);
    EXPECT_EQ(source.PlayCount(), 2);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // A further frame shows that the loop does not take itself up again after Stop.
    Frame();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSources, ADisabledSourceStaysSilentWithoutAWarningAndNotesItOnce) {
    AudioSource& source = MakeSource(1.f);
    source.Play();
    source.SetEnabled(false);   // cuts the sound in progress
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    // The second way to be refused: the component is enabled but its object is inactive. Both
    // refusals together leave one log entry, below warning level.
    source.SetEnabled(true);
    source.GetObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayCount(), 1);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "Can not play a disabled audio source"));
    EXPECT_EQ(log->Count("Can not play a disabled audio source"), 1);
}

TEST_F(AudioSources, PlayOnAwakeStartsTheSoundEachTimeTheSourceIsEnabled) {
    SceneObject& menu = GetEngine().CreateObject("menu");
    AudioSource* music = nullptr;
    {
        // Without the batch the source would be enabled inside AddComponent, before the
        // play-on-awake flag is set.
        Engine::BuildBatch batch(GetEngine());   // as a scene builder sets it up before it wakes
        music = &menu.AddComponent<AudioSource>();
        music->SetLoop(true);
        music->SetPlayOnAwake(true);
    }
    EXPECT_TRUE(music->IsPlaying());
    music->SetEnabled(false);
    Frame();
    music->SetEnabled(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->PlayCount(), 2);
}
