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

constexpr int kSkateCount = 2;
constexpr int kBothSkatesCount = 4;
constexpr int kSuperCarCount = 42;  // Where the racer's own set ends.
constexpr Pace kSkatePace{0.35f, &Player::SkateMaxSpeed};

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

}  // namespace

/// Each rung adds one part and takes away that of the rung above, so the same rungs lead back down after a loss.
struct Collsions::Rung {
    int count;
    VehicleSet::Parts VehicleSet::*parts;
    std::size_t index;
    Pose pose;
    Marks marks;
    Pace pace;

    Object& Part(const Player& racer) const { return *(racer.*parts).at(index); }
};

const Collsions::Rung* Collsions::FindRung(int count) {
    static constexpr Rung kLadder[] = {
        {6, &Player::CycleParts, 0, kPushing, kVehicle, {0.3f, &Player::CycleMaxSpeed}},
        {8, &Player::CycleParts, 1, kPedalling, kNeither},
        {10, &Player::CycleParts, 2, kPedalling, kNeither},
        {12, &Player::CycleParts, 3, kPedalling, kNeither, {0.4f, &Player::CycleMaxSpeed}},
        {14, &Player::BikePartss, 0, kMounting, kBoth, {0.7f, &Player::BikeMaxSpeed}},
        {16, &Player::BikePartss, 1, kRiding, kLast},
        {18, &Player::BikePartss, 2, kRiding, kLast},
        {20, &Player::BikePartss, 3, kRiding, kBoth},
        {22, &Player::BikePartss, 4, kRiding, kBoth, {0.7f, &Player::BikeMaxSpeed}},
        {24, &Player::CarParts, 0, kChanging, kBoth},
        {26, &Player::CarParts, 1, kDriving, kBoth},
        {28, &Player::CarParts, 2, kDriving, kBoth},
        {30, &Player::CarParts, 3, kDriving, kBoth, {0.7f, &Player::CarMaxSpeed}},
        {32, &Player::CarParts, 4, kDriving, kBoth},
        {34, &Player::SuperCarParts, 0, kInside, kBoth},
        {36, &Player::SuperCarParts, 1, {}, kBoth},
        {38, &Player::SuperCarParts, 2, {}, kBoth},
        {40, &Player::SuperCarParts, 3, {}, kBoth, {0.8f, &Player::SuperCarMaxSpeed}},
        {42, &Player::SuperCarParts, 4, {}, kBoth},
        {44, &Player::Car2Parts, 0, {}, kBoth},
        {46, &Player::Car2Parts, 1, {}, kBoth},
    };
    const Rung* rung = std::ranges::find(kLadder, count, &Rung::count);
    return rung == std::end(kLadder) ? nullptr : rung;
}

void Collsions::UpgradeSystem() {
    NewMethod();
    const int count = player->Collectable;
    if (count == kSkateCount || count == kBothSkatesCount) {
        m_CurrentSkate = count == kSkateCount ? CurrentState::Skate : CurrentState::Skate1;
        if (count == kBothSkatesCount) SetPace(*this, kSkatePace);
        PoofFX->Play();
    } else if (const Rung* rung = FindRung(count)) {
        ShowRung(*rung);
        SetPace(*this, rung->pace);
    }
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
    Object& part = rung.Part(*player);
    PoofFX->Play();
    Strike(*player, rung.pose);
    ShowRungExtras(rung.count);
    // The first part of a super or top car is a whole car, which must not leave a gap while it assembles.
    if (rung.count == 34 || rung.count == 44) {
        part.Show();
        RegisterSounds(part);
    } else {
        assemble(part);
    }
    if (const Rung* above = FindRung(rung.count + 2)) HidePart(above->Part(*player));
    if (rung.marks & kLast) lastPartAttachment = part;
    if (rung.marks & kVehicle) lastVehicleAttachment = part;
}

/// Where one vehicle takes over from another.
void Collsions::ShowRungExtras(int count) {
    Player& racer = *player;
    const bool onWater = GM::Instance().Float;
    const bool offRoad = onWater || GM::Instance().Fly;
    switch (count) {
        case 6:
            m_CurrentSkate = CurrentState::None;
            if (offRoad) racer.CycleParts[0]->Show();
            [[fallthrough]];
        case 8:
            for (const auto& skate : racer.SkatingParts) skate->Hide();
            break;
        case 10:
            racer.PlayerChar->SetLocalPosition(kZero);
            racer.Cycle->Show();
            break;
        case 12:
            Tweens::MoveLocal(racer.PlayerChar, kZero, 0.1f);
            racer.Cycle->Show();
            racer.Bike->Hide();
            break;
        case 14:
            racer.Bike->Show();
            if (!onWater) racer.Cycle->Hide();
            Tweens::MoveLocal(racer.PlayerChar, racer.BikePos->LocalPosition(), 0.1f);
            break;
        case 16:
            if (offRoad) racer.BikePartss[1]->Show();
            racer.Cycle->Hide();
            break;
        case 20:
            racer.Bike7->Show();
            racer.WrapSpeedFx->Hide();
            break;
        case 22:
            if (onWater) SwitchWaterVehicle(true);
            racer.WrapSpeedFx->Show();
            HidePart(*racer.CarParts[4]);
            break;
        case 24:
            if (onWater) racer.CarParts[0]->Show();
            if (onWater) SwitchWaterVehicle(false);
            HidePart(*racer.BikePartss[4]);
            HidePart(*racer.CarParts[4]);
            break;
        case 28:
            if (!onWater) racer.Bike->Show();
            racer.PlayerChar->Show();
            break;
        case 30:
            racer.Bike->Hide();
            if (!onWater) racer.PlayerChar->Hide();
            break;
        case 32:
            // On water the car's body would stand on the waves.
            if (!onWater) racer.car->Show();
            break;
        case 34:
            racer.car->Hide();
            // The super car replaces the car whole, so none of its later parts may show yet.
            for (std::size_t later = 2; later < racer.SuperCarParts.size(); ++later)
                HidePart(*racer.SuperCarParts[later]);
            break;
        case 42:
            racer.Car2->Show();
            HidePart(*racer.Car2Parts.at(1));
            break;
        case 44:
            racer.Car2->Hide();
            break;
        default:
            break;
    }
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
