/*
 * Checks the race's rules by handing the racer tagged things to touch and reading the count, the
 * vehicle parts shown, the rewards and the end of the race. Most tests start the race scene, bring
 * the count to a known value with GrowTo, and then call Touch, which reaches the racer's trigger
 * handler directly without driving there. Waits are needed only where something takes time to
 * appear or to finish. The later tests go through the pointer and the interface instead, and the
 * jump ratings are tested without a scene.
 */
#include "hub/collection/item_collection_data_manager.h"
#include "hub/ui_manager.h"
#include "race/jump_rating.h"
#include "race/race_test.h"

namespace {

/// How many parts of the skates, cycle, bike, car, super car and top car can be seen.
std::string ShownParts(const Player& racer) {
    // One digit for each group, in the order of the list below: "004300" means four bike parts and
    // three car parts.
    std::string counts;
    for (const auto* parts : {&racer.SkatingParts, &racer.CycleParts, &racer.BikePartss, &racer.CarParts,
                              &racer.SuperCarParts, &racer.Car2Parts}) {
        counts += std::to_string(std::ranges::count_if(*parts, [](const auto& part) { return part->IsActive(); }));
    }
    return counts;
}

// One touch and its outcome: the count grown to beforehand, what is touched, and the count and
// failure expected right after.
struct Hit {
    int before;
    const char* tag;
    int value;
    int after;
    bool fails = false;
};

void PrintTo(const Hit& hit, std::ostream* out) {
    *out << hit.tag << " " << hit.value << " at " << hit.before;
}

class Counter : public RaceTest, public testing::WithParamInterface<Hit> {};

TEST_P(Counter, FollowsWhatTheRacerTouches) {
    const Hit hit = GetParam();
    StartRace();
    GrowTo(hit.before);
    Touch(hit.tag, hit.value);
    EXPECT_EQ(Count(), hit.after);
    EXPECT_EQ(GM::Instance().EndGame, hit.fails);
    // The end panel has to exist exactly when the race is lost, so a panel without a failure is
    // caught as well as a failure without a panel.
    EXPECT_EQ(FindObject("LevelEndUi") != nullptr, hit.fails);
}

// A count below zero is not a loss in itself: a Spike at 1 leaves -2 and the race goes on, while a
// Spike at 0 also leaves -2 but ends it.
INSTANTIATE_TEST_SUITE_P(, Counter,
                         testing::Values(Hit{46, "Collectable", 0, 46}, Hit{7, "Spike", 0, 4}, Hit{1, "Spike", 0, -2},
                                         Hit{0, "Spike", 0, -2, true}, Hit{9, "Wall", 0, 4}, Hit{8, "Chorki", 0, 4},
                                         Hit{46, "Brick", 0, 20}, Hit{29, "Brick", 0, 0}, Hit{27, "Brick", 0, -2, true},
                                         Hit{46, "Gate", 0, -34, true}, Hit{10, "MinusWall", -5, 6},
                                         Hit{10, "MinusWall", 4, 10}, Hit{10, "GameOver", 0, 10, true}),
                         [](const auto& info) {
                             // The index keeps the names unique, as GoogleTest demands: the two
                             // MinusWall cases at 10 would otherwise share one.
                             return fmt::format("{}At{}_{}", info.param.tag, info.param.before, info.index);
                         });

TEST_F(RaceTest, PickupsStopOnePastTheCap) {
    StartRace();
    GrowTo(10);
    // Set after GrowTo, which puts the cap back to GM::maxCap. From 10, a wall of 4 would give 14,
    // but the count stops at 13 and the pickup after it adds nothing.
    Racer().player->CollectableCap = 12;
    Touch("PlusWall", 4);
    Touch("Collectable");
    EXPECT_EQ(Count(), 13);
}

TEST_F(RaceTest, TheLadderShowsTheSameVehicleGoingUpAndComingDown) {
    // Keyed by count, with the digits of ShownParts. The map is sorted, so the loop below climbs
    // from 6 to 46.
    const std::map<int, std::string> stages = {{6, "010000"},  {12, "040000"}, {14, "001000"}, {22, "005000"},
                                               {24, "004100"}, {28, "004300"}, {30, "000400"}, {32, "000500"},
                                               {34, "000010"}, {42, "000050"}, {44, "000001"}, {46, "000002"}};
    StartRace();
    GrowTo(2);
    EXPECT_EQ(ShownParts(*Racer().player), "000000");
    GrowTo(3);
    EXPECT_EQ(ShownParts(*Racer().player), "100000");
    for (const auto& [count, parts] : stages) {
        GrowTo(count);
        EXPECT_EQ(ShownParts(*Racer().player), parts) << "up at " << count;
    }
    // At 46 the top car is shown, yet the speed expected is that of the super car.
    EXPECT_EQ(Racer().p->MaxSpeed, Racer().player->SuperCarMaxSpeed);
    while (Count() > 0) {
        Touch("Spike");
        // Spikes skip over many counts, and only those in the table can be compared. At three a
        // Spike, the way down from 46 meets 34, 28 and 22 and ends at -2.
        if (!stages.contains(Count())) continue;
        EXPECT_EQ(ShownParts(*Racer().player), stages.at(Count())) << "down at " << Count();
    }
    EXPECT_EQ(ShownParts(*Racer().player), "000000");
    EXPECT_TRUE(Racer().player->PlayerChar->IsActive());
}

TEST_F(RaceTest, ALostPartDoesNotStayOrArriveLate) {
    StartRace();
    // The Spike brings 15 down to 12, back from the bike to the four cycle parts of that stage.
    GrowTo(15);
    Touch("Spike");
    EXPECT_EQ(ShownParts(*Racer().player), "040000");
    EXPECT_EQ(Racer().p->MaxSpeed, Racer().player->CycleMaxSpeed) << "the pace of the vehicle shown";

    GrowTo(16);
    // No wait between gaining and losing, so the Spike strikes while the new parts may still be on
    // their way. The wait after it gives a late one time to show up: 16 + 2 - 3 = 15 must leave
    // two bike parts.
    Touch("PlusWall", 2);
    Touch("Spike");
    driver->Wait(0.5f);
    EXPECT_EQ(ShownParts(*Racer().player), "002000");
}

TEST_F(RaceTest, EveryAssemblyStyleEndsWithThePartAndNothingElse) {
    StartRace("{}", R"("assembleType": 1, "PopUpText": 2)");
    GrowTo(20);
    Touch("Spike");
    driver->Wait(1.2f);
    EXPECT_EQ(ShownParts(*Racer().player), "003000");
    // Counts the children of the parts' parent, so that anything an assembly style spawned there
    // and left behind is noticed.
    EXPECT_EQ(Racer().player->BikePartss[0]->Parent()->ChildCount(), 5);
}

TEST_F(RaceTest, AStageThatIsBothListedAndATournamentHasOneBotWithItsOwnCar) {
    // Two reasons for a bot at once: the tournament mode and level 101 in the bot list. Stored
    // index 1 still plays 101, since StartRace lists that level in all six places. Two Collsions
    // are the player's and one bot's.
    StartRace(R"({"GameMode": 1, "current_scene": 1})", R"("LevelBotList": "101")");
    EXPECT_EQ(FindComponents<Collsions>().size(), 2u);
    EXPECT_EQ(GM::Instance().gameMode, GameMode::Event);

    GrowTo(32);
    Collsions& bot = *GM::Instance().m_Bot->GetInChildren<Collsions>();
    // The bot grows and ends on the tiles by itself; the player's car, reached at 32, must stay
    // shown.
    Touch("PlusWall", 1, bot);
    Touch("EndTiles", 0, bot);
    EXPECT_TRUE(bot.Reached);
    EXPECT_TRUE(Racer().player->car->IsActive());
}

TEST_F(RaceTest, TheTilesEndForARacerWithHalfAStage) {
    StartRace();
    // A count of 1 is too low for any vehicle part, so the racer comes to the tiles on foot.
    // Running out there still completes the level and is no failure.
    GrowTo(1);
    UIManager::Instance().IncreasePoints(7);
    Touch("Finish");
    Touch("Blast");
    Touch("EndTiles");
    driver->Until("LevelCompleteUI", 5);
    EXPECT_EQ(UIManager::Instance().RewardValue, 12);
    EXPECT_FALSE(GM::Instance().EndGame);
}

TEST_F(RaceTest, TheJumpAddsTilesAndTheFinishCollectsTheVehicle) {
    StartRace(R"({"current_scene": 1, "puzzleGameUnlockedKeysAmount": 0})");
    GrowTo(32);
    UIManager::Instance().IncreasePoints(7);
    Touch("Finish");
    // The vehicle is stored at the finish line itself, before the jump and the tiles.
    EXPECT_EQ(Preferences::GetInt("3001"), 1);

    UIManager::Instance().timerInitvalue = 0.5f;
    Touch("Blast");
    Touch("EndTiles");
    EXPECT_EQ(Racer().multiply, 36);
    EXPECT_EQ(Racer().endJumpHeight, 2.5f) << "a nice jump";
    while (!Racer().Reached) Touch("EndTiles");
    driver->Wait(1.5f);
    EXPECT_EQ(Racer().TileCount, 18);
    EXPECT_EQ(Preferences::GetInt("puzzleGameUnlockedKeysAmount"), 1);
}

TEST_F(RaceTest, MovingOnFromAWonChaseThanksThePlayer) {
    auto& game = StartRace();
    // Held as Refs because the click may lead to the scene being replaced; `thanks` is tested
    // before use in the wrapper for the same reason.
    const Ref<Object> thanks = GM::Instance().CTA;
    const Ref<Object> next = GM::Instance().pathFollower->Next;
    GM::Instance().HideStartInterface();
    next->Show();
    game.Wait(1);
    bool thanked = false;
    game.frameWrapper = [&](const auto& step) {
        step();
        // Remembers a sight that may last only a few frames, so it is looked for after every step
        // and not once at the end. The button must be gone while the thanks are shown.
        thanked = thanked || (thanks && thanks->IsActive() && !next->IsActive());
    };
    game.Click("nextButton");
    game.Wait(0.5f);
    EXPECT_TRUE(thanked);
}

TEST(JumpRating, EachWordStartsAtItsThreshold) {
    // The thresholds are inclusive: 0.8 is already "PERFECT!" and 0.799 is not. A meter below zero
    // still gets a word.
    const std::pair<float, std::string> cases[] = {{1.1f, "PERFECT!"}, {0.8f, "PERFECT!"}, {0.799f, "AWESOME!"},
                                                   {0.4f, "NICE!"},    {0.2f, "GOOD!"},    {-0.01f, "OKAY!"}};
    for (const auto& [meter, word] : cases) EXPECT_EQ(RateJump(meter).word, word) << meter;
}

TEST_F(RaceTest, OneTouchStartsRunsAndSteers) {
    auto& game = StartRace();
    game.Press(game.At(0.5f, 0.4f));
    // No Release in between, so the press that starts the race is the same touch that steers to
    // the right edge.
    game.Move(game.At(1, 0.4f), 0.3f);
    game.Wait(0.6f);
    EXPECT_GT(Racer().p->speed, 1.5f);
    EXPECT_NEAR(Racer().Self().Position().x, 0.83f, 0.05f);
}

TEST_F(RaceTest, AStartFromTheCollectionSkipsTheBonusOffer) {
    auto& game = StartRace(R"({"current_scene": 4})");
    EXPECT_FALSE(FindObject("PanelBonusLevel")) << "the first level of a run has no offer";
    game.Click("ButtonStart");
    // The reload makes this the second level of the run, and now the offer has to appear.
    Scenes::Reload();
    game.Until("PanelBonusLevel", 1);

    auto& collection = ItemCollection::Scripts::ItemCollectionDataManager::Instance();
    // Set before the reload, so that the new scene finds the choice when it starts. It must then
    // be racing without a tap, with item 3007 as the vehicle "car_3007".
    collection.IsFromCollectionPanel = true;
    collection.CollectionItemIdToPlayWith = 3007;
    Scenes::Reload();
    game.Wait(0.5f);
    EXPECT_FALSE(FindObject("PanelBonusLevel"));
    EXPECT_TRUE(GM::Instance().StartGame && GM::Instance().Path);
    EXPECT_EQ(Racer().player->Car2->name, "car_3007");
}

}  // namespace
