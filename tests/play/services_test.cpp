/*
 * Checks adverts, analytics and the social and game networks against a simulated machine that
 * records the calls made to them. Adverts runs the whole game with networks that answer by
 * themselves. Waterfall scripts the networks, so that a test reports each phase by hand and
 * compares the exact calls that follow. UnstartedServices builds a single service beside the
 * running game and initializes it itself. Simulated time drives the time-outs and the minimum gaps
 * between adverts or posts.
 */
#include "game/admob/admob.hpp"
#include "game/chartboost/chartboost_system.hpp"
#include "game/data/game_titles.hpp"
#include "game/facebook/facebook.hpp"
#include "game/gamecenter/game_center.hpp"
#include "game/iAds/iads.hpp"
#include "game/scenes/scene_advert.hpp"
#include "game/scenes/scene_list.hpp"
#include "play/play_test.hpp"
#include "player/pet_game_bots.hpp"

namespace player {
namespace {

using namespace testing;
using enum AdPhase;

class Services : public PlayTest {
protected:
    /// Every id in these tests has "secret" in it, or belongs to a scripted network.
    void TearDown() override {
        // Looks for ids that leaked into the traces. The base class must still be called
        // afterwards, or logged errors would no longer fail these tests.
        EXPECT_THAT(machine.log.traces, Each(Not(HasSubstr("secret"))));
        PlayTest::TearDown();
    }

    // Hands over the calls recorded since the last time and forgets them, so a bare calls()
    // discards what went before.
    std::vector<std::string> calls() { return networks.takeCalls(); }
    // Matches a whole trace line, not a part of one.
    bool logged(const std::string& line) { return std::ranges::count(machine.log.traces, line); }

    ScriptedNetworks& networks = machine.networks;
};

using Adverts = Services;

TEST_F(Adverts, AreAskedForWithTheThirdSceneAndEveryEighthAndNoneShowsAsShipped) {
    start();
    wait(100ms);
    for (int scenes = 2; scenes <= 19; ++scenes) {
        tapAndWait("button_right");
        // Integer division puts the requests at scenes 3, 11 and 19: (2 + 5) / 8 is 0, (3 + 5) / 8
        // is 1 and (19 + 5) / 8 is 3.
        EXPECT_EQ(heard("showInterstitial"), (scenes + 5) / 8) << scenes;
    }
    // Three requests with two failures each.
    EXPECT_EQ(heard("adFailed"), 6);
    EXPECT_EQ(heard("adShown"), 0);
}

TEST_F(Adverts, ARetryCountsAsTwoScenes) {
    settings.WATERFALL_ORDER = {{"applovin", "secret"}};
    start();
    wait(1s);
    app().changeScene("scene_gameplay", {.params = {{"game", std::string(titles::kFlappyFlyer)}}});
    for (int retry = 1; retry <= 5; ++retry) {
        waitUntil([this] { return sees("button_play"); });
        dismissAlerts();
        beginPetGame(*this);
        tapAt(screen().centre());
        waitUntil([this] { return isPetGameOver(*this); }, 1min);
        wait(1s);
        tapAndWait("button_retry");
        // The start and the game are scenes 1 and 2, so the first retry makes 3 and 4 and the
        // fifth makes 11 and 12. These are the two that contain a scene due for an advert.
        EXPECT_EQ(sees("advert"), retry == 1 || retry == 5) << retry;
        // An open card holds the game still, so the next round could not begin without closing it.
        if (sees("advert")) tap("close_advert");
    }
}

TEST_F(Adverts, TheCardHoldsASlideStillAndOutlastsTheTimeOut) {
    settings.WATERFALL_ORDER = {{"admob", "secret"}, {"applovin", "secret"}};
    start();
    wait(1s);
    tapAndWait("button_right");
    tapAndWait("button_right");
    // The card has to open in the middle of the slide, or the comparison of frames below would
    // prove nothing.
    ASSERT_TRUE(sees("advert") && stage().scenes.isChanging());

    const Frame held = stage().frame();
    // Forgets what was heard before the card, so the sum below counts only frames and touches that
    // got past it.
    forgetEvents();
    wait(1min);
    tapAt(screen().centre());
    EXPECT_EQ(stage().frame(), held);
    EXPECT_EQ(heard("enterFrame") + heard("touch"), 0);

    stepAway(1h);
    tap("close_advert");
    EXPECT_EQ(heard("adShown"), 1);
    // Waits far longer than a network's ten seconds, so a time-out still pending would have fired
    // by now.
    wait(1min);
    EXPECT_FALSE(sees("advert") || stage().scenes.isChanging());
    EXPECT_EQ(scene(), "scene_kitchen");
}

TEST_F(Adverts, TheCardEndsATouchAndKeepsAnAlertWaiting) {
    settings.WATERFALL_ORDER = {{"applovin", "secret"}};
    start();
    wait(1s);
    press("button_right");
    stage().alerts.show({.title = "Wait", .buttons = {"OK"}});
    send(events::showInterstitial);
    // Neither this release nor the Enter key may reach what lies under the card. The button must
    // not change the scene, and the alert must still be there to be answered once the card has
    // closed.
    release();
    stage().press(Key::enter);
    tap("close_advert");
    answer("OK");
    wait(1s);
    EXPECT_EQ(scene(), "scene_bedroom");
}

class Waterfall : public Services {
protected:
    // Scripted networks stay silent until a test reports a phase. The order is set before the
    // start, which already checks its names, and the calls made during the start are discarded.
    void startWithOrder(std::vector<WaterfallEntry> order = {{"applovin", "key"},
                                                             {"admob", "unit"}}) {
        networks.isScripted = true;
        settings.WATERFALL_ORDER = std::move(order);
        start();
        calls();
    }

