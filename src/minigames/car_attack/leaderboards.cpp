/*
 * Copies the standings out of the manager and writes them to rows of text through one shared
 * helper. The live board sorts every car again each frame and numbers the rows; the final board
 * passes the copy through FinalStandings and shows levels instead.
 */
#include "minigames/car_attack/leaderboards.h"

namespace CarAttack {
namespace {

constexpr std::size_t kFinalRows = 4;

// Works on copies, so the boards can sort and cut their lists without disturbing the manager's.
std::vector<Standing> AllCars() {
    std::vector<Standing> cars;
    for (const auto& standing : CarAttackManager::Instance().standings) cars.push_back(*standing);
    return cars;
}

/// Rows beyond the cars are blank.
void ShowRows(const std::vector<Standing>& cars, const std::vector<Ref<Text>>& names,
              const std::vector<Ref<Text>>& figures, const std::function<int(std::size_t row)>& figureOf) {
    // The shorter list sets the number of rows, so neither is read past its end.
    for (std::size_t row = 0; row < std::min(names.size(), figures.size()); ++row) {
        const bool filled = row < cars.size();
        names[row]->SetText(filled ? cars[row].name : "");
        names[row]->color = filled && cars[row].isPlayer ? Palette("yellow") : kWhite;
        // `figureOf` is called for filled rows only, which lets a caller's function index its cars
        // by row.
        figures[row]->SetText(filled ? std::to_string(figureOf(row)) : "");
    }
}

}  // namespace

void Leaderboard::Bind(Binder& settings) {
    settings.Links("nameTexts", nameTexts);
    settings.Links("positionTexts", positionTexts);
}

void Leaderboard::OnFirstFrame() {
    LevelStartCarBattle::OnLevelStart.Subscribe(this, &Leaderboard::EnableLeaderboard);
    TimerCarAttack::OnTimerEnd.Subscribe(this, &Leaderboard::DisableLeaderboard);
    DisableLeaderboard();
}

void Leaderboard::OnFrame() {
    std::vector<Standing> cars = AllCars();
    // A stable sort keeps cars of equal level in the manager's order, so tied rows do not swap
    // places between frames.
    std::ranges::stable_sort(cars, std::greater(), &Standing::level);
    ShowRows(cars, nameTexts, positionTexts, [](std::size_t row) { return static_cast<int>(row) + 1; });
}

std::vector<Standing> FinalStandings(std::vector<Standing> cars) {
    // The level is negated to put the highest first while names still run upward.
    std::ranges::sort(cars, {}, [](const Standing& car) { return std::pair(-car.level, car.name); });
    // `unique` drops only neighbours, so it relies on the sort above: B 7, A 7, C 5 becomes A 7, C
    // 5.
    cars.erase(std::ranges::unique(cars, {}, &Standing::level).begin(), cars.end());
    cars.resize(std::min(cars.size(), kFinalRows));
    return cars;
}

void AiLeaderBoard::UpdateLeaderboard() {
    const std::vector<Standing> cars = FinalStandings(AllCars());
    ShowRows(cars, nameTexts, levelTexts, [&](std::size_t row) { return cars[row].level; });
}

void AiLeaderBoard::Bind(Binder& settings) {
    settings.Links("nameTexts", nameTexts);
    settings.Links("levelTexts", levelTexts);
}

}  // namespace CarAttack
