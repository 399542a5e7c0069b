#pragma once

#include <gmock/gmock.h>

#include "minigames/car_attack/ai_car.h"
#include "support/game/game_test.h"

/// The real arena, in which a test may set cars down where it needs them.
class CarAttackTest : public GameTest {
protected:
    using MatchState = CarAttack::MatchState;

    /// On the start screen.
    void Enter(const Setup& setup = {}) { Start("CarAttack", setup).Wait(0.5f); }
    void Begin(const Setup& setup = {}) {
        Enter(setup);
        driver->Click("startButton");
    }

    /// On the reward panel of a match that was cut short.
    void Win(const Setup& setup = {}) {
        Begin(setup);
        SetSecondsLeft(0);
        driver->Until("nextButton", 3);
        driver->Wait(0.5f);
    }

    static MatchState State() { return CarAttack::CarAttackManager::Instance().State(); }
    static CarAttack::AiCar& Player() { return FindObject("Player")->Require<CarAttack::AiCar>(); }
    static CarAttack::AiCar& Rival(const std::string& name) {
        return *FindObject("Rival " + name)->GetInChildren<CarAttack::AiCar>();
    }
    static void SetSecondsLeft(float seconds) { FindComponent<CarAttack::TimerCarAttack>()->currentTime = seconds; }
    static std::string TextOf(std::string_view name) { return FindObject(name)->Require<Text>().GetText(); }

    /// Sets one car down on another.
    void Ram(const CarAttack::AiCar& car, const CarAttack::AiCar& other) {
        car.Self().SetPosition(other.Self().Position());
        driver->Wait(0.05f);
    }

    /// Holds a drag of this many screen units.
    void Drag(Vec2 way, float seconds) {
        const Vec2 anchor = Playtest::Driver::At(0.5f, 0.4f);
        driver->Press(anchor);
        driver->Move(anchor + way);
        driver->Wait(seconds);
        driver->Release();
    }
};
