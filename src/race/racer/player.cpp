/*
 * Turns sideways drags, real ones or a bot's simulated ones, into the position and yaw of the
 * racer's body, and dresses the racer. On each frame of a running game deltaMousePositionX holds
 * the current drag, written by ReadPointer for a human and by the SimulateInput routine for a bot.
 * Steer adds it up in targetRotation and eases rotator towards the result, until the finish line
 * is reached. The human racer's skin and hat come from the market's selection and are renewed when
 * the board closes.
 */
#include "race/racer/player.h"

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui.h"
#include "hub/chest_board/pg_board.h"
#include "hub/jigsaw/panel_jigsaw.h"
#include "hub/market/market_character.h"
#include "hub/market/market_data_manager.h"
#include "race/gm.h"
#include "race/racer/collsions.h"

namespace {

constexpr float kYawPerUnit = 5;  // Degrees that the body turns for each racer unit of steering.

}  // namespace

void Player::Bind(Binder& settings) {
    settings.Choice("playerType", playerType, {{"Human", PlayerType::Human}, {"Bot", PlayerType::Bot}});
    settings.Choice("movementType", movementType,
                    {{"Position", MovementType::Position}, {"Rotation", MovementType::Rotation}});
    settings.Value("rotationSpeed", rotationSpeed);
    settings.Value("pathRotationSmoothing", pathRotationSmoothing);
    // In Position mode these limits are distances across the road; in Rotation mode the same
    // numbers are taken as degrees of turn.
    settings.Value("maxRotationAngle", maxRotationAngle);
    settings.Value("minRotationAngle", minRotationAngle);
    settings.Value("Pause", Pause);
    settings.Value("m_Texture", m_Texture);
    settings.Required("ShatterParts", ShatterParts);

    settings.Required("SkateMaxSpeed", SkateMaxSpeed);
    settings.Required("CycleMaxSpeed", CycleMaxSpeed);
    settings.Required("BikeMaxSpeed", BikeMaxSpeed);
    settings.Required("CarMaxSpeed", CarMaxSpeed);
    settings.Required("SuperCarMaxSpeed", SuperCarMaxSpeed);

    settings.Link("center", center);
    settings.Link("vehicles", vehicles);
    settings.Link("Target", Target);
    settings.Link("PlayerChar", PlayerChar);
    settings.Link("skinnedMeshRenderer", skinnedMeshRenderer);
    settings.Link("hatHolder", hatHolder);
    settings.Links("FlyingPlayer", FlyingPlayer);
    settings.Link("FloatingPlayer", FloatingPlayer);
    settings.Link("floatingModelSkin", floatingModelSkin);
    settings.Link("hatHolderWater", hatHolderWater);
    settings.Link("BikePos", BikePos);
    settings.Link("Bike7", Bike7);
    settings.Link("WrapSpeedFx", WrapSpeedFx);
    settings.Link("trailwater", trailwater);
    settings.Link("waterwavesPlayer", waterwavesPlayer);
}

void Player::OnCreate() {
    PlayerCharAnim = PlayerChar->Require<Animator>();
    // The steered body is found by its place, so it has to remain the first child.
    rotator = Self().Child(0);
    // A bot leaves before the subscriptions, so the player's choices in the market do not change
    // its looks.
    if (!IsHuman()) return;
    UpdateHat();
    PGBoard::onOpenClose.Subscribe(this, &Player::OnOpenClosePgBoard);
    PanelJigsaw::onClaimJigsaw.Subscribe(this, &Player::UpdateTexture);
}

void Player::OnFirstFrame() {
    if (IsHuman()) {
        ReadPointer();
        UpdateTexture();
    } else {
        Wear(Random::Pick(m_Texture));
    }
    // The setting is scaled down in place, so this must run once only and after Bind: 10 becomes
    // 1.
    if (movementType == MovementType::Position) rotationSpeed /= 10;
}

void Player::OnFrame() {
    const GM& gm = GM::Instance();
    if (gm.EndGame) return;
    if (IsHuman()) {
        ReadPointer();
    } else if (gm.StartGame && !std::exchange(simulated, true)) {
        Start(SimulateInput());
    }
    if (onPath && !gm.FinishLineReached) Steer();
}