    /// The calls that a request brings about at once.
    std::vector<std::string> request() {
        calls();
        send(events::showInterstitial);
        return calls();
    }

    // These lines contain the ids of the default order, so a test with an order of its own must
    // use "key" and "unit" again to match them.
    static constexpr char kAskApplovin[] = "applovin load key child-safe";
    static constexpr char kAskAdmob[] = "admob load unit child-safe";
};

TEST_F(Waterfall, LoadsAheadAndIsFreeOnceTheFirstNetworkDisplays) {
    startWithOrder();
    // The init phase alone brings on a load, before an advert is asked for. The failure and the
    // load reported next must not cause a second one.
    networks.report("applovin", init);
    networks.report("applovin", failed);
    networks.report("applovin", loaded);
    EXPECT_THAT(calls(), ElementsAre(kAskApplovin));

    EXPECT_THAT(request(), ElementsAre("applovin show interstitial"));
    networks.report("applovin", displayed);
    EXPECT_THAT(calls(), ElementsAre(kAskApplovin));
    // The display freed the waterfall, so this request is accepted. The new advert has not loaded
    // yet, so it asks for a load instead of showing.
    EXPECT_THAT(request(), ElementsAre(kAskApplovin));
}

TEST_F(Waterfall, FallsThroughDropsRequestsMeanwhileAndStartsOverFromTheFirst) {
    startWithOrder();
    networks.report("admob", init);
    EXPECT_THAT(request(), ElementsAre(kAskApplovin));
    // The first request is still waiting for applovin, so this one is dropped and not queued.
    EXPECT_THAT(request(), IsEmpty());
    networks.report("applovin", failed);
    networks.report("admob", loaded);
    networks.report("admob", displayed);
    EXPECT_THAT(calls(), ElementsAre(kAskAdmob, "admob show interstitial"));

    // Longer than the ten seconds of both networks together, so no time-out may end the busy state
    // while the advert is open.
    wait(25s);
    EXPECT_THAT(request(), IsEmpty()) << "busy for as long as the advert shows";
    networks.report("admob", closed);
    EXPECT_THAT(calls(), ElementsAre(kAskAdmob));

    EXPECT_THAT(request(), ElementsAre(kAskApplovin));
    networks.report("applovin", failed);
    networks.report("admob", failed);
    // Once the last network has failed, the waterfall is free again and starts from applovin, not
    // from where it stopped.
    EXPECT_THAT(request(), ElementsAre(kAskApplovin));
}

TEST_F(Waterfall, GivesEachNetworkTenSecondsAndIgnoresItsLateLoad) {
    startWithOrder();
    request();
    // The clock stands at 9.9 seconds here and at 10.1 after the next wait, on either side of
    // applovin's limit.
    wait(9900ms);
    EXPECT_THAT(calls(), IsEmpty());
    wait(200ms);
    networks.report("applovin", loaded);
    networks.report("admob", failed);  // Not believed before its init phase.
    wait(9800ms);
    EXPECT_THAT(calls(), ElementsAre(kAskAdmob));
    // At 19.9 seconds admob still has its turn, as the failure reported above did not count.
    EXPECT_THAT(request(), IsEmpty());

    wait(200ms);
    networks.report("admob", loaded);
    EXPECT_THAT(calls(), IsEmpty());
    // Both turns are over by 20.1 seconds. Applovin's late load was not shown then but was kept,
    // so this request shows it without loading again.
    EXPECT_THAT(request(), ElementsAre("applovin show interstitial"));
}

TEST_F(Waterfall, SkipsAnUnknownNetworkAndTakesAnAnswerFromInsideTheCall) {
    startWithOrder({{"pigeon", "secret"}, {"admob"}, {"applovin", "key"}});
    // Takes the expected error out of the log, which TearDown would otherwise report as a failure.
    EXPECT_THAT(takeErrors(), ElementsAre("Unknown adType: pigeon"));
    // Admob has no id here and gives up within the request itself, so applovin is asked before the
    // request returns.
    EXPECT_THAT(request(), ElementsAre(kAskApplovin));
    EXPECT_TRUE(logged("SHOWING AD : 2"));
    EXPECT_THAT(request(), IsEmpty());

    startWithOrder({});
    EXPECT_THAT(request(), IsEmpty());
    // Runs past a ten-second turn, to show that an empty order leaves no time-out behind that logs
    // an error.
    wait(11s);
}

TEST_F(Waterfall, KeepsBannersApartFromAWaitingInterstitial) {
    startWithOrder({{"admob", "unit", "strip"}});
    networks.report("admob", init);
    request();
    // Reports about a banner must not count as the answer to the interstitial being waited for,
    // neither as a failure nor as a load to show.
    networks.report("admob", failed, AdType::banner);
    networks.report("admob", loaded, AdType::banner);
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(heard("adFailed"), 0);

    send(events::showBannerAd, {.isBottom = true});
    // The first banner was loaded and shows at once, which uses it up. The second has to load, and
    // shows only when its load is reported.
    send(events::showBannerAd, {.isBottom = false});
    networks.report("admob", loaded, AdType::banner);
    networks.report("admob", closed, AdType::banner);
    EXPECT_THAT(calls(), ElementsAre("admob hide", "admob show bottom banner", "admob hide",
                                     "admob load strip", "admob show top banner"));
    EXPECT_EQ(heard("adShown"), 1);
}

// The services are local objects of each test, so a test can also check what is left once one has
// been destroyed.
class UnstartedServices : public Services {
protected:
    void enterAdvertScene() {
        addScene<SceneAdvert>(app(), "scene_advert");
        // The parameter names the scene to go to after the advert. The second of waiting is enough
        // to get there if nothing holds the advert scene up.
        app().changeScene("scene_advert", {.params = {{"nextScene", "scene_kitchen"}}});
        wait(1s);
    }
};

TEST_F(UnstartedServices, AdmobShowsOneAdvertAMinuteUntilItIsGone) {
    networks.isScripted = true;
    settings.WATERFALL_ORDER = {{"applovin", "key"}, {"admob", "unit"}};
    settings.ADMOB_BANNER_ID = "strip";
    start();
    calls();
    {
        Admob admob(app());
        admob.initialize();
        send(events::showBannerAd);
        EXPECT_THAT(calls(), ElementsAre("admob start unit", "admob start strip",
                                         "admob show bottom banner"));
        // The requests come at 0, 31 and 62 seconds. The second falls within the minute after the
        // first advert, the third after it. Times counts exactly, so 0 means that no advert was
        // shown.
        for (const int shows : {1, 0, 1}) {
            send(events::showInterstitial);
            EXPECT_THAT(calls(), Contains("admob show interstitial").Times(shows));
            wait(31s);
        }
    }
    // The service has been destroyed, so the event must no longer reach it.
    send(events::showBannerAd);
    EXPECT_THAT(calls(), Not(Contains("admob show bottom banner")));
}

TEST_F(UnstartedServices, IadsShowsAndHidesAndTakesItsCardAlongWhenItGoes) {
    settings.IADS_APP_ID = "org.example.secret";
    start();
    {
        Iads iads(app());
        iads.initialize();
        send(events::showBannerAd);
        EXPECT_EQ(get("banner")->contentBounds().yMin, 0);
        send(events::hideAd);
        EXPECT_FALSE(sees("banner"));
        send(events::showInterstitial);
        EXPECT_TRUE(sees("advert"));
    }
    // The card was open when the service went. Left behind, it would hold up this change of scene.
    walkTo(rooms::kLab);
}

TEST_F(UnstartedServices, TheAdvertSceneWaitsForChartboostOnlyOutsideTestMode) {
    settings.CHARTBOOST_APP_ID = settings.CHARTBOOST_APP_SIGNATURE = "secret";
    start();
    enterAdvertScene();
    // In test mode the scene moves on by itself, although no card was closed.
    EXPECT_EQ(scene(), "scene_kitchen");

    settings._testMode = false;
    restart();
    ChartboostSystem chartboost(app());
    chartboost.initialize();
    enterAdvertScene();
    EXPECT_EQ(scene(), "scene_advert");
    tapAndWait("close_advert");
    EXPECT_EQ(scene(), "scene_kitchen");
    // The advert scene must take its listener with it when it ends.
    EXPECT_FALSE(stage().events.hears("closedInterstitial"));
}

TEST_F(UnstartedServices, ChartboostCountsSessionsAndWithoutAnIdIsOverAtOnce) {
    start();
    for (const bool analyticsOnly : {true, false}) {
        ChartboostSystem chartboost(app());
        machine.log.traces.clear();
        chartboost.initialize(analyticsOnly);
        // Leaving the app and coming back begins another session, which makes two with the one
        // from initialize.
        stepAway(1s);
        send(events::trackAnalyticsEvent, {.eventType = "fed"});
        send(events::showInterstitial);
        EXPECT_THAT(machine.log.traces, AllOf(Contains(HasSubstr("session started")).Times(2),
                                              Contains(HasSubstr("fed"))));
        // With analytics only, the request for an advert is left unanswered. Otherwise the missing
        // id makes it report the advert as closed at once, so that a caller waiting for the close
        // can go on.
        EXPECT_EQ(heard("closedInterstitial"), analyticsOnly ? 0 : 1);
    }
}

TEST_F(UnstartedServices, FacebookLogsInTwiceAndPostsOnceInFifteenSeconds) {
    settings.STORE_LINK = "store";
    start();
    networks.isScripted = true;
    Facebook facebook(app());
    facebook.initialize();
    // Each post takes 8 seconds, which puts the posts at 0, 8, 16 and 24 seconds.
    const auto post = [this](std::vector<LoginPhase> answers) {
        send(events::postOnWall);
        for (const LoginPhase answer : answers) networks.answerLogin(answer);
        wait(8s);
        return calls();
    };
    const char* read = "login user_friends email";
    const char* publish = "login publish_stream,publish_actions";
    const auto dialog = AllOf(StartsWith("post Look how cute"), EndsWith("Quillop! store"));

    EXPECT_THAT(post({LoginPhase::loginCancelled}), ElementsAre("install", read));
    // The cancelled login left no permission, so reading is asked for again, then publishing, and
    // only then does the dialog open.
    EXPECT_THAT(post({LoginPhase::login, LoginPhase::login}), ElementsAre(read, publish, dialog));
    // Only 8 seconds have passed since the dialog, so the login goes through but nothing is
    // posted. The next post comes 16 seconds after it and is let through. Reading is not asked for
    // again.
    EXPECT_THAT(post({LoginPhase::login}), ElementsAre(publish));
    EXPECT_THAT(post({LoginPhase::login}), ElementsAre(publish, dialog));
    walkTo(rooms::kLab);  // The activity indicator has gone.
}

TEST_F(UnstartedServices, GameCenterStartsOnceAndRoundsScoresDown) {
    start();
    networks.isScripted = true;
    GameCenter gameCenter(app());
    gameCenter.initialize();
    // A second initialize must not listen twice, or the three events below would each cause two
    // calls.
    gameCenter.initialize();
    send(events::openGameCenter);
    send(events::openAchievements);
    // The fraction is cut off, not rounded to the nearest: 41.9 is sent as 41.
    send(events::submitScore, {41.9});
    EXPECT_THAT(calls(), ElementsAre("leaderboards", "achievements", "high score 41"));
    EXPECT_TRUE(logged("Game Center closed."));
    EXPECT_TRUE(logged("High Score successfully sent to GameCenter"));
}

TEST_F(UnstartedServices, OnTheDesktopTheSocialAndGameNetworksAreUnavailable) {
    settings.FACEBOOK_APP_ID = "secret";
    start();
    Facebook facebook(app());
    GameCenter gameCenter(app());
    facebook.initialize();
    gameCenter.initialize();
    // Clears the traces of the start and of initialize, because the list below has to match
    // completely.
    machine.log.traces.clear();
    send(events::postOnWall);
    send(events::openGameCenter);
    // A score event without a value must still get as far as the network.
    send(events::submitScore);
    EXPECT_THAT(machine.log.traces, ElementsAre("Social network unavailable: login",
                                                "Game network unavailable: leaderboards",
                                                "Game network unavailable: high score"));
}

}  // namespace
}  // namespace player
