// The ladder of vehicles: what a racer shows at each even part count.

#include "race/gm.h"
#include "race/level_details.h"
#include "race/racer/collsions.h"

namespace {

/// The rider's animator state in each kind of level. None leaves it as it is.
struct Pose {
    const char* plain = nullptr;
    const char* flying = nullptr;
    const char* boat = nullptr;
    const char* board = nullptr;
};

constexpr Pose kSkating{"skating", "Jetpack-Wing", "Surfboard", "Surfboard"};
constexpr Pose kPushing{"run", "Jetpack", "Boat", "Hydrofoil-Surfboard"};
constexpr Pose kPedalling{"wlk", "Jetpack", "Boat", "Hydrofoil-Surfboard"};
constexpr Pose kMounting{"bike_ride", "Jetpack-Bike", "Boat", "Hydrofoil-Surfboard"};
constexpr Pose kRiding{"bike_ride", "Jetpack-Bike", "Jet", "Cycle"};
constexpr Pose kChanging{nullptr, nullptr, "Jet", "Flyboard02"};
constexpr Pose kDriving{"bike_ride", "bike_ride", "Jet", "Flyboard02"};
constexpr Pose kInside{"bike_ride", "bike_ride", "bike_ride", "bike_ride"};

struct Pace {
    float acceleration = 0;
    float Player::*topSpeed = nullptr;  ///< None leaves the pace as it is.
};

/// What the rung's part becomes: the one that a loss throws off, and the one that names the vehicle.
enum Marks { kNeither = 0, kLast = 1, kVehicle = 2, kBoth = kLast | kVehicle };

/// The kinds of level in which a change is made.
enum class Where { Always, OnWater, OnLand, OffRoad };

/// Shows or hides a whole object of the racer, or the parts `from` to `to` (not included) of one of its lists.
struct Change {
    bool show = false;
    Where where = Where::Always;
    Ref<Object> Player::*whole = nullptr;
    VehicleSet::Parts VehicleSet::*parts = nullptr;
    std::size_t from = 0, to = 1;
};

/// Where the rider sits down as a vehicle takes over.
enum class Seat { Stays, Saddle, SaddleAtOnce, BikeSeat };

constexpr Change Show(Ref<Object> Player::*whole, Where where = Where::Always) {
    return {.show = true, .where = where, .whole = whole};
}
constexpr Change Hide(Ref<Object> Player::*whole, Where where = Where::Always) {
    return {.where = where, .whole = whole};
}
constexpr Change ShowPart(VehicleSet::Parts VehicleSet::*parts, std::size_t index, Where where) {
    return {.show = true, .where = where, .parts = parts, .from = index, .to = index + 1};
}
constexpr Change HideParts(VehicleSet::Parts VehicleSet::*parts, std::size_t from, std::size_t to) {
    return {.parts = parts, .from = from, .to = to};
}

constexpr float kSeatSeconds = 0.1f;
constexpr int kSuperCarCount = 42;  // Where the racer's own set ends.

bool Applies(Where where) {
    const GM& gm = GM::Instance();
    switch (where) {
        case Where::OnWater:
            return gm.Float;
        case Where::OnLand:
            return !gm.Float;
        case Where::OffRoad:
            return gm.Float || gm.Fly;
        case Where::Always:
            break;
    }
    return true;
}

std::vector<Object*> Targets(const Player& racer, const Change& change) {
    std::vector<Object*> objects;
    if (change.whole) objects.push_back((racer.*change.whole).Get());
    if (!change.parts) return objects;
    const VehicleSet::Parts& parts = racer.*change.parts;
    for (std::size_t index = change.from; index < std::min(change.to, parts.size()); ++index)
        objects.push_back(parts[index].Get());
    return objects;
}

void Strike(const Player& racer, const Pose& pose) {
    const GM& gm = GM::Instance();
    const char* state = gm.Fly ? pose.flying : !gm.Float ? pose.plain : gm.FloatType == 1 ? pose.boat : pose.board;
    if (state) racer.PlayerCharAnim->Play(state);
}

void SetPace(const Collsions& racer, const Pace& pace) {
    if (!pace.topSpeed) return;
    racer.p->IncreazseMultiplier = pace.acceleration;
    racer.p->MaxSpeed = (*racer.player).*pace.topSpeed;
}

void TakeSeat(Player& racer, Seat seat) {
    switch (seat) {
        case Seat::SaddleAtOnce:
            return racer.PlayerChar->SetLocalPosition(kZero);
        case Seat::Saddle:
            return void(Tweens::MoveLocal(racer.PlayerChar, kZero, kSeatSeconds));
        case Seat::BikeSeat:
            return void(Tweens::MoveLocal(racer.PlayerChar, racer.BikePos->LocalPosition(), kSeatSeconds));
        case Seat::Stays:
            break;
    }
}

}  // namespace

