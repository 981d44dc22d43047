// The shell played as a person would, over the stand-in controller: start-up, level select and
// unlock, opening a game, the ticks, pausing and resuming, the overlays, keys and ads.
#include <string>

#include "platform/local_ads.h"
#include "shell/shell_fixture.h"

namespace shelltest {
namespace {

// ---- Start-up -------------------------------------------------------------------------------------

TEST_F(ShellTest, StartUpRunsLoaderThenTitleAndSecondPageOnPress) {
  // The checks bracket the timing: the loader still stands at frame 1 after 990 ms and has moved
  // by 1010 ms, and the root is on frame 1 at 6710 ms and on frame 2 at 6910 ms. Other tests rely
  // on this when they wait 7000 ms to reach the title page.
  play(R"(
expect root.currentFrame == 1
expect root/popUp.visible == false
wait 990
expect root/mainloadmc.currentFrame == 1
wait 20
expect root/mainloadmc.currentFrame > 1
wait 5700
expect root.currentFrame == 1
wait 200
expect root.currentFrame == 2
expect root.currentLabel != "main"
down root/play_btn
expect root.currentFrame == 3
up
down root/next_btns
expect root.currentFrame == 4
up
expect root.nArr == ["", "Vorn1", "Vorn2", "Vorn3"]
expect root.currentSWF == none
expect root.tmc == none
expect root.LevelAdShow2 == false
expect root.LevelAdShow3 == false
expect root/lmc/m1.currentFrame == 1
expect root/lmc/m2.currentFrame == 2
expect root/lmc/m3.currentFrame == 2
expect root/popUp.visible == false
expect root/HomeMc.visible == false
expect root.hasWifi == true
expect ads.banner == true
)");
}

// The loader's start at about one second falls inside the first spell in the background (500 + 600
// ms), and it starts all the same. A deactivation that comes once it is running holds it.
TEST_F(ShellTest, LoaderStartsInBackgroundAndIsHeldWhenDeactivatedLater) {
  play(R"(
wait 500
deactivate
wait 600
expect root/mainloadmc.currentFrame > 1
activate
wait 500
deactivate
)");
  auto* loader = ads().clip("mainloadmc");
  ASSERT_NE(loader, nullptr);
  const int held = loader->currentFrame();
  advance(3000);
  EXPECT_EQ(loader->currentFrame(), held);
  // The script has ended by now, so the test raises the activation itself, inside a stage step.
  app.stage().step([&] { app.services().lifecycle.activate(); });
  advance(500);
  EXPECT_GT(loader->currentFrame(), held);
  // The loader goes on from the held frame, so 7000 ms is ample for the rest of it and the move to
  // the title page on frame 2.
  advance(7000);
  EXPECT_EQ(ads().currentFrame(), 2);
}

// At 300 ms the loader has not yet moved, and even "other" quits. Once the title page shows,
// "other" does nothing and the remaining keys open the exit dialog.
TEST(ShellKeys, AnyKeyQuitsDuringTheLoadingAnimation) {
  for (const char* key : {"back", "menu", "search", "other"}) {
    auto out = playFresh(std::string("wait 300\nkey ") + key + "\nexpect app.quit == true\n", key);
    EXPECT_EQ(out.exitCode, 0) << key << ": " << out.message;
  }
}

TEST_F(ShellTest, TitleButtonsOpenDeveloperAndPrivacyPages) {
  play(R"(
wait 7000
touch root/more_btn
touch root/rateBtn
)");
  // Both presses come before this check, so last() gives the address left by the second one.
  EXPECT_EQ(app.services().browser.last(), VORN_DEVELOPER_URL);
  auto out = playFresh("wait 7000\ntouch root/privacy\n");
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

// ---- Network at start-up ----------------------------------------------------------------------------

TEST_F(ShellTest, OfflineLaunchShowsOverlayOnlyOnceLevelSelectShows) {
  play(R"(
launch offline
wait 7000
expect root/popUp.visible == false
touch root/play_btn
expect root/popUp.visible == false
expect MyVar.monVal == false
touch root/next_btns
expect root/popUp.visible == false
wait 20
expect root/popUp.visible == true
expect MyVar.monVal == true
expect root.gameInterPause == true
expect hit root/popUp
network on
expect root/popUp.visible == false
expect MyVar.monVal == false
expect root.gameInterPause == false
expect root.hasWifi == true
)");
}

// The 20 ms wait outlasts the overlay's delay, so an overlay wrongly scheduled on one of these
// frames would be caught.
TEST(ShellNetwork, LossOnFramesOneToThreeChangesNothing) {
  // Network off on the loading animation, the title page and the second page.
  for (const char* at : {"wait 500", "wait 7000", "wait 7000\ntouch root/play_btn"}) {
    // The script that leads to the frame doubles as the name of the case, so a failure tells which
    // frame it was on.
    auto out = playFresh(std::string(at) + R"(
network off
wait 20
expect root/popUp.visible == false
expect MyVar.monVal == false
expect root.gameInterPause == false
network on
)", at);
    EXPECT_EQ(out.exitCode, 0) << at << ": " << out.message;
  }
}

// With no list to read, hasWifi stays false, and the level select treats that as offline: the
// overlay comes up after its delay.
TEST(ShellNetwork, NoInterfaceListKeepsTheLastResult) {
  auto out = playFresh(cat({"launch no-network-list\n", kToLevelSelect, R"(
wait 20
expect root.hasWifi == false
expect root/popUp.visible == true
)"}));
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

// The score shows that no pause took place: two ticks at 14 make 28. A pause at 1500 ms would have
// ended the game's own clock and left 14 + 7 = 21.
TEST_F(ShellTest, NetworkBackWithinTheDelayPausesNothing) {
  // A loss shorter than the 10 ms delay leaves no overlay up and no second music loop.
  play(cat({kToLevelSelect, kPlayLevel1, R"(
wait 1500
network off
network on
wait 50
expect root/popUp.visible == false
expect MyVar.monVal == false
expect root.gameInterPause == false
expect sound.playing == ["bgSound"]
wait 1000
expect game.score == 28
)"}));
}

// ---- Level select and unlock ------------------------------------------------------------------------

TEST_F(ShellTest, UnlockDialogNoThenYesThenOpen) {
  play(cat({kToLevelSelect, R"(
touch root/lmc/m2
expect root/level_ad.y == 0
expect root.tmc == "m2"
expect MyVar.ntmc == 2
expect root.currentSWF == none
touch root/lmc/m3
touch root/lmc/m1
expect MyVar.ntmc == 2
expect root.tmc == "m2"
expect root.currentSWF == none
touch root/level_ad/levelNo
expect root/level_ad.y == -800
expect root.tmc == none
expect root.LevelAdShow2 == false
expect root/lmc/m2.currentFrame == 2
touch root/lmc/m2
expect root/level_ad.y == 0
touch root/level_ad/levelYes
expect root/level_ad.y == -800
expect root.LevelAdShow2 == true
expect root.LevelAdShow3 == false
expect root/lmc/m2.currentFrame == 1
expect root/lmc/m3.currentFrame == 2
expect root.currentSWF == none
touch root/lmc/m3
expect MyVar.ntmc == 3
touch root/level_ad/levelYes
expect root.LevelAdShow3 == true
expect root/lmc/m3.currentFrame == 1
touch root/lmc/m2
expect root.currentSWF == "Vorn2"
expect root.tmc == "m2"
)"}));
}

// Level 1's button is checked after the page turn because it has to exist on frame 2 of lmc as
// well.
TEST_F(ShellTest, MoreRoomsButtonPlaysButtonSoundAndPagesOn) {
  play(cat({kToLevelSelect, R"(
touch root/lmc/n1
expect sound.last == "button"
expect root/lmc.currentFrame == 2
expect root/lmc/m1.exists == true
)"}));
}

// Unlocks are kept for the session, not on disk. They outlive the game that was opened and left,
// but after a restart the flag is false and the level's button is back on its locked frame.
TEST_F(ShellTest, UnlocksLastAfterLeavingAndAreGoneAfterRestart) {
  play(cat({kToLevelSelect, R"(
touch root/lmc/m2
touch root/level_ad/levelYes
touch root/lmc/m2
wait 200
touch game/play_btn
expect game.currentLabel == "main"
touch game/hm_btn
expect root/HomeMc.visible == true
touch root/HomeMc/hmeyes_Btn
expect root.currentSWF == none
expect root.LevelAdShow2 == true
expect root/lmc/m2.currentFrame == 1
touch root/lmc/m2
expect root.currentSWF == "Vorn2"
restart
)", kToLevelSelect, R"(
expect root.LevelAdShow2 == false
expect root/lmc/m2.currentFrame == 2
)"}));
}

// ---- Opening a game ---------------------------------------------------------------------------------

TEST_F(ShellTest, OpeningBlocksInputFor100MsThenWiresTitle) {
  play(cat({kToLevelSelect, R"(
touch root/lmc/m1
expect root.currentSWF == "Vorn1"
expect game.currentFrame == 2
expect game/loadbtn.currentFrame == 2
expect root.inputEnabled == false
expect root/red.visible == true
wait 50
touch game/play_btn
expect game.currentFrame == 2
wait 60
expect root.inputEnabled == true
touch game/play_btn
expect game.currentLabel == "main"
expect game.startCalls == 1
expect MyVar.monopen == true
expect root.gametimeStart == true
expect game.gametimeStart == true
expect game.timeCnt == 480
)"}));
}

// With its input off the game lets touches through. The container red has to take them, or a tap
// during an animation would reach the level button underneath.
TEST_F(ShellTest, GameContainerCatchesTapsWhileTheGameTakesNone) {
  play(cat({kToLevelSelect, kPlayLevel1}));
  game()->setInputEnabled(false);  // as the controller's gate does around an animation
  auto* lmc = ads().clip("lmc");
  auto* m1 = lmc->child("m1");
  const stage::Point overM1 = m1->localToStage({100, 75});
  EXPECT_EQ(app.stage().hitTest(overM1), ads().child("red"));
}

// Content without a level's controller: the tap is dropped and the level select stays usable.
TEST_F(ShellTest, LevelWithoutControllerLeavesTheLevelSelectUsable) {
  play(cat({kToLevelSelect, "touch root/lmc/m3\ntouch root/level_ad/levelYes\n"}));
  // The level number indexes nArr directly, its entry 0 being empty, so this renames the class
  // that level 3 asks for to one that is not registered.
  ads().nArr[3] = "NoSuchController";
  // Presses a button through the stage, as a finger would, so that hit testing and blocked input
  // count too.
  auto tap = [&](stage::DisplayObject* button, stage::Point centre) {
    ASSERT_NE(button, nullptr);
    const stage::Point at = button->localToStage(centre);
    app.stage().pointerDown(at);
    app.stage().pointerUp(at);
  };
  auto* lmc = ads().clip("lmc");
  tap(lmc->child("m3"), {100, 75});
  EXPECT_EQ(ads().runningGame(), nullptr);
  // ntmc keeps the level that was tapped even though no game opened. The input block that goes
  // with opening must be lifted all the same, or the next tap would be lost.
  EXPECT_EQ(ads().myVar.ntmc, 3);
  EXPECT_TRUE(ads().inputEnabled());
  tap(lmc->child("m1"), {100, 75});
  EXPECT_NE(game(), nullptr);
}

// Two runs in one process: each has its own shell flags; playing in one leaves the other's alone.
TEST_F(ShellTest, TwoRunsInOneProcessShareNoShellFlags) {
  automation::App other(shellTestOptions());
  auto idle = automation::parseScript(cat({kToLevelSelect, "expect MyVar.ntmc == 0\n"}), "other");
  ASSERT_TRUE(idle.ok());
  ASSERT_EQ(automation::runScript(other, *idle.script).exitCode, 0);
  play(cat({kToLevelSelect, kPlayLevel1, "expect MyVar.ntmc == 1\nexpect MyVar.monopen == true\n"}));
  const auto& flags = dynamic_cast<shell::Ads&>(*other.stage().root()).myVar;
  EXPECT_EQ(flags.ntmc, 0);
  EXPECT_FALSE(flags.monopen);
}

// ---- Play ticks -------------------------------------------------------------------------------------

TEST_F(ShellTest, NewGameScoresFourteenUntilFirstPauseThenSeven) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
wait 1500
expect game.score == 14
expect root/SampTxt.text == "479"
wait 2000
expect game.score == 42
expect game.clockTicks == 3
expect root.keptScoreTick > 0
expect game.gid != 0
expect game.tInt != 0
touch game/hm_btn
expect root/HomeMc.visible == true
expect root.keptScoreTick == 0
expect game.gid == 0
expect game.tInt == 0
wait 3000
expect game.score == 42
expect sound.playing contains "bgSound"
touch root/HomeMc/hmeno_Btn
expect root/HomeMc.visible == false
wait 2500
expect game.score == 56
expect game.clockTicks == 3
expect root/SampTxt.text == "475"
)"}));
  EXPECT_EQ(app.stage().timerCount(), 2u);  // one countdown, one score tick
}

TEST_F(ShellTest, CountdownShowsZeroThenStartsAgainBelow480) {
  play(cat({kToLevelSelect, kPlayLevel1}));
  TestGame* g = game();
  ASSERT_NE(g, nullptr);
  // Starting near the end saves running eight minutes of play. No tick has passed yet, so the
  // first one shows 1 and the second shows 0.
  g->timeCnt = 2;
  const auto first = g->tInt;
  auto shown = [&] { return ads().text("SampTxt")->text(); };
  advance(1500);
  EXPECT_EQ(shown(), "1");
  advance(1000);
  EXPECT_EQ(shown(), "0");
  EXPECT_NE(g->tInt, first);  // started again with a new id
  // The reset to 480 happens in the same tick that shows 0, so 480 itself is not displayed; the
  // next value seen is 479.
  EXPECT_EQ(g->timeCnt, 480);
  advance(1000);
  EXPECT_EQ(shown(), "479");
  EXPECT_EQ(app.stage().timerCount(), 3u);  // countdown, score tick, the game's clock
}

// Leaving through Yes saves 28 points (2 * 14) and 478 seconds. After Continue only the shell's
// tick scores: 28 + 2 * 7 = 42, and the countdown goes from 478 to 476. clockTicks stays 0, so a
// continued game earns at the rate of a paused and resumed one.
TEST_F(ShellTest, ContinueRunsCountdownAndScoreTickOnly) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
wait 2500
touch game/hm_btn
touch root/HomeMc/hmeyes_Btn
expect root.currentSWF == none
expect root.tmc == none
expect root/red.visible == false
expect MyVar.monopen == false
expect sound.playing == []
expect disk.ShellTestVorn1.score == 28
expect disk.ShellTestVorn1.timeCnt == 478
touch root/lmc/m1
wait 200
expect game/loadbtn.currentFrame == 1
touch game/loadbtn
expect game.currentLabel == "main"
expect game.score == 28
expect game.gametimeStart == true
wait 2500
expect game.score == 42
expect game.clockTicks == 0
expect root/SampTxt.text == "476"
expect root.keptScoreTick == 0
)"}));
  EXPECT_EQ(app.stage().timerCount(), 2u);
}

// Unlike the leave dialog's Yes, this way out writes no save and lets the music play on. The
// effects toggle is switched first so that the test can see it reset, both on the panel and in the
// game opened next.
TEST_F(ShellTest, NextLevelButtonLeavesWithoutSavingOrStoppingSound) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
wait 1500
touch game/mute_btn
wait 100
touch root/mute_bg/e_snd
touch root/mute_bg/cls
wait 100
touch game/nxtset
expect root.currentSWF == none
expect root.tmc == none
expect MyVar.monopen == false
expect disk.ShellTestVorn1.keys == 0
expect sound.playing contains "bgSound"
expect root/mute_bg/e_snd.currentFrame == 1
touch root/lmc/m1
wait 200
expect game.ef_mut == false
)"}));
  // The reopened game is still on its title page, so a timer counted here would be one left over
  // from the level just closed.
  EXPECT_EQ(app.stage().timerCount(), 0u);
}

TEST(ShellWalkthrough, OpensTheVideoOfTheLevelAndStopsPlay) {
  // Both arrays are indexed by level, with slot 0 unused. Levels 2 and 3 have to be unlocked
  // first; level 1 is open from the start.
  const std::string open[] = {"", "", "touch root/lmc/m2\ntouch root/level_ad/levelYes\n",
                              "touch root/lmc/m3\ntouch root/level_ad/levelYes\n"};
  const char* urls[] = {"", VORN_WALKTHROUGH1_URL, VORN_WALKTHROUGH2_URL, VORN_WALKTHROUGH3_URL};
  for (int level = 1; level <= 3; ++level) {
    const std::string m = "root/lmc/m" + std::to_string(level);
    // The walkthrough pause holds the score at 14 for three seconds. Going to the background and
    // back is what ends it, and the next second adds 7 rather than 14 because the pause has ended
    // the game's clock.
    auto out = playFresh(cat({kToLevelSelect, open[level], "touch ", m, R"(
wait 200
touch game/play_btn
wait 1500
touch game/walk_btn
expect sound.playing == []
expect browser.last == ")", urls[level], R"("
wait 3000
expect game.score == 14
deactivate
activate
wait 1500
expect game.score == 21
)"}), m);
    EXPECT_EQ(out.exitCode, 0) << level << ": " << out.message;
  }
}

// ---- Pause and resume -------------------------------------------------------------------------------

TEST_F(ShellTest, ActivationDuringLeaveDialogThenNoLeavesOneOfEachTick) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
wait 1500
touch game/hm_btn
deactivate
activate
expect root/HomeMc.visible == true
expect sound.playing == ["bgSound"]
touch root/HomeMc/hmeno_Btn
wait 2000
expect game.score == 28
)"}));
  TestGame* g = game();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(app.stage().timerRunning(g->tInt));
  // After a resume gid holds the id of the shell's score tick, no longer that of the game's clock.
  // With tInt for the countdown, these two ids account for both live timers.
  EXPECT_TRUE(app.stage().timerRunning(g->gid));
  EXPECT_EQ(app.stage().timerCount(), 2u);
}

// On the title page there is no play to save, so timedeactive stays false. In play, one
// deactivation makes one save, at frame 4, the "main" scene. The clock's single tick dates from
// before the pause; the later 14 points come from the score tick alone.
TEST_F(ShellTest, DeactivationOnTitleSavesNothingInPlaySavesAndPauses) {
  play(cat({kToLevelSelect, R"(
touch root/lmc/m1
wait 200
deactivate
expect game.timedeactive == false
expect game.saves == 0
activate
touch game/play_btn
wait 1500
deactivate
expect game.timedeactive == true
expect game.saves == 1
expect disk.ShellTestVorn1.lastFrame == 4
expect sound.playing == []
wait 3000
expect game.score == 14
activate
expect game.timedeactive == false
expect sound.playing == ["bgSound"]
wait 2500
expect game.score == 28
expect game.clockTicks == 1
)"}));
}

// Play is marked as paused at once, while the overlay follows after its delay. The return restarts
// the music as one loop, and the score goes from 14 to 28 in two ticks of 7.
TEST_F(ShellTest, NetworkLossInPlayPausesAndReturnResumesWithBanner) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
wait 1500
network off
expect MyVar.monVal == true
expect root.gameInterPause == true
wait 20
expect root/popUp.visible == true
expect sound.playing == []
expect game.tInt == 0
wait 3000
expect game.score == 14
network on
expect root/popUp.visible == false
expect MyVar.monVal == false
expect sound.playing == ["bgSound"]
expect ads.banner == true
wait 2500
expect game.score == 28
)"}));
}

// Two pauses overlap here, and ending the background one must not resume play while the network
// one holds. The one tick after reconnection gives 7, as the pause came before the game's clock
// had fired.
TEST_F(ShellTest, ActivationWhileOfflineResumesNothingReconnectionDoes) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
deactivate
network off
wait 20
activate
expect sound.playing == []
wait 2000
expect game.score == 0
network on
expect sound.playing == ["bgSound"]
wait 1500
expect game.score == 7
)"}));
}

// The reverse order of the overlap: reconnection takes the overlay down but must not start music
// or ticks for an app in the background. That is left to the activation.
TEST_F(ShellTest, NetworkBackInBackgroundHidesOverlayActivationResumes) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
network off
wait 20
deactivate
network on
expect root/popUp.visible == false
expect sound.playing == []
wait 2000
expect game.score == 0
activate
expect sound.playing == ["bgSound"]
wait 1500
expect game.score == 7
)"}));
}

// A loss with no game open must leave nothing behind that spoils a later pause. The game opened
// afterwards scores 14, holds there in the background, and gains 7 in the second after activation.
TEST_F(ShellTest, LossOnLevelSelectThenLaterGamePausesAsUsual) {
  play(cat({kToLevelSelect, R"(
network off
wait 20
expect root/popUp.visible == true
network on
expect root/popUp.visible == false
)", kPlayLevel1, R"(
wait 1500
deactivate
wait 2000
expect game.score == 14
activate
wait 1000
expect game.score == 21
)"}));
}

// The script's banner check is true for one banner or several, so the counts are read from the ad
// service. Each reconnection makes a new banner in place of the old one, while the rewarded video
// is not loaded again.
TEST_F(ShellTest, RepeatedReconnectionsNeverDoubleTheBanner) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
network off
wait 20
network on
network off
wait 20
network on
network off
wait 20
network on
expect ads.banner == true
)"}));
  auto& local = dynamic_cast<platform::LocalAds&>(app.services().ads);
  EXPECT_EQ(local.bannersLive(), 1);
  EXPECT_EQ(local.bannersMade(), 4);  // frame 4 and three reconnections
  EXPECT_EQ(local.rewardedLoads(), 1);
}

// ---- Sound panel ------------------------------------------------------------------------------------

TEST_F(ShellTest, SoundPanelTogglesAndActivationWhileOpen) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
wait 1500
touch game/mute_btn
expect game.mutStart == true
expect game.gametimePause == true
expect root.inputEnabled == false
wait 100
expect root/mute_bg.y == 0
expect game.mutStart == false
expect root.inputEnabled == true
expect sound.playing == ["bgSound"]
touch root/mute_bg/bg_snd
expect game.bg_mut == true
expect root/mute_bg/bg_snd.currentFrame == 2
expect sound.playing == []
touch root/mute_bg/bg_snd
expect game.bg_mut == false
expect root/mute_bg/bg_snd.currentFrame == 1
expect sound.playing == ["bgSound"]
touch root/mute_bg/e_snd
expect game.ef_mut == true
expect root/mute_bg/e_snd.currentFrame == 2
touch root/mute_bg/e_snd
expect game.ef_mut == false
expect root/mute_bg/e_snd.currentFrame == 1
deactivate
activate
expect sound.playing == ["bgSound"]
wait 3000
expect game.score == 14
touch root/mute_bg/cls
expect root/mute_bg/cls.currentFrame == 2
expect game.gametimePause == false
wait 100
expect root/mute_bg.y == -650
expect root.inputEnabled == true
wait 1000
expect game.score == 21
)"}));
}

// The choice of no music belongs to the game and must outlast the resume, which otherwise restarts
// the loop. Leaving the game puts the panel's toggle back to its first frame, ready for the next
// one.
TEST_F(ShellTest, MusicOffStaysOffOverActivationAndLeavingResetsToggles) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
wait 1100
touch game/mute_btn
wait 100
expect root/mute_bg.y == 0
touch root/mute_bg/bg_snd
expect game.bg_mut == true
touch root/mute_bg/cls
wait 100
expect game.bg_mut == true
deactivate
expect game.bg_mut == true
activate
expect sound.playing == []
touch game/hm_btn
touch root/HomeMc/hmeyes_Btn
expect root/mute_bg/bg_snd.currentFrame == 1
)"}));
}

// Closing the panel on the title page starts ticks that count nothing there; Play or Continue then
// replaces them, so a new game scores 14 a second and a continued one 7, with no stray tick left.
TEST(ShellSoundPanel, ClosedOnTitlePageTicksCountNothingUntilPlayOrContinue) {
  // The points cover two seconds: 2 * 14 = 28 after Play, where the game's clock runs too, and 2 *
  // 7 = 14 after Continue.
  struct Case {
    const char* start;
    int pointsIn2s;
    std::size_t timers;  // countdown and score tick, and after Play the clock
  };
  for (const Case& c : {Case{"touch game/play_btn", 28, 3}, Case{"touch game/loadbtn", 14, 2}}) {
    // The app is built here rather than by playFresh(), which would destroy it before the score
    // and the timers could be read.
    automation::App app(shellTestOptions());
    // The first visit is played and left through Yes so that a save exists; without it the title
    // page would offer nothing to continue.
    auto parsed = automation::parseScript(cat({kToLevelSelect, kPlayLevel1, R"(
wait 1500
touch game/hm_btn
touch root/HomeMc/hmeyes_Btn
touch root/lmc/m1
wait 200
touch game/mute_btn
wait 100
expect root/mute_bg.y == 0
touch root/mute_bg/cls
wait 100
expect root/mute_bg.y == -650
wait 2000
expect game.score == 0
expect game.timeCnt == 0
)", c.start, R"(
expect game.currentLabel == "main"
)"}), c.start);
    ASSERT_TRUE(parsed.ok());
    auto out = automation::runScript(app, *parsed.script);
    ASSERT_EQ(out.exitCode, 0) << c.start << ": " << out.message;
    auto* g = dynamic_cast<TestGame*>(dynamic_cast<shell::Ads&>(*app.stage().root()).runningGame());
    ASSERT_NE(g, nullptr);
    const int before = g->score;
    // Measuring the gain rather than the total leaves out the score that Continue loads from the
    // save.
    app.advance(2000);
    EXPECT_EQ(g->score - before, c.pointsIn2s) << c.start;
    EXPECT_EQ(app.stage().timerCount(), c.timers) << c.start;
  }
}

// ---- Exit dialog and keys ---------------------------------------------------------------------------

TEST_F(ShellTest, BackOnTitlePageNoMakesNoBanner) {
  play(R"(
wait 7000
key back
expect root/ext_level.y == 0
key back
expect root/ext_level.y == 0
touch root/ext_level/exNo
expect root/ext_level.y == -800
expect ads.banner == false
expect app.quit == false
key other
expect root/ext_level.y == -800
touch root/play_btn
key menu
expect root/ext_level.y == 0
touch root/ext_level/exNo
expect root.currentFrame == 3
)");
}

// The search key opens the same dialog as Back. The banner gives way while the dialog is up, and
// No makes it again.
TEST_F(ShellTest, BackOnLevelSelectRemovesBannerNoBringsItBackYesQuits) {
  play(cat({kToLevelSelect, R"(
expect ads.banner == true
key search
expect ads.banner == false
expect root/ext_level.y == 0
touch root/ext_level/exNo
expect ads.banner == true
key back
touch root/ext_level/exYes
expect app.quit == true
)"}));
}

// This dialog silences the music but does not pause play, so the game's clock survives and the
// rate stays at 14: one tick with the dialog open and one after No make 28. Yes writes that score
// to disk before the app quits.
TEST_F(ShellTest, ExitDialogDuringPlayTicksRunOnNoBringsTheMusicBackYesSaves) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
key back
expect sound.playing == []
wait 1500
expect game.score == 14
touch root/ext_level/exNo
expect sound.playing == ["bgSound"]
wait 1000
expect game.score == 28
key back
touch root/ext_level/exYes
expect app.quit == true
expect disk.ShellTestVorn1.score == 28
)"}));
}

// No in the exit dialog brings back the music the dialog silenced, as one loop, and only to a game
// in play whose music is on, with no network pause holding.
TEST(ShellExitDialog, NoBringsTheMusicBackOnlyToAGameInPlayWithMusicOn) {
  struct Case {
    const char* name;
    const char* before;  // from the level select
    const char* afterNo;
  };
  // The playing list holds an entry for each sound, so comparing it with exactly one "bgSound"
  // also rules out a second loop. In the network case No leaves the game silent, and the
  // reconnection then starts the music.
  const Case cases[] = {
      {"in play", "touch root/lmc/m1\nwait 200\ntouch game/play_btn\nkey back\n",
       "expect sound.playing == [\"bgSound\"]\n"},
      {"a second Back", "touch root/lmc/m1\nwait 200\ntouch game/play_btn\nkey back\nkey back\n",
       "expect sound.playing == [\"bgSound\"]\n"},
      {"background and back while open",
       "touch root/lmc/m1\nwait 200\ntouch game/play_btn\nkey back\ndeactivate\nactivate\n",
       "expect sound.playing == [\"bgSound\"]\n"},
      {"music off",
       "touch root/lmc/m1\nwait 200\ntouch game/play_btn\ntouch game/mute_btn\nwait 100\n"
       "touch root/mute_bg/bg_snd\ntouch root/mute_bg/cls\nwait 100\nkey back\n",
       "expect sound.playing == []\n"},
      {"network pause", "touch root/lmc/m1\nwait 200\ntouch game/play_btn\nnetwork off\nwait 20\nkey back\n",
       "expect sound.playing == []\nnetwork on\nexpect sound.playing == [\"bgSound\"]\n"},
      {"walkthrough pause", "touch root/lmc/m1\nwait 200\ntouch game/play_btn\ntouch game/walk_btn\nkey back\n",
       "expect sound.playing == []\n"},
      {"title page", "touch root/lmc/m1\nwait 200\nkey back\n", "expect sound.playing == []\n"},
      {"no game", "key back\n", "expect sound.playing == []\n"},
  };
  for (const Case& c : cases) {
    auto out = playFresh(cat({kToLevelSelect, c.before, "touch root/ext_level/exNo\n", c.afterNo}), c.name);
    EXPECT_EQ(out.exitCode, 0) << c.name << ": " << out.message;
  }
}

// ---- Completion overlay -----------------------------------------------------------------------------

TEST_F(ShellTest, CompletionOverlayHandsOverOnceAndIsHeldInBackground) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
wait 1500
touch game/exit_btn
expect root/nMc.currentLabel == "a2"
expect root/nMc/ins.currentFrame == 2
wait 500
deactivate
wait 3000
expect root/nMc.currentLabel == "a2"
expect root/nMc/ins.currentFrame > 1
expect root/nMc/ins.currentFrame < 37
expect root.FinalAdShow == false
activate
wait 1500
expect game.currentLabel == "finalpages"
expect root.FinalAdShow == false
expect root/nMc.currentFrame == 1
expect game.gameStatus == true
touch game/more_btn
expect browser.last contains "developer"
wait 1100
)"}));
  EXPECT_EQ(app.stage().timerCount(), 0u);  // the score tick stopped the clock and itself
}

// The exit dialog freezes the overlay in the same way as the background does, and No lets it run
// to its end. The run that follows is a full one: finalFrame() had reset once, so scene() sets it
// again and starts a new clock.
TEST_F(ShellTest, BackDuringCompletionHoldsItNoLetsItFinish) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
touch game/exit_btn
wait 300
key back
wait 3000
expect root/nMc.currentLabel == "a2"
touch root/ext_level/exNo
wait 1600
expect game.currentLabel == "finalpages"
expect root/nMc.currentFrame == 1
expect ads.banner == true
touch game/again_btn
expect game.currentLabel == "playpage"
wait 300
touch game/next_btns
expect game.currentLabel == "main"
expect game.once == true
expect root.keptScoreTick > 0
)"}));
  EXPECT_EQ(app.stage().timerCount(), 3u);  // a new run: the countdown, the kept score tick and the clock
}

