/*
 * Flips the sound, haptics and sharing switches and checks what follows in the running game: which
 * music plays and how loud, the haptics felt, the log lines, and the value kept over a restart.
 * The fixture starts on the main menu with the haptics so far already drained, so a test reads
 * just those its own actions cause. Pictures are reached from there through the picture list.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "ui/MenuFixture.h"

namespace {

class MenuSwitches : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        enterMainMenu();
    }
    // The four music sources, by name, that are playing now.
    std::vector<std::string> playingMusic() {
        // Names come out in this fixed order, and comparing with a one-name list also shows that
        // the other three sources are silent.
        std::vector<std::string> out;
        for (const char* name : {"menumusic", "music", "fidomusic", "manCityAmbientCrowd"})
            if (object(name).get<platform::AudioSource>()->isPlaying()) out.push_back(name);
        return out;
    }
    platform::AudioSource& source(const std::string& name) { return *object(name).get<platform::AudioSource>(); }
};

enum class Screen { MainMenu, PictureList, Picture };

struct SoundOnCase {
    const char* what;
    Screen screen;
    int playPosition;  // of the picture on screen
    const char* music;
    const char* logLine;
};

class SoundOn : public MenuSwitches, public ::testing::WithParamInterface<SoundOnCase> {};

}  // namespace

TEST_P(SoundOn, PlaysTheMusicOfTheScreenOrOfThePicturesPack) {
    const SoundOnCase& c = GetParam();
    if (c.screen != Screen::MainMenu) openPictureList();
    if (c.screen == Screen::Picture) startPicture(c.playPosition);
    // Sound goes off first, so that switching it on is a real change that has to pick the music
    // anew. Taking the log drops the lines written on the way here.
    flip("soundToggle", false);
    app.log().take();
    flip("soundToggle", true);

    EXPECT_TRUE(game().soundOn);
    EXPECT_EQ(playingMusic(), std::vector<std::string>{c.music});
    EXPECT_TRUE(logged("soundOn = True"));
    EXPECT_TRUE(logged(c.logLine));
}

// The positions sit on both sides of the pack borders: 51 is the last with ordinary music, 52 to
// 57 have the crowd, 58 to 63 have fidomusic. The menu and list rows do not use their 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, SoundOn,
    ::testing::Values(SoundOnCase{"MainMenu", Screen::MainMenu, 0, "menumusic", "here mc1"},
                      SoundOnCase{"PictureList", Screen::PictureList, 0, "menumusic", "here mc1"},
                      SoundOnCase{"OrdinaryPicture", Screen::Picture, 1, "music", "here mc2"},
                      SoundOnCase{"LastOrdinaryPicture", Screen::Picture, 51, "music", "here mc2"},
                      SoundOnCase{"FirstManCityPicture", Screen::Picture, 52, "manCityAmbientCrowd", "here mc2"},
                      SoundOnCase{"LastManCityPicture", Screen::Picture, 57, "manCityAmbientCrowd", "here mc2"},
                      SoundOnCase{"FirstWheresRirePicture", Screen::Picture, 58, "fidomusic", "here mc2"},
                      SoundOnCase{"LastWheresRirePicture", Screen::Picture, 63, "fidomusic", "here mc2"}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(MenuSwitches, MenuAndOrdinaryPictureMusicComeBackAudibleAfterTheFadeSilencedThem) {
    // With sound off the fades leave each music they faded out at volume 0 and never raise it.
    flip("soundToggle", false);
    openPictureList();
    startPicture(1);
    game().quitGameToMainMenu();
    app.wait(0.6f);
    ASSERT_EQ(source("menumusic").volume, 0);
    ASSERT_EQ(source("music").volume, 0);

    // A source can be playing at volume 0, so isPlaying alone would not prove the music is heard:
    // switching on has to raise the volume to 0.3 as well.
    flip("soundToggle", true);
    EXPECT_TRUE(source("menumusic").isPlaying());
    EXPECT_FLOAT_EQ(source("menumusic").volume, 0.3f);

    flip("soundToggle", false);
    openPictureList();
    startPicture(1);
    flip("soundToggle", true);
    EXPECT_TRUE(source("music").isPlaying());
    EXPECT_FLOAT_EQ(source("music").volume, 0.3f);
}

TEST_F(MenuSwitches, SoundOffStopsAllFourSourcesWhateverTheScreen) {
    // The main menu comes first because the picture pass opens the list from it.
    for (Screen screen : {Screen::MainMenu, Screen::Picture}) {
        SCOPED_TRACE(screen == Screen::MainMenu ? "main menu" : "picture");
        if (screen == Screen::Picture) {
            openPictureList();
            startPicture(52);
        }
        // A screen has one music of its own, so the four are started by hand to give the switch
        // something to stop in every source.
        for (const char* name : {"menumusic", "music", "fidomusic", "manCityAmbientCrowd"}) source(name).play();
        app.log().take();
        flip("soundToggle", false);

        EXPECT_FALSE(game().soundOn);
        EXPECT_TRUE(playingMusic().empty());
        EXPECT_TRUE(logged("soundOn = False"));
        // With sound back on, the next pass's flip to off is a change again.
        flip("soundToggle", true);
    }
}

TEST_F(MenuSwitches, TheSoundSettingOutlivesARestart) {
    flip("soundToggle", false);
    app.restart();
    EXPECT_FALSE(app.game().soundOn);
    EXPECT_FALSE(app.game().soundToggle->isOn);
    // The flag, the switch and the music are checked apart, since a restart could restore one
    // without the others.
    EXPECT_FALSE(app.game().menumusic->isPlaying());
}

TEST_F(MenuSwitches, WithSoundOffButtonsAreSilent) {
    press("settingsClose");
    EXPECT_EQ(source("buttonClick").plays, 1);
    flip("soundToggle", false);
    // The first press proves that this button clicks with sound on; a count still at 1 shows that
    // the second stayed silent.
    press("settingsClose");
    EXPECT_EQ(source("buttonClick").plays, 1);
}

TEST_F(MenuSwitches, EverySwitchGivesTheSelectionHapticOnlyWhileHapticsAreOn) {
    flip("soundToggle", false);
    EXPECT_EQ(hapticsFelt(), selection());
    // Switching haptics off is not felt; switching them on is, at once.
    flip("vibrationToggle", false);
    EXPECT_FALSE(game().vibrationOn);
    EXPECT_TRUE(hapticsFelt().empty());
    flip("soundToggle", true);
    flip("ptoggle", false);
    EXPECT_TRUE(hapticsFelt().empty());
    // The new value already applies to the flip that sets it, and the exact match allows one
    // pattern, not two.
    flip("vibrationToggle", true);
    EXPECT_TRUE(game().vibrationOn);
    EXPECT_EQ(hapticsFelt(), selection());
}

TEST_F(MenuSwitches, TheHapticsSettingOutlivesARestart) {
    flip("vibrationToggle", false);
    app.restart();
    EXPECT_FALSE(app.game().vibrationOn);
    EXPECT_FALSE(app.game().vibrationToggle->isOn);
}

TEST_F(MenuSwitches, TheSharingSwitchSetsConsentAndKeepsIt) {
    flip("ptoggle", false);
    EXPECT_FALSE(game().share);
    EXPECT_TRUE(logged("share = False"));
    EXPECT_EQ(hapticsFelt(), selection());
    app.restart();
    EXPECT_FALSE(app.game().share);
    EXPECT_FALSE(app.game().ptoggle->isOn) << "the switch shows the consent that was kept";
    // Had the switch come back on while share was false, the player would need to turn it off and
    // on again to consent.
    flip("ptoggle", true);
    EXPECT_TRUE(app.game().share) << "one flip gives consent back";
}