/// One step of the ladder: the even count at which it is reached, the part that it adds, and what changes besides
/// where one vehicle takes over from another. Each rung takes away the part of the rung above, so the same rungs lead
/// back down after a loss.
struct Collsions::Rung {
    int count;
    VehicleSet::Parts VehicleSet::*parts = nullptr;  ///< None for the skates, which the next step shows.
    std::size_t index = 0;
    Pose pose{};
    Marks marks = kNeither;
    Pace pace{};
    std::optional<CurrentState> skates{};
    Seat seat = Seat::Stays;
    std::optional<bool> waterVehicle{};  ///< On water, the vehicle under the rider comes or goes.
    bool arrivesWhole = false;           ///< A whole car, which must not leave a gap while it assembles.
    std::array<Change, 3> changes{};

    Object& Part(const Player& racer) const { return *(racer.*parts).at(index); }
};

const Collsions::Rung* Collsions::FindRung(int count) {
    using P = Player;
    static constexpr Rung kLadder[] = {
        {.count = 2, .skates = CurrentState::Skate},
        {.count = 4, .pace = {0.35f, &P::SkateMaxSpeed}, .skates = CurrentState::Skate1},
        {.count = 6,
         .parts = &P::CycleParts,
         .index = 0,
         .pose = kPushing,
         .marks = kVehicle,
         .pace = {0.3f, &P::CycleMaxSpeed},
         .skates = CurrentState::None,
         .changes = {ShowPart(&P::CycleParts, 0, Where::OffRoad), HideParts(&P::SkatingParts, 0, 2)}},
        {.count = 8,
         .parts = &P::CycleParts,
         .index = 1,
         .pose = kPedalling,
         .changes = {HideParts(&P::SkatingParts, 0, 2)}},
        {.count = 10,
         .parts = &P::CycleParts,
         .index = 2,
         .pose = kPedalling,
         .seat = Seat::SaddleAtOnce,
         .changes = {Show(&P::Cycle)}},
        {.count = 12,
         .parts = &P::CycleParts,
         .index = 3,
         .pose = kPedalling,
         .pace = {0.4f, &P::CycleMaxSpeed},
         .seat = Seat::Saddle,
         .changes = {Show(&P::Cycle), Hide(&P::Bike)}},
        {.count = 14,
         .parts = &P::BikePartss,
         .index = 0,
         .pose = kMounting,
         .marks = kBoth,
         .pace = {0.7f, &P::BikeMaxSpeed},
         .seat = Seat::BikeSeat,
         .changes = {Show(&P::Bike), Hide(&P::Cycle, Where::OnLand)}},
        {.count = 16,
         .parts = &P::BikePartss,
         .index = 1,
         .pose = kRiding,
         .marks = kLast,
         .changes = {ShowPart(&P::BikePartss, 1, Where::OffRoad), Hide(&P::Cycle)}},
        {.count = 18, .parts = &P::BikePartss, .index = 2, .pose = kRiding, .marks = kLast},
        {.count = 20,
         .parts = &P::BikePartss,
         .index = 3,
         .pose = kRiding,
         .marks = kBoth,
         .changes = {Show(&P::Bike7), Hide(&P::WrapSpeedFx)}},
        {.count = 22,
         .parts = &P::BikePartss,
         .index = 4,
         .pose = kRiding,
         .marks = kBoth,
         .pace = {0.7f, &P::BikeMaxSpeed},
         .waterVehicle = true,
         .changes = {Show(&P::WrapSpeedFx), HideParts(&P::CarParts, 4, 5)}},
        {.count = 24,
         .parts = &P::CarParts,
         .index = 0,
         .pose = kChanging,
         .marks = kBoth,
         .waterVehicle = false,
         .changes = {ShowPart(&P::CarParts, 0, Where::OnWater), HideParts(&P::BikePartss, 4, 5),
                     HideParts(&P::CarParts, 4, 5)}},
        {.count = 26, .parts = &P::CarParts, .index = 1, .pose = kDriving, .marks = kBoth},
        {.count = 28,
         .parts = &P::CarParts,
         .index = 2,
         .pose = kDriving,
         .marks = kBoth,
         .changes = {Show(&P::Bike, Where::OnLand), Show(&P::PlayerChar)}},
        {.count = 30,
         .parts = &P::CarParts,
         .index = 3,
         .pose = kDriving,
         .marks = kBoth,
         .pace = {0.7f, &P::CarMaxSpeed},
         .changes = {Hide(&P::Bike), Hide(&P::PlayerChar, Where::OnLand)}},
        // On water the car's body would stand on the waves.
        {.count = 32,
         .parts = &P::CarParts,
         .index = 4,
         .pose = kDriving,
         .marks = kBoth,
         .changes = {Show(&P::car, Where::OnLand)}},
        // The super car replaces the car whole, so none of its later parts may show yet.
        {.count = 34,
         .parts = &P::SuperCarParts,
         .index = 0,
         .pose = kInside,
         .marks = kBoth,
         .arrivesWhole = true,
         .changes = {Hide(&P::car), HideParts(&P::SuperCarParts, 2, 5)}},
        {.count = 36, .parts = &P::SuperCarParts, .index = 1, .marks = kBoth},
        {.count = 38, .parts = &P::SuperCarParts, .index = 2, .marks = kBoth},
        {.count = 40, .parts = &P::SuperCarParts, .index = 3, .marks = kBoth, .pace = {0.8f, &P::SuperCarMaxSpeed}},
        {.count = 42,
         .parts = &P::SuperCarParts,
         .index = 4,
         .marks = kBoth,
         .changes = {Show(&P::Car2), HideParts(&P::Car2Parts, 1, 2)}},
        {.count = 44,
         .parts = &P::Car2Parts,
         .index = 0,
         .marks = kBoth,
         .arrivesWhole = true,
         .changes = {Hide(&P::Car2)}},
        {.count = 46, .parts = &P::Car2Parts, .index = 1, .marks = kBoth},
    };
    const Rung* rung = std::ranges::find(kLadder, count, &Rung::count);
    return rung == std::end(kLadder) ? nullptr : rung;
}

