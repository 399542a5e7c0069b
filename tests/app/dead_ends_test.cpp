// No dead ends: on a fresh start of each scene, every button in reach is tapped once, each on a start of its own, and
// must answer with a new scene, a change to what is shown, a stored value or a sound of its own. From wherever the
// tap leads, the pointer alone must then find its way back to the hub.

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/audio/mixer.h"
#include "engine/core/screen.h"
#include "engine/core/wall_clock.h"
#include "engine/prelude.h"
#include "engine/storage/preferences.h"
#include "engine/storage/safe_file.h"
#include "engine/ui/interface.h"
#include "playtest/driver.h"
#include "playtest/interface.h"
#include "playtest/pilots.h"
#include "support/scratch_folder.h"

namespace {

constexpr float kSettle = 1.5f;       ///< Seconds for a scene to open its first screen.
constexpr float kAnswer = 1.2f;       ///< Seconds a tap has to show that it did something.
constexpr int kMostStepsBack = 10;    ///< Taps on the way back to the hub.
constexpr int kLongestPlay = 40;      ///< Seconds a round may take to end by itself and show its way out.
constexpr float kLongestLevel = 120;  ///< Seconds a pilot may take to play a level to its end.
constexpr double kFirstDay = 1.8e9;   ///< The calendar's seconds at the start.

/// A button that is meant to do nothing that can be seen here, and why.
struct Exemption {
    std::string name;
    std::string reason;
};

struct Room {
    std::string name;  ///< The test's.
    std::string scene;
    std::string preferences = "{}";
    std::vector<Exemption> exempt;
    /// Buttons that start play: the screen they lead to is left by playing to its end, not by a button.
    std::set<std::string> startsPlay;
    /// The scene's first screen has no button, and a touch anywhere starts a round that ends by itself.
    bool startsOnTouch = false;
    /// Before the buttons are counted: the scene's pilot plays to the end panel, then these are clicked in turn.
    bool playToTheEnd = false;
    std::vector<std::string> opening;
};

/// A button in reach, and where to tap it.
struct Target {
    std::string name;
    Vec2 point;
};

/// Every button's own press sound, which says nothing about what the button does.
constexpr std::string_view kPressSound = "sounds/ui/click";

/// One start of the game on a data folder of its own. The game keeps its state in the process, so each start runs in
/// a child of the test, which is left untouched.
class FreshStart {
public:
    FreshStart(const Room& room, IVec2 size, const std::filesystem::path& folder) : folder(folder) {
        Engine::WriteFileSafely(folder / "preferences.json", room.preferences);
        // Stored times follow the game's own clock, so that two starts store the same.
        Engine::WallClock::SetSource([this] { return kFirstDay + (driver ? driver->Now() : 0); });
        driver.emplace(App::Options{folder, size, 1, false});
        driver->frameWrapper = [this](const std::function<void()>& step) {
            step();
            for (const Engine::AudibleVoice& voice : Engine::Mixer::Get().Audible(1)) {
                if (voice.clip) heard.insert(voice.clip->name);
            }
        };
        driver->Enter(room.scene);
        driver->Wait(kSettle);
        if (room.playToTheEnd) {
            Playtest::Autoplay(*driver, kLongestLevel);
            driver->Wait(kSettle);
        }
        for (const std::string& name : room.opening) {
            driver->Click(name);
            driver->Wait(kSettle);
        }
        heard.clear();
    }

    Playtest::Driver& operator*() { return *driver; }
    Playtest::Driver* operator->() { return &*driver; }

    /// What a tap may change, but for sound and the picture: the scene, what is shown and where it stands (a panel
    /// may slide in while its contents stay the same), and what is stored.
    std::string Snapshot() const {
        Engine::Preferences::Flush();
        std::string snapshot = Playtest::DescribeInterface();
        for (const Object* object : Engine::Ui::ShownObjects()) {
            const Vec2 place(object->Position());
            snapshot += fmt::format("{} {}\n", std::lround(place.x), std::lround(place.y));
        }
        return snapshot + Engine::ReadStoredObject(folder / "preferences.json").dump() +
               Engine::ReadStoredObject(folder / "settings.json").dump();
    }

    /// The frame as drawn, for a change in the world alone, such as a ride that is tried on. Drawing is slow, so
    /// this comes last.
    std::string Picture() {
        driver->Shot(folder / "shot.png");
        std::ifstream picture(folder / "shot.png", std::ios::binary);
        return std::to_string(std::hash<std::string>()({std::istreambuf_iterator<char>(picture), {}}));
    }