void Player::ReadPointer() {
    const float x = Input::PointerPosition().x;
    if (Input::PointerReleased()) lastMousePoint.reset();
    // The interface swallows the drag: the last one must not go on steering meanwhile.
    deltaMousePositionX = 0;
    if (IsPointerOverUi()) return;
    // A press only marks the starting point and yields no drag, so touching down far from the last
    // release does not make the racer jump.
    if (Input::PointerPressed()) {
        lastMousePoint = x;
    } else if (lastMousePoint) {
        // The exchange stores the new point and hands back the old one, so each frame yields only
        // its own part of the drag: points 100, 104 and 110 give 4 and then 6.
        deltaMousePositionX = x - *std::exchange(lastMousePoint, x);
    }
}

// Each value stays in force through the wait after it, since ReadPointer, which would reset it, is
// not run for a bot. Steer's limits keep the long pulls to one side from carrying the bot away.
Routine Player::SimulateInput() {
    while (true) {
        deltaMousePositionX = Random::Range(-5.0f, 10.0f);
        co_await Seconds(Random::Range(1.0f, 2.5f));
        deltaMousePositionX = Random::Range(-15.0f, -5.0f);
        co_await Seconds(Random::Range(1.0f, 2.5f));
    }
}

void Player::Steer() {
    // With rotationSpeed at 1, a drag of 30 units in a frame of 1/60 second adds 0.5.
    targetRotation += rotationSpeed * Time::Delta() * deltaMousePositionX;
    // The stored sum itself is clamped, so that after pushing against a limit a drag back takes
    // effect at once, with no excess to undo first.
    targetRotation = std::clamp(targetRotation, minRotationAngle, maxRotationAngle);

    float turn = targetRotation;
    if (movementType == MovementType::Position) {
        const Vec3 from = rotator->LocalPosition();
        // The minus sign turns steering to the right into negative local z: with center at x 0, a
        // targetRotation of 2 aims at z -2.
        const Vec3 to(from.x, from.y, -(center->LocalPosition().x + targetRotation));
        // Only a share of the remaining gap is closed on each frame: a smoothing of 0.8 moves the
        // body 8 percent of the way.
        rotator->SetLocalPosition(Lerp(from, to, pathRotationSmoothing / 10));
        turn *= kYawPerUnit;
    }
    const Quat rotation = rotator->LocalRotation();
    rotator->SetLocalRotation(Slerp(rotation, FromEuler({0, rotation.y + turn, 0}), pathRotationSmoothing));
}

// The larger limit comes first. A targetRotation outside the new limits is pulled in by the next
// Steer, not here.
void Player::SetPlayerEventPrperties(float max, float min) {
    const Vec3 position = Self().LocalPosition();
    Self().SetLocalPosition({1, position.y, position.z});
    maxRotationAngle = max;
    minRotationAngle = min;
}

void Player::SetVehicleSet(int number) {
    Fill(number, *vehicles);
    // This reaches the renderers that stand below vehicles at this moment, so it has to come after
    // Fill.
    for (MeshRenderer* part : vehicles->AllInChildren<MeshRenderer>()) part->castsShadows = true;
    rotator->Require<Collsions>().TakeVehicles();
}

// Reads the player's own selection without asking IsHuman, so calling it on a bot would dress the
// bot in the player's skin.
void Player::UpdateTexture() {
    Wear(MarketDataManager::Instance().GetSelectedId(MarketItemType::Skin));
}

void Player::Wear(int skinId) {
    for (RiderSkin* body : Self().AllInChildren<RiderSkin>()) body->Wear(skinId);
}

void Player::UpdateHat() {
    if (!IsHuman()) return;
    const int id = MarketDataManager::Instance().GetSelectedId(MarketItemType::Hat);
    // The hat worn so far is passed in and the result kept for the next change. The walking and
    // the floating body have a holder each, so two hats are tracked.
    hat = MarketCharacter::SetHat(id, hat, *hatHolder, MarketCharacter::Hats());
    waterHat = MarketCharacter::SetHat(id, waterHat, *hatHolderWater, MarketCharacter::Hats());
}

void Player::OnOpenClosePgBoard(bool open) {
    if (open) return;
    UpdateTexture();
    UpdateHat();
}