void Collsions::UpgradeSystem() {
    NewMethod();
    const int count = player->Collectable;
    if (const Rung* rung = FindRung(count)) ShowRung(*rung);
    player->Collectable = std::min(count, GM::maxCap);
}

void Collsions::NewMethod() {
    if (player->Collectable == 0 && FirstCollsion) {
        m_CurrentSkate = CurrentState::None;
        HidePart(*player->CycleParts[0]);
        HidePart(*player->CycleParts[1]);
        player->PlayerCharAnim->Play("run");
        player->PlayerChar->Show();
    }
    if (player->Collectable < -1 && !GameEnd) Fail();
    ShowSkates();
}

void Collsions::ShowSkates() {
    if (m_CurrentSkate == CurrentState::a) return;
    player->SkatingParts[0]->SetActive(m_CurrentSkate != CurrentState::None);
    player->SkatingParts[1]->SetActive(m_CurrentSkate == CurrentState::Skate1);
    if (m_CurrentSkate == CurrentState::None) return;

    Strike(*player, kSkating);
    lastVehicleAttachment = player->SkatingParts[0];
    RegisterSounds(*lastVehicleAttachment);
    if (m_CurrentSkate == CurrentState::Skate1) return HidePart(*player->CycleParts[0]);

    // With the first skate, the rider is done with balloons and swim rings.
    const bool onWater = GM::Instance().Float;
    player->WalkingBody().SetActive(!onWater);
    for (const auto& flyer : player->FlyingPlayer) flyer->Hide();
    player->FloatingPlayer->SetActive(onWater);
    if (!onWater) return;
    player->waterwavesPlayer->Hide();
    if (auto* paddling = player->PlayerChar->Get<AudioSource>()) paddling->SetEnabled(false);
}

void Collsions::ShowRung(const Rung& rung) {
    PoofFX->Play();
    if (rung.skates) m_CurrentSkate = *rung.skates;
    SetPace(*this, rung.pace);
    if (!rung.parts) return;

    Strike(*player, rung.pose);
    for (const Change& change : rung.changes) {
        if (!Applies(change.where)) continue;
        for (Object* object : Targets(*player, change)) change.show ? object->Show() : HidePart(*object);
    }
    TakeSeat(*player, rung.seat);
    if (rung.waterVehicle && GM::Instance().Float) SwitchWaterVehicle(*rung.waterVehicle);

    Object& part = rung.Part(*player);
    if (rung.arrivesWhole) {
        part.Show();
        RegisterSounds(part);
    } else {
        assemble(part);
    }
    if (const Rung* above = FindRung(rung.count + 2); above && above->parts) HidePart(above->Part(*player));
    if (rung.marks & kLast) lastPartAttachment = part;
    if (rung.marks & kVehicle) lastVehicleAttachment = part;
}

void Collsions::SwitchWaterVehicle(bool on) {
    if (GM::Instance().FloatType == 1) {
        player->floatingModelSkin->SetVisible(on);
        player->hatHolderWater->SetActive(on);
    } else {
        player->trailwater->SetActive(on);
    }
    player->Bike->SetActive(on);
}

void Collsions::JumpToLastVehicle() {
    if (!player->currentLevelDetails) return;
    const int last = player->currentLevelDetails->vehicleSet == 0 ? kSuperCarCount : GM::maxCap;
    for (int count = 0; count <= last; count += 2) {
        player->Collectable = count;
        UpgradeSystem();
    }
    // The way back down must end on foot, as it does after pickups.
    FirstCollsion = true;
}