// While the overlay plays, the game itself still stands on the scene it is leaving. Yes therefore
// saves frame 4 and the 14 points of the single second played, and a later Continue can return
// there.
TEST_F(ShellTest, BackDuringCompletionYesSavesAtTheExitSceneAndQuits) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
wait 1500
touch game/exit_btn
wait 300
key back
expect root/nMc.currentLabel == "a2"
touch root/ext_level/exYes
expect app.quit == true
expect disk.ShellTestVorn1.lastFrame == 4
expect disk.ShellTestVorn1.score == 14
)"}));
  // The overlay was cut short, so its end must not have been signalled.
  EXPECT_FALSE(ads().FinalAdShow);
}

// The final page: going to the background saves nothing; the overlay is idle and serves the next
// run's exit the same way.
TEST_F(ShellTest, FinalPageSavesNothingInBackgroundAndTheOverlayServesTheNextExit) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
wait 1500
touch game/exit_btn
wait-until game.currentLabel == "finalpages" 3000
wait 1100
deactivate
expect game.timedeactive == false
expect game.saves == 0
expect disk.ShellTestVorn1.keys == 0
activate
touch game/again_btn
touch game/next_btns
expect game.currentLabel == "main"
wait 500
touch game/exit_btn
expect root/nMc.currentLabel == "a2"
wait-until root.FinalAdShow == true 3000
wait-until game.currentLabel == "finalpages" 3000
expect root.FinalAdShow == false
expect root/nMc.currentFrame == 1
)"}));
}

