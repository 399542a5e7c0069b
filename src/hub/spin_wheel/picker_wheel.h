#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

/// One piece of the wheel: what it pays, how likely it is, and how it looks.
struct WheelPiece {
    std::string Label;
    int Amount = 0;
    float Chance = 1;  ///< A weight against the other pieces' weights.
    Color color = kWhite;
    std::string Icon;  ///< A sprite's name.
};

void Read(const Data& data, WheelPiece& piece);

/// A wheel of weighted pieces under a fixed pointer. A spin chooses a piece by its chance, turns the wheel several
/// times round and eases it to rest on that piece, then reports the piece that is under the pointer.
class PickerWheel : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;

    /// Runs once each spin has come to rest, with the piece under the pointer.
    void OnSpinEnd(std::function<void(const WheelPiece&)> action) { spinEnd = std::move(action); }
    void Spin();
    bool IsSpinning() const { return spinning; }

    const std::vector<WheelPiece>& Pieces() const { return wheelPieces; }
    /// The index of the piece under the pointer as the wheel stands now.
    int IndexUnderPointer() const;
    /// The icon of each piece, for a caller that shows something better than a named sprite.
    Image& PieceIcon(int index) const;

private:
    int ChooseIndex() const;
    float Step() const { return 360.0f / static_cast<float>(wheelPieces.size()); }
    void TurnTo(float degrees);
    void Finish();

    std::vector<WheelPiece> wheelPieces;
    std::string pieceTemplate;
    float spinDuration = 5;  ///< Seconds.
    int spinTurns = 5;       ///< Whole turns before the last one.
    Ref<Object> wheelCircle, pointer;

    std::vector<Ref<Image>> icons;
    std::function<void(const WheelPiece&)> spinEnd;
    float angle = 0;  ///< Degrees turned clockwise since the wheel was made.
    int lastTick = 0;
    bool spinning = false;
};
