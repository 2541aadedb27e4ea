// The OpenAL player against openal-soft's loopback device, which mixes into memory: what the scene's
// sound sources say each frame is what comes out.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Audio.h"
#include "audio/AudioPlayer.h"
#include "support/BareEngine.h"
#include "ui/MenuFixture.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFrameSamples = kRate / 60;
constexpr double kSilence = 1e-5;  // RMS of the mix
constexpr double kHeard = 1e-3;

// A loopback device, or nullptr when this OpenAL has none.
std::unique_ptr<audio::AlOutput> openLoopback() {
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device) return nullptr;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, kRate, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<audio::AlOutput>(device, context);
}

std::vector<float> render(audio::AlOutput& output, int samples) {
    auto mix = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(output.device(), "alcRenderSamplesSOFT"));
    std::vector<float> out(size_t(samples), 0.f);
    mix(output.device(), out.data(), samples);
    return out;
}

double rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

double correlation(const std::vector<float>& a, const std::vector<float>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    return ab / std::sqrt(aa * bb + 1e-30);
}

// A player on a loopback device; each step is an engine frame, the player's update and the mix of
// that frame's sixtieth of a second.
struct Listening {
    std::unique_ptr<audio::AudioPlayer> player;
    audio::AlOutput* output = nullptr;

    bool open(const std::string& soundsDir, platform::Log& log) {
        auto device = openLoopback();
        if (!device) return false;
        output = device.get();
        player = std::make_unique<audio::AudioPlayer>(soundsDir, log, std::move(device));
        return true;
    }
    std::vector<float> mix(int frames) {
        std::vector<float> all;
        for (int i = 0; i < frames; ++i) {
            const auto f = render(*output, kFrameSamples);
            all.insert(all.end(), f.begin(), f.end());
        }
        return all;
    }
};

// Sound sources of our own on an engine with an empty scene.
class Mirroring : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ears.open(QUILLORY_SOUNDS_DIR, bare.log)) GTEST_SKIP() << "this OpenAL has no loopback device";
    }
    platform::GameObject& object(const std::string& clip, bool loop, float length) {
        auto& o = bare.engine.scene.create(clip);
        auto& s = o.add<platform::AudioSource>();
        s.clip = clip;
        s.loop = loop;
        s.length = length;
        return o;
    }
    platform::AudioSource& source(const std::string& clip, bool loop, float length) {
        return *object(clip, loop, length).get<platform::AudioSource>();
    }
    // `frames` frames of the engine and the player, and the sound they made.
    std::vector<float> play(int frames) {
        std::vector<float> all;
        for (int i = 0; i < frames; ++i) {
            bare.engine.frame(1.f / 60);
            ears.player->update(bare.engine);
            const auto f = ears.mix(1);
            all.insert(all.end(), f.begin(), f.end());
        }
        return all;
    }
    double level(int frames) { return rms(play(frames)); }

    BareEngine bare;
    Listening ears;
};

TEST_F(Mirroring, APlayIsHeardUntilTheSourceStops) {
    auto& music = source("music/menu", true, 30);
    EXPECT_LT(level(3), kSilence);
    music.play();
    EXPECT_GT(level(10), kHeard);
    music.stop();
    play(1);
    EXPECT_LT(level(3), kSilence);
}

TEST_F(Mirroring, ANewPlayStartsTheClipFromItsBeginning) {
    auto& click = source("sfx/click", false, 0.2f);
    click.play();
    const auto first = play(3);
    play(3);
    click.play();
    const auto again = play(3);
    EXPECT_GT(correlation(first, again), 0.98);
}

TEST_F(Mirroring, AOneShotEndsByItselfAndALoopGoesRoundPastItsLength) {
    auto& click = source("sfx/click", false, 0.2f);
    auto& crowd = source("sfx/crowd", true, 12);
    click.play();
    EXPECT_GT(level(6), kHeard);
    play(10);
    EXPECT_LT(level(3), kSilence) << "the click rings on past its 0.2 s";
    crowd.play();
    play(60 * 12);
    EXPECT_GT(level(30), kHeard) << "the crowd stopped after one time round";
}

TEST_F(Mirroring, TheGainIsTheSourceVolumeTimesTheListenerVolume) {
    auto& music = source("music/play", true, 40);
    // The same opening stretch each time, played from the start at several gains.
    auto opening = [&](float volume, float listener) {
        music.volume = volume;
        bare.engine.audio.volume = listener;
        music.play();
        return level(20);
    };
    const double full = opening(1, 1);
    ASSERT_GT(full, kHeard);
    EXPECT_NEAR(opening(0.5f, 1) / full, 0.5, 0.05);
    EXPECT_NEAR(opening(1, 0.25f) / full, 0.25, 0.03);
    EXPECT_NEAR(opening(0.5f, 0.5f) / full, 0.25, 0.03);
    opening(1, 0);
    EXPECT_LT(level(3), kSilence);
}

TEST_F(Mirroring, PausedEverythingIsHeldAndThenGoesOn) {
    auto& music = source("music/menu", true, 30);
    music.play();
    play(10);
    ears.player->pauseAll(true);
    EXPECT_LT(level(5), kSilence);
    ears.player->pauseAll(false);
    EXPECT_GT(level(5), kHeard);
}

TEST_F(Mirroring, ASourceWhoseObjectIsDestroyedFallsSilent) {
    auto& o = object("music/menu", true, 30);
    o.get<platform::AudioSource>()->play();
    EXPECT_GT(level(5), kHeard);
    bare.engine.scene.destroy(o);
    play(1);
    EXPECT_LT(level(3), kSilence);
}

