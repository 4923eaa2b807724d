// The shell's small components, among them those that no shipped scene carries.
#include "match/fight_button.h"
#include "match/match_controller.h"
#include "match/result_screen.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"
#include "platform/ui/collider.h"
#include "platform/ui/text.h"
#include "services/game_configs.h"
#include "shell/debug_aids.h"
#include "shell/fight_audio.h"
#include "shell/loading_screen.h"
#include "shell/menu_audio.h"
#include "shell/object_helpers.h"
#include "shell/page_animations.h"
#include "shell/scene_effects.h"
#include "shell/screen_fitting.h"
#include "shell/star_rating.h"
#include "support/wired.h"

namespace ib::test {
namespace {

using ShellComponents = EngineTest;

TEST_F(ShellComponents, MenuAudioExistsOnceAndMutesMusicApartFromSounds) {
    const auto wire = [](Menusoundmanager& sounds) {
        for (auto& source : sounds._Allaudiosources) source = sounds.object().addChild("Source").add<AudioSource>();
    };
    // The second component removes itself as a duplicate within two frames, and its Ref then reads
    // as empty. The first stays the shared instance.
    const Ref first = wired<Menusoundmanager>(wire), second = wired<Menusoundmanager>(wire);
    frames(2);
    EXPECT_FALSE(second);
    ASSERT_EQ(Menusoundmanager::obj, first);

    const AudioSource& music = *first->_Allaudiosources[Menusoundmanager::MusicSource];
    // Stopping and at once starting must leave the music at full volume: the 2.1 s below give a
    // fade that is still running the time to spoil it.
    first->Stopmenusound();
    first->Startlevelselectionsound();
    // Only the flag for sounds is set. Both checks run, yet just the button's source may fall
    // silent; the music source follows its own flag, which this test leaves alone.
    Menusoundmanager::Issoundmute = true;
    first->Checkmutesound();
    first->Checkmutemusic();
    wait(2.1f);
    EXPECT_FLOAT_EQ(music.volume, 1);
    EXPECT_FALSE(music.mute);
    EXPECT_TRUE(first->_Allaudiosources[Menusoundmanager::ButtonSource]->mute);
}

TEST_F(ShellComponents, TheArenaCallsTheRoundThenTheFightAndMutedMusicSilencesAllButTheJingles) {
    const auto clip = [](std::string name) {
        return std::make_shared<const AudioClip>(AudioClip{std::move(name), {}, 40});
    };
    // Gives the name of the clip that is playing, or "silent", so that one comparison covers both
    // whether and what a source plays.
    const auto name = [](const Ref<AudioSource>& source) {
        return source->isPlaying() ? source->playing()->name : std::string("silent");
    };
    for (const bool musicMuted : {false, true}) {
        Menusoundmanager::Ismusicmute = musicMuted;
        Soundmanager& sounds = wired<Soundmanager>([&](Soundmanager& made) {
            const auto source = [&] { return Ref(&made.object().addChild("Source").add<AudioSource>()); };
            made.Playbg = {clip("music 0"), clip("music 1"), clip("music 2"), clip("music 3")};
            made.Roundclip = {clip("round 1"), clip("round 2"), clip("round 3")};
            made.Randombgclips = {clip("crowd")};
            made.Fightsound = clip("fight");
            // The position in the list decides which jingle is meant: "won" is at index 1, and the
            // knock-out clips fill 4 to 7.
            for (const char* jingle : {"lost", "won", "layer 2", "layer 3", "ko 4", "ko 5", "ko 6", "ko 7"}) {
                made.Levelcompletesounds.push_back(clip(jingle));
            }
            made.Bgsound = source(), made.Roundsound = source(), made.Clipsound = source();
            made.Characterbgsound = {source(), source()};
            made.Levelaudiosources = {source(), source(), source(), source()};
        });
        // Rounds count from zero, so 1 calls the second round.
        Leveltarget::Currentround = 1;
        sounds.Playcharacterbgsound();
        // Called once for each of the two crowd sources; both are expected to be playing below.
        sounds.Playcharacterbgsound();
        sounds.Playbgsound();
        sounds.Playclipsnow();
        EXPECT_EQ(name(sounds.Roundsound), "round 2");
        // The two waits enclose the moment of the fight call: nothing after 1.45 s, the clip after
        // 1.55 s.
        wait(1.45f);
        EXPECT_EQ(name(sounds.Clipsound), "silent");
        wait(0.1f);
        EXPECT_EQ(name(sounds.Clipsound), "fight");
        wait(3.1f);
        // With the calls over, the music has settled at 0.3 of its volume.
        EXPECT_NEAR(sounds.Bgsound->volume, 0.3, 0.001);
        EXPECT_TRUE(sounds.Characterbgsound[0]->isPlaying() && sounds.Characterbgsound[1]->isPlaying());

        sounds.Stopbgsound();
        sounds.Knockoutsound();
        Checklevelstatus::Islevelcomplete = true;
        sounds.Checklevelstatussounds();
        wait(2.1f);
        EXPECT_EQ(sounds.Bgsound->volume, 0);
        // Stopping the music turns it down to nothing but leaves the source playing.
        EXPECT_TRUE(sounds.Bgsound->isPlaying());
        // Any of the four knock-out clips will do, so only the beginning of the name is checked.
        EXPECT_THAT(name(sounds.Levelaudiosources[3]), testing::StartsWith("ko "));
        EXPECT_EQ(name(sounds.Levelaudiosources[0]), "won");
        for (const Ref<AudioSource>& source : {sounds.Bgsound, sounds.Roundsound, sounds.Clipsound}) {
            EXPECT_EQ(source->mute, musicMuted);
        }
        // The jingles have their own sources, which stay unmuted in both passes, while the other
        // three follow the music flag.
        for (const Ref<AudioSource>& source : sounds.Levelaudiosources) EXPECT_FALSE(source->mute);
        // The second pass wires a new sound manager, so the old one has to be gone by then.
        sounds.object().destroy();
        frames();
    }
}

TEST_F(ShellComponents, ObjectsAreFittedToANarrowerScreen) {
    // The size is set before the components are made, so they start out on the narrower screen.
    // 4:3 is three quarters of 16:9, which matches the 0.75 expected of the fitted object.
    application().screenSize = {1024, 768};
    Object &listed = world().add("Listed", {100, 100, 0}), &fitted = world().add("Fitted", {100, 0, 0});
    wired<UIResolutionSet>([&](auto& set) {
        set.UICamera = set.object().template add<Camera>();
        set.UICamera->orthographic = true;
        set.UIObjects = {{.MainObject = listed, .direction = UIResolutionSet::Direction::XZ, .Multiply = 0.5f}};
    });
    fitted.add<adjustToScreen>().scalexy = true;
    frames();
    EXPECT_NEAR(listed.position().x, 25, 0.1);
    // The direction XZ leaves the height alone.
    EXPECT_EQ(listed.position().y, 100);
    EXPECT_NEAR(fitted.position().x, 75, 0.1);
    EXPECT_NEAR(fitted.localScale.y, 0.75, 0.001);
}

TEST_F(ShellComponents, FourStarsAskForARatingAndFewerSayThanks) {
    auto& popup = wired<RatePopup>([](RatePopup& made) {
        made.Description = made.Feedback = made.object().add<Text>();
        made.thankyouBtn = world().add("Thanks");
        made.plsRateBtn = world().add("Rate");
        for (int star = 0; star < 5; ++star) made.fillStars.push_back(world().add("Star"));
    });
    ASSERT_EQ(RatePopup::Instance(), &popup);
    // Runs downwards on one popup, so stars filled by an earlier click have to be emptied again.
    // Four is the lowest count that offers the rating button; zero is a valid click as well.
    for (const int count : {5, 4, 3, 0}) {
        popup.Open("", "How was it?");
        popup.starClick(count);
        EXPECT_EQ(std::ranges::count_if(popup.fillStars, [](auto& star) { return star->isShown(); }), count);
        EXPECT_EQ(popup.plsRateBtn->isShown(), count >= 4);
        EXPECT_EQ(popup.thankyouBtn->isShown(), count < 4);
    }
    // Rating both saves the flag that the player has rated and closes the popup.
    popup.RateNow();
    EXPECT_TRUE(prefs().getFlag(gameConfigs::kRatedKey));
    EXPECT_FALSE(popup.GetStatus());
}

TEST_F(ShellComponents, PagePartsSpringInFromTheirSide) {
    Object& part = world().add("Part", {40, 10, 0});
    auto& page = wired<Pageanimnew>([&](auto& made) { made.Allobjs = {part}; });
    page.XVal = 800;
    // Must come before Open: it notes the places to which the parts return and puts them aside.
    page.Initialzepage();
    page.Open();
    // The part is set to x -800 itself, not 800 to the left of its place, which would be -760. Its
    // y and z are kept.
    EXPECT_EQ(part.localPosition, Vec3(-800, 10, 0));
    wait(0.6f);
    EXPECT_NEAR(part.localPosition.x, 40, 0.01);
}

TEST_F(ShellComponents, IntroWordsHideAfterTheirLastShowing) {
    auto& intro = wired<Introwordanim>([](auto& made) { made.Objs = {world().add("A", {0, 5, 0}), world().add("B")}; });
    wait(0.3f);
    // Showing the object again starts the time afresh: 0.6 s after the beginning it is still
    // visible, and it hides between 0.3 s and 0.4 s after the second showing.
    intro.object().hide();
    intro.object().show();
    wait(0.3f);
    EXPECT_TRUE(intro.object().isShown());
    wait(0.1f);
    EXPECT_FALSE(intro.object().isShown());
    // "B" was made at the origin but ends at height 5, which is that of "A".
    EXPECT_EQ(intro.Objs[1]->localPosition, Vec3(-717, 5, 0));
}

TEST_F(ShellComponents, TheFlashRisesAndFalls) {
    Object& flash = world().add("Flash");
    flash.add<UI_Control>();
    world().add("Camera").add<Snapshotcontroller>().Flashonscreenobj = flash;
    world().find<Snapshotcontroller>()->Showflashnow();
    wait(0.05f);
    // Caught on the way up, hence the wide tolerance; by 0.3 s the flash has risen, fallen and
    // gone out.
    EXPECT_NEAR(flash.tint.a, 0.25f, 0.1f);
    wait(0.25f);
    EXPECT_EQ(flash.tint.a, 0);
}

TEST_F(ShellComponents, TheLoadingDotsGrowToThreeAndStartAgain) {
    Text& label = world().add("Loading").add<Text>();
    wired<loadRotater>([&](auto& made) { made.loadingTxt = label; });
    EXPECT_EQ(label.text, "Loading.");
    // Two dots are due after 1 s, and from there one step each half second: three at 1.5 s, back
    // to one at 2 s.
    wait(1);
    for (const char* text : {"Loading..", "Loading...", "Loading.", "Loading.."}) {
        EXPECT_EQ(label.text, text);
        wait(0.5f);
    }
}

TEST_F(ShellComponents, ModelPartsPopInOneMeshApart) {
    Object& model = world().add("Model");
    Object &body = model.addChild("Body"), &arm = model.addChild("Arm");
    body.add<MeshView>(nullptr);
    // A second view on the same object: the arm is the second part but the third mesh in line, so
    // it appears later than the body. The views need no mesh, as only the tint is checked.
    body.add<MeshView>(nullptr);
    arm.add<MeshView>(nullptr);
    model.add<Attachbody>();
    frames();
    EXPECT_EQ(arm.tint.a, 0);
    wait(0.045f);
    EXPECT_EQ(body.tint.a, 1);
    EXPECT_EQ(arm.tint.a, 0);
    wait(0.05f);
    EXPECT_EQ(arm.tint.a, 1);
}

TEST_F(ShellComponents, StripsWrapTexturesScrollAndColoursDrift) {
    auto& strip = wired<LoopingPath>([](auto& made) {
        made.speed = -2;
        made.path2 = world().add("Second", {1121, 3, 0});
        made.path3 = world().add("Third");
    });
    MeshView& view = world().add("Panel").add<MeshView>(nullptr);
    auto& arrows = view.object().add<ArrowPanelAnimation>();
    arrows.front = arrows.backward = true;
    wired<BgColorChanger>([&](auto& made) {
        made.MatToChange = view;
        made.Colors = {rgb(0x000000)};
    });

    frames();
    // The strip at 1121 is past the end of the path, and the first frame puts it back at -300 with
    // its height kept.
    EXPECT_EQ(strip.path2->position(), Vec3(-300, 3, 0));
    // One frame has already run, so this makes exactly 2 s. The texture has moved by 1 a second,
    // and the colour nears black exponentially: about 0.37 of the red is left.
    wait(2 - kFrame);
    EXPECT_NEAR(view.material.textureOffset.y, -2, 0.01);
    EXPECT_NEAR(view.material.color.r, std::exp(-1), 0.01);
}

TEST_F(ShellComponents, APaletteColourHoldsForTwoThreeOrFourSeconds) {
    MeshView& view = world().add("Panel").add<MeshView>(nullptr);
    // So fast that it reaches its colour, and picks the next, every frame.
    auto& drift = wired<BgColorChanger>([&](auto& made) {
        made.MatToChange = view;
        made.Colors = {rgb(0x000000)};
        made.Speed = 1e6f;
    });
    std::set<long> holds;
    for (int frame = 0; frame < 200; ++frame) {
        frames();
        // A new colour is picked each frame, so what remains until the next change is the hold
        // just drawn. Rounding removes the inexactness of the clock.
        holds.insert(std::lround(drift.changesBy() - frameClock().time()));
    }
    // A set is sorted and without duplicates, so this demands that all three lengths turn up in
    // the 200 frames and no other.
    EXPECT_THAT(holds, testing::ElementsAre(2, 3, 4));
}

TEST_F(ShellComponents, AClickTravelsUpAndItsButtonRecovers) {
    int received = 0;
    Object& page = world().add("Page");
    // The handler sits on the page, not on the button, so the message has to climb to the parent
    // with its number.
    page.add<Component>().onMessage("Choose", [&](int number) { received = number; });
    Object& button = page.addChild("Button");
    button.add<ClickButtonEffect>();
    auto& call = button.add<OnClickCall>();
    call.CallMessage = "Choose";
    call.Parameter = Message{.number = 7};

    button.send(kPointerDownMessage);
    wait(0.25f);
    // Held down, the button shrinks; after release and click it must return to full size and to
    // its plain tint.
    EXPECT_LT(button.localScale.x, 0.95f);
    button.send(kPointerUpMessage);
    button.send(kClickMessage);
    wait(1);
    EXPECT_EQ(received, 7);
    EXPECT_NEAR(button.localScale.x, 1, 0.001);
    EXPECT_EQ(button.tint, kWhite);
}

TEST_F(ShellComponents, QuickClicksAreCountedOnce) {
    world().add("Counter").add<Tripleclick>();
    for (int click = 0; click < 3; ++click) {
        input().fingerDown(0, {});
        input().fingerUp(0);
        wait(0.1f);
    }
    // The counter waits for further clicks before it reports, so the test gives it time after the
    // last one.
    wait(0.3f);
    // " Click" is also part of "Triple Click", so a count of one means that no line for a single
    // or double click was logged besides.
    EXPECT_EQ(logged.count(" Click"), 1);
    EXPECT_TRUE(logged.contains("Triple Click"));
}

} // namespace
} // namespace ib::test