// A run started again from the final page is a new run for the shell: its countdown runs from 480,
// and a network loss, the background and the leave dialog pause and resume it.
TEST_F(ShellTest, ARunStartedAgainFromTheFinalPageCountsDownAndResumes) {
  play(cat({kToLevelSelect, kPlayLevel1, R"(
wait 1500
touch game/exit_btn
wait-until game.currentLabel == "finalpages" 3000
expect game.gameStatus == true
touch game/again_btn
expect game.currentLabel == "playpage"
touch game/next_btns
expect game.currentLabel == "main"
expect game.gameStatus == false
wait 2000
expect root/SampTxt.text == "478"
expect sound.playing == ["bgSound"]
network off
wait 20
expect sound.playing == []
expect game.tInt == 0
network on
expect sound.playing == ["bgSound"]
expect game.tInt != 0
wait 1000
expect root/SampTxt.text == "477"
deactivate
activate
expect sound.playing == ["bgSound"]
wait 1000
expect root/SampTxt.text == "476"
touch game/hm_btn
touch root/HomeMc/hmeno_Btn
wait 1000
expect root/SampTxt.text == "475"
)"}));
}

// The scene's own buttons are wired as soon as the scene shows, however the run began.
TEST(ShellWiring, SceneButtonsWorkFromTheFirstShowing) {
  // The three ways into the scene are a new game, a saved game continued, and a new run from the
  // final page. The second one has to play and leave first, to have a save.
  const char* starts[] = {
      "touch game/play_btn\n",
      "touch game/play_btn\nwait 1500\ntouch game/hm_btn\ntouch root/HomeMc/hmeyes_Btn\n"
      "touch root/lmc/m1\nwait 200\ntouch game/loadbtn\n",
      "touch game/play_btn\ntouch game/exit_btn\nwait-until game.currentLabel == \"finalpages\" 3000\n"
      "touch game/again_btn\ntouch game/next_btns\n",
  };
  // Each press has an effect that shows at once, so no wait is needed that could hide late wiring.
  const char* presses[] = {
      "touch game/hm_btn\nexpect root/HomeMc.visible == true\n",
      "touch game/mute_btn\nexpect game.gametimePause == true\n",
      "touch game/walk_btn\nexpect browser.last == \"" VORN_WALKTHROUGH1_URL "\"\n",
  };
  // Every start is paired with every press, nine sessions in all, each on a fresh app so that one
  // press cannot affect the next.
  for (const char* start : starts)
    for (const char* press : presses) {
      auto out = playFresh(cat({kToLevelSelect, "touch root/lmc/m1\nwait 200\n", start,
                                "expect game.currentLabel == \"main\"\n", press}));
      EXPECT_EQ(out.exitCode, 0) << start << press << out.message;
    }
}

// ---- Advertising client -----------------------------------------------------------------------------

TEST(ShellAds, LateInitialisationShowsNoBannerUntilExitNo) {
  auto out = playFresh(cat({"launch ads-delay 20000\n", kToLevelSelect, R"(
expect ads.banner == false
wait 14000
expect root._setupComplete == true
expect ads.banner == false
key back
touch root/ext_level/exNo
expect ads.banner == true
)"}));
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

// Setup never completes in this session, and the shell must not wait for it: the level opens as
// usual.
TEST(ShellAds, UnsupportedServiceRunsWithoutAds) {
  auto out = playFresh(cat({"launch ads-unsupported\n", kToLevelSelect, R"(
expect ads.banner == false
expect root._setupComplete == false
touch root/lmc/m1
expect root.currentSWF == "Vorn1"
)"}));
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

TEST_F(ShellTest, RepeatedInitialisedNoticeLoadsTheRewardedVideoOnce) {
  play(kToLevelSelect);
  auto& local = dynamic_cast<platform::LocalAds&>(app.services().ads);
  ASSERT_TRUE(ads()._setupComplete);
  // Setup is already complete, so this stands for a second notice from the ad client; the load
  // count has to stay at one.
  ads().initialisedHandler();
  EXPECT_EQ(local.rewardedLoads(), 1);
}

}  // namespace
}  // namespace shelltest