TEST(SoundPlayer, AClipThatCannotBeLoadedIsLoggedOnceByNameAndTheOthersPlay) {
    BareEngine bare;
    Listening ears;
    const auto dir = std::filesystem::temp_directory_path() / ("quillory-sound-player-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sfx");
    std::filesystem::copy_file(std::string(QUILLORY_SOUNDS_DIR) + "/sfx/good.ogg", dir / "sfx/good.ogg");
    if (!ears.open(dir.string(), bare.log)) GTEST_SKIP() << "this OpenAL has no loopback device";
    auto add = [&](const std::string& clip) -> platform::AudioSource& {
        auto& s = bare.engine.scene.create(clip).add<platform::AudioSource>();
        s.clip = clip;
        return s;
    };
    auto& missing = add("sfx/coin");
    auto& outside = add("../../secret");
    auto& good = add("sfx/good");
    for (int i = 0; i < 2; ++i) {
        missing.play();
        outside.play();
        good.play();
        bare.engine.frame(1.f / 60);
        ears.player->update(bare.engine);
        EXPECT_GT(rms(ears.mix(3)), kHeard);
    }
    int coinLines = 0, outsideLines = 0;
    for (const auto& line : bare.log.lines()) {
        coinLines += line.text.find("sfx/coin") != std::string::npos;
        outsideLines += line.text.find("../../secret") != std::string::npos;
    }
    EXPECT_EQ(coinLines, 1);
    EXPECT_EQ(outsideLines, 1);
    std::filesystem::remove_all(dir);
}

// The real game with a player: the sound switch and the fade's hand-over of the music, heard.
class GameSound : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        if (!ears.open(QUILLORY_SOUNDS_DIR, app.log())) GTEST_SKIP() << "this OpenAL has no loopback device";
    }
    // Runs frames and gives the level of each one.
    std::vector<double> frames(int n) {
        std::vector<double> levels;
        for (int i = 0; i < n; ++i) {
            app.frame();
            ears.player->update(engine());
            levels.push_back(rms(ears.mix(1)));
        }
        return levels;
    }
    // A tap at a world point through this loop's frames, so that every frame is heard.
    std::vector<double> tapWorld(platform::Vec3 world) {
        const auto at = screenOf(world);
        app.down(at.x, at.y);
        auto levels = frames(1);
        app.up();
        for (double l : frames(20)) levels.push_back(l);
        return levels;
    }
    static double loudest(const std::vector<double>& levels) { return *std::max_element(levels.begin(), levels.end()); }

    // From the main menu into a picture, a wrong tap and a found object: everything that sounds.
    std::vector<double> playARound() {
        app.prefs().SetBool("tuttriesdone", true);  // a wrong tap then only spends a try
        std::vector<double> levels = frames(30);
        auto more = [&](const std::vector<double>& l) { levels.insert(levels.end(), l.begin(), l.end()); };
        openPictureList();
        more(frames(30));
        game().setOrderedImage(5);
        game().playImage(game().imageOrder[5]);
        more(frames(40));
        press("findPlayButton");
        more(frames(20));
        more(tapWorld(emptySpot()));
        more(tapWorld(objectPositions().front()));
        more(frames(120));
        return levels;
    }

    Listening ears;
};

TEST_F(GameSound, TheSoundSwitchSilencesMusicAndEffectsAlike) {
    enterMainMenu();
    EXPECT_GT(loudest(frames(10)), kHeard) << "the menu music";
    flip("soundToggle", false);
    frames(1);
    const auto off = playARound();
    EXPECT_LT(loudest(off), kSilence);
    flip("soundToggle", true);
    EXPECT_GT(loudest(frames(10)), kHeard);
}

TEST_F(GameSound, WithSoundOnTheSameRoundIsHeardThroughout) {
    enterMainMenu();
    const auto on = playARound();
    EXPECT_GT(*std::min_element(on.begin(), on.end()), kSilence) << "a gap in the music";
    EXPECT_GT(loudest(on), kHeard);
    // The round reaches the effects that the switched-off round must keep quiet.
    EXPECT_GT(game().badChoiceSound->plays, 0);
    EXPECT_GT(game().goodChoiceSound->plays, 0);
    EXPECT_GT(object("pencilSound").get<platform::AudioSource>()->plays, 0);
}

TEST_F(GameSound, TheFadeIntoAPictureTakesTheMenuMusicDownWithTheDarkening) {
    enterMainMenu();
    frames(30);
    openPictureList();
    frames(30);
    game().setOrderedImage(5);
    game().playImage(game().imageOrder[5]);
    // The fade sets the menu music's volume to 1 - darkness from its first frame on.
    std::vector<double> fade;
    while (game().menumusic->isPlaying() && fade.size() < 120) fade.push_back(frames(1).front());
    ASSERT_GT(fade.size(), 5u);
    const double start = loudest({fade.begin(), fade.begin() + 3});
    const double end = fade[fade.size() - 2];  // the last frame is the one where the picture's music starts
    EXPECT_LT(end, 0.2 * start) << "the menu music did not fade";
    EXPECT_FALSE(game().menumusic->isPlaying());
    EXPECT_TRUE(game().music->isPlaying());
    EXPECT_GT(loudest(frames(10)), kHeard) << "the picture's music";
}

}  // namespace