    void WaitUntil(double time) {
        while (driver->Now() < time) driver->Frame();
    }

    std::set<std::string> heard;  ///< Clips heard since the scene settled.

private:
    std::filesystem::path folder;
    std::optional<Playtest::Driver> driver;
};

/// Runs `work` on a fresh start in a child process and answers what it answered, or how it failed.
std::string InChild(const Room& room, IVec2 size, const std::function<std::string(FreshStart&)>& work) {
    const ScratchFolder folder;
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string answer;
        try {
            FreshStart start(room, size, folder.Path());
            answer = work(start);
        } catch (const std::exception& error) {
            answer = std::string("failed: ") + error.what();
        }
        const bool written = write(ends[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        _exit(written ? 0 : 1);
    }
    close(ends[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        answer += fmt::format("\nthe game ended with status {}", status);
    return answer;
}

std::vector<Target> TargetsInReach() {
    std::vector<Target> targets;
    for (Object* object : Engine::Ui::ShownButtons()) {
        if (const auto point = Engine::Ui::PressPoint(*object)) targets.push_back({object->name, *point});
    }
    return targets;
}

bool AtHub(Playtest::Driver& driver) {
    return Scenes::ActiveName() == "JandorScene" && driver.CanClick("ButtonStart");
}

/// The ways out of a panel or a scene, most likely first. An advert's close button waits for the reward.
const std::vector<std::string> kWaysOut = {"adClose",       "reviewClose", "btnClose",         "btnCross",
                                           "btnCrossSmall", "btnNotNow",   "btnNoThanks",      "btnLoseIt",
                                           "btnEventClose", "crossBtn",    "crossButton",      "uiCrossButton",
                                           "closeButton",   "homeButton",  "homeButtonInGame", "btnWatchAdCrossSmall",
                                           "btnSetting"};

/// Taps the ways out until the hub's start screen is back; answers what blocked the way, if anything.
std::string FindWayBack(Playtest::Driver& driver) {
    const auto wayOut = [&] {
        return std::ranges::find_if(kWaysOut, [&](const std::string& name) { return driver.CanClick(name); });
    };
    bool touched = false;
    for (int step = 0; step < kMostStepsBack; ++step) {
        // Something may still be on its way: a pop-up, a fading screen, the next scene, the end of a round.
        for (int second = 0; second < kLongestPlay && !AtHub(driver) && wayOut() == kWaysOut.end(); ++second) {
            driver.Wait(1);
        }
        if (AtHub(driver)) return "";
        const auto way = wayOut();
        if (way == kWaysOut.end() && !touched && TargetsInReach().empty()) {
            // A screen with nothing to tap starts its round on a touch, as a player would find.
            driver.Tap(Screen::Size() / 2.0f);
            touched = true;
            continue;
        }
        if (way == kWaysOut.end()) return "no way out of:\n" + Playtest::DescribeInterface();
        if (*way == "adClose") driver.Wait(3.5f);
        driver.Click(*way);
        driver.Wait(0.5f);
    }
    return AtHub(driver) ? "" : "still not at the hub:\n" + Playtest::DescribeInterface();
}

void PrintTo(const Room& room, std::ostream* out) {
    *out << room.name;
}

class NoDeadEnds : public testing::TestWithParam<Room> {};

TEST_P(NoDeadEnds, EveryButtonAnswersAndLeadsBackToTheHub) {
    const Room& room = GetParam();
    for (const IVec2 size : {IVec2(540, 960), IVec2(1280, 720)}) {
        // The same seed and the same input give the same game, so a start that is left alone is the yardstick.
        std::vector<Target> targets;
        std::string untouched;
        std::set<std::string> heardAlone;
        const std::string idle = InChild(room, size, [&](FreshStart& start) {
            std::string answer;
            std::vector<Target> inReach = TargetsInReach();
            if (room.startsOnTouch) inReach.push_back({"the first touch", Screen::Size() / 2.0f});
            for (const Target& target : inReach) {
                answer += fmt::format("{}\t{}\t{}\n", target.name, target.point.x, target.point.y);
            }
            start.WaitUntil(start->Now() + kAnswer);
            answer += "--\n";
            for (const std::string& clip : start.heard) answer += clip + "\n";
            // The snapshot comes first in both runs, since drawing may settle what it reads.
            const std::string snapshot = start.Snapshot();
            return answer + "--\n" + start.Picture() + "\n" + snapshot;
        });
        std::istringstream lines(idle);
        for (std::string line; std::getline(lines, line) && line != "--";) {
            std::istringstream fields(line);
            Target target;
            std::getline(fields, target.name, '\t');
            fields >> target.point.x >> target.point.y;
            targets.push_back(target);
        }
        for (std::string line; std::getline(lines, line) && line != "--";) heardAlone.insert(line);
        std::string picture;
        std::getline(lines, picture);
        untouched.assign(std::istreambuf_iterator<char>(lines), {});
        ASSERT_FALSE(targets.empty()) << room.name << " shows nothing to tap:\n" << idle;

        for (std::size_t index = 0; index < targets.size(); ++index) {
            const Target& target = targets[index];
            if (std::ranges::find(room.exempt, target.name, &Exemption::name) != room.exempt.end()) continue;
            const std::string failure = InChild(room, size, [&](FreshStart& start) -> std::string {
                const double end = start->Now() + kAnswer;
                start->Tap(target.point);
                start.WaitUntil(end);
                std::set<std::string> sounds = start.heard;
                sounds.erase(std::string(kPressSound));
                for (const std::string& clip : heardAlone) sounds.erase(clip);
                if (start.Snapshot() == untouched && sounds.empty() && start.Picture() == picture) {
                    return "nothing happened";
                }
                if (room.startsPlay.contains(target.name)) return "";
                return FindWayBack(*start);
            });
            EXPECT_EQ(failure, "") << room.name << " at " << size.x << "x" << size.y << ", button " << index << " \""
                                   << target.name << "\"";
        }
    }
}

/// Hub buttons and mini-games unlock with progress; these stored values show them all.
const std::string kHubOpen =
    R"({"current_scene": 3, "current_scene_text": 3, "StarCountKey": 5, "LifeTimeScore": 500})";

const std::vector<Room> kRooms = {
    {.name = "FirstStart", .scene = "JandorScene", .startsPlay = {"ButtonStart"}},
    {.name = "Hub", .scene = "JandorScene", .preferences = kHubOpen, .startsPlay = {"ButtonStart"}},
    {.name = "Market",
     .scene = "Market",
     .preferences = kHubOpen,
     .exempt = {{"btnHat", "the tab that is already open"}, {"item4001", "the hat in use, already chosen"}}},
    {.name = "ItemCollection", .scene = "ItemCollection", .startsPlay = {"btnPlay"}},
    {.name = "CarAttack", .scene = "CarAttack", .startsPlay = {"startButton"}},
    {.name = "ScribbleClimb", .scene = "ScribbleClimb"},
    {.name = "Level1", .scene = "Level1"},
    {.name = "Restore_Jandor", .scene = "Restore_Jandor"},
    {.name = "TankBrawl", .scene = "TankBrawl", .startsOnTouch = true},
    {.name = "CarEvMiniGame", .scene = "CarEvMiniGame"},

    // Panels that take more than one tap to reach.
    {.name = "Settings", .scene = "JandorScene", .startsPlay = {"ButtonStart"}, .opening = {"btnSetting"}},
    {.name = "LevelComplete", .scene = "JandorScene", .playToTheEnd = true},
    {.name = "CoinShortage", .scene = "Market", .opening = {"item4002", "btnBuy"}},
    {.name = "GarageOffer", .scene = "ItemCollection", .opening = {"cell2001"}},
    {.name = "CarAttackEnd", .scene = "CarAttack", .playToTheEnd = true},
    {.name = "CarEvMiniGameEnd", .scene = "CarEvMiniGame", .playToTheEnd = true},
    {.name = "ScribbleClimbEnd", .scene = "ScribbleClimb", .playToTheEnd = true},
    {.name = "Level1End", .scene = "Level1", .playToTheEnd = true},
    {.name = "Restore_JandorEnd", .scene = "Restore_Jandor", .playToTheEnd = true},
    {.name = "TankBrawlEnd", .scene = "TankBrawl", .playToTheEnd = true},
};

INSTANTIATE_TEST_SUITE_P(, NoDeadEnds, testing::ValuesIn(kRooms), [](const auto& info) { return info.param.name; });

}  // namespace
