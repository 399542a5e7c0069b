/*
 * Builds a wheel from weighted pieces, spins it and reports where it stopped. OnCreate lays the
 * pieces round the circle. Spin draws the winner first, then works out the angle that brings it
 * under the pointer and lets a tween feed TurnTo until Finish. The shared angle keeps adding up
 * from spin to spin, and IndexUnderPointer reads the winner back from it.
 */
#include "hub/spin_wheel/picker_wheel.h"

#include "engine/audio/audio.h"

namespace {

// The wheel never rests on a piece's very edge, where the pointer could be read either way.
constexpr float kLandingMargin = 0.15f;  // Of a piece's width, each side.
constexpr float kPointerKick = 14;       // Degrees, as a peg passes under it.
constexpr float kPointerKickSeconds = 0.08f;

}  // namespace

void Read(const Data& data, WheelPiece& piece) {
    data.AllowOnly({"label", "amount", "chance", "color", "icon"});
    piece.Label = data.Get<std::string>("label");
    piece.Amount = data.Get<int>("amount");
    piece.Chance = data.Get("chance", piece.Chance);
    piece.color = data.Get("color", piece.color);
    piece.Icon = data.Get("icon", piece.Icon);
    // ChooseIndex subtracts each chance from its roll, so a negative one would raise the roll and
    // distort the odds. A piece with chance 0 is shown but not drawn while another piece has a
    // chance.
    if (piece.Chance < 0) data.Fail("a chance cannot be negative");
}

void PickerWheel::Bind(Binder& settings) {
    settings.Required("wheelPieces", wheelPieces);
    settings.Required("pieceTemplate", pieceTemplate);
    settings.Value("spinDuration", spinDuration);
    settings.Value("spinTurns", spinTurns);
    settings.Link("wheelCircle", wheelCircle);
    settings.Link("pointer", pointer);
}

void PickerWheel::OnCreate() {
    if (wheelPieces.empty()) throw std::invalid_argument("a picker wheel needs pieces");
    const float step = Step();
    for (std::size_t i = 0; i < wheelPieces.size(); ++i) {
        const WheelPiece& piece = wheelPieces[i];
        Object& made = Spawn(pieceTemplate, wheelCircle.Get());
        // With 8 pieces the step is 45 degrees: piece 2 is turned to -90, and its content a
        // further -22.5 to sit in the middle of the sector.
        made.SetLocalEuler({0, 0, -step * static_cast<float>(i)});
        auto& sector = made.Require<Image>();
        sector.color = piece.color;
        sector.fillAmount = 1.0f / static_cast<float>(wheelPieces.size());
        Object& content = made.Require("content");
        content.SetLocalEuler({0, 0, -step / 2});
        content.Require("pieceText").Require<Text>().SetText(piece.Label == "Car" ? "" : std::to_string(piece.Amount));
        auto& icon = content.Require("pieceIcon").Require<Image>();
        if (!piece.Icon.empty()) icon.SetSprite(piece.Icon);
        icons.emplace_back(icon);
    }
}

Image& PickerWheel::PieceIcon(int index) const {
    return *icons.at(static_cast<std::size_t>(index));
}

int PickerWheel::IndexUnderPointer() const {
    // Turning the wheel clockwise brings the pieces that lie anticlockwise of the pointer under it.
    const float under = std::fmod(360 - std::fmod(angle, 360.0f), 360.0f);
    // With 8 pieces and the wheel at 100 degrees, under is 260, and 260 / 45 gives piece 5. The
    // minimum below catches a quotient that rounding lifts to the number of pieces.
    const auto index = static_cast<int>(under / Step());
    return std::min(index, static_cast<int>(wheelPieces.size()) - 1);
}

int PickerWheel::ChooseIndex() const {
    float total = 0;
    for (const WheelPiece& piece : wheelPieces) total += piece.Chance;
    // Chances 1, 2 and 1 total 4: a roll of 2.5 loses 1 at the first piece, and the 1.5 left is
    // below 2, so the second wins.
    float roll = Random::Range(0.0f, total);
    for (std::size_t i = 0; i < wheelPieces.size(); ++i) {
        if (wheelPieces[i].Chance > 0 && roll < wheelPieces[i].Chance) return static_cast<int>(i);
        roll -= wheelPieces[i].Chance;
    }
    // The roll may land on the very top; the last piece that can be won takes it.
    for (auto i = static_cast<int>(wheelPieces.size()) - 1; i > 0; --i) {
        if (wheelPieces[static_cast<std::size_t>(i)].Chance > 0) return i;
    }
    return 0;
}

void PickerWheel::Spin() {
    if (spinning) return;
    spinning = true;
    const int chosen = ChooseIndex();
    const float step = Step();
    const float within = Random::Range(kLandingMargin, 1 - kLandingMargin);
    const float resting = 360 - (static_cast<float>(chosen) + within) * step;
    // For piece 2 of 8 with within at 0.5, resting is 247.5; from 100 the wheel needs 147.5 beyond
    // its whole turns. Adding 720 keeps the dividend positive, as fmod would keep a minus sign.
    const float extra = std::fmod(resting - std::fmod(angle, 360.0f) + 720, 360.0f);
    const float target = angle + 360.0f * static_cast<float>(spinTurns) + extra;

    lastTick = static_cast<int>(angle / step);
    Tweens::To(
        this, [this] { return angle; }, [this](float degrees) { TurnTo(degrees); }, target, spinDuration)
        .Ease(Ease::OutQuart)
        .OnComplete(this, &PickerWheel::Finish);
}

void PickerWheel::TurnTo(float degrees) {
    angle = degrees;
    wheelCircle->SetLocalEuler({0, 0, -angle});
    // Counts the piece borders passed since the wheel was made. Several passed in one frame sound
    // a single tick.
    const int tick = static_cast<int>(angle / Step());
    if (tick == lastTick) return;
    lastTick = tick;
    PlaySound("sounds/ui/tick", 0.6f);
    pointer->SetLocalEuler({0, 0, kPointerKick});
    Tweens::RotateLocal(pointer, Vec3(0), kPointerKickSeconds);
}

void PickerWheel::Finish() {
    // Cleared before the callback, so that a Spin called from there is not refused.
    spinning = false;
    if (spinEnd) spinEnd(wheelPieces[static_cast<std::size_t>(IndexUnderPointer())]);
}
