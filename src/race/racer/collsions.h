#pragma once

#include "engine/audio/audio_source.h"
#include "engine/effects/particle_system.h"
#include "frame/animators/simple_rotator.h"
#include "frame/sound_manager.h"
#include "race/racer/player.h"
#include "race/racer/race_path_follower.h"
#include "telemetry/haptic_controller.h"

enum class CurrentState { None, a, Skate, Skate1 };

/// What happens to a racer on the track. Everything it touches is known by its tag and changes its part count; the
/// count decides its vehicle; and the finish turns what is left into the level's reward.
class Collsions : public Component {
public:
    /// The stage step, which follows every change of the count: fails the racer, or shows its vehicle.
    void UpgradeSystem();
    /// Passes through every stage up to the set's last vehicle at once.
    void JumpToLastVehicle();
    /// The racer has been given its vehicle set.
    void TakeVehicles() { lastPartAttachment = player->BikePartss.front(); }
    void AddCoin(int count);
    /// The finish line's meter, as the word that rates it would have it: 0 to 4 extra tiles.
    int JumpBonus() const { return jumpBonus; }

    void Bind(Binder& settings) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Player> player;
    Ref<RacePathFollower> p;
    Ref<Object> Shadow;

    bool assembling = true;      ///< The last change was a gain, so a new part flies in.
    bool FirstCollsion = false;  ///< A part has been gained at least once.
    bool GameEnd = false;        ///< This racer has failed or left the ramp.
    CurrentState m_CurrentSkate = CurrentState::None;
    Ref<Object> lastPartAttachment, lastVehicleAttachment;

    bool StartTapRoutine = false;    ///< The tap meter is running.
    bool FinishlineReached = false;  ///< The final jump has landed.
    bool Reached = false;            ///< The tiles are done.
    int TileCount = 0;
    int multiply = 0;  ///< The level's reward: its points times the tiles.
    int LastId = 0;

    // The final jump, as the tap meter rated it: its power, its seconds, and how far past the ramp's landing point it
    // comes down, towards -x and +z, on a curved track and on a straight one.
    float endJumpHeight = 0, endJumpTime = 0;
    float endDistanceX = 0, endDistanceZ = 0;
    float endDistanceStrX = 0, endDistanceStrZ = 0;

private:
    using Haptic = Vorlan::HapticController::Type;
    using Clip = AudioClipPtr SoundManager::*;
    struct Rung;

    // collsions.cpp: the counter, and feedback. `Feel` and `Hear` are for the human racer only.
    void GainPart();
    /// Two parts, and the half part of an odd count.
    void LoseStage();
    /// Drops the half part of an odd count; true if there was one.
    bool DropHalfPart();
    /// Loses stages with a stage step between each loss and the dropping of a half part.
    void Crash(int stages);
    void Feel(Haptic haptic) const;
    void Hear(Clip clip) const;
    void PlusPop(int value);
    void MinusPop(int value);
    void Pop(const std::string& popUp, const Object& anchor, int value, Vec2 offset);
    void LastPartwiseDestroy();

    // collsions_track.cpp
    void HitPart(Collider& part);
    void HitCoin(Collider& coin);
    void HitSpike(Collider& spike);
    void HitObstacle(Collider& obstacle);
    void HitGate(Collider& gate);
    void HitBrick(Collider& brick);
    void HitPlusWall(Collider& wall);
    void HitMinusWall(Collider& wall);
    void HitSpring(Collider& spring);
    void HitCone(Collider& cone);
    void HitBall(Collider& ball);
    void HitSliderStart(Collider& slider);
    void HitSliderEnd(Collider& slider);
    Routine Speed();
    Routine SpeedStright();
    Routine SlowmoEffect();

    // collsions_stages.cpp
    void NewMethod();
    void ShowSkates();
    static const Rung* FindRung(int count);
    void ShowRung(const Rung& rung);
    void SwitchWaterVehicle(bool on);

    // collsions_assembly.cpp
    void HidePart(Object& part);
    void assemble(Object& part);
    Object& FlyIn(Object& part);
    Object& Scatter(Object& part, float seconds);
    Routine assembleDOne(Ref<Object> part, Ref<Object> standIn);
    void RegisterSounds(Object& part);

    // collsions_finish.cpp
    void HitFinish(Collider& line);
    void HitBlast(Collider& rampEnd);
    void HitTile(Collider& tile);
    void HitGameOver(Collider& pit);
    void Fail();
    void Jump(Vec3 offset, float height, float seconds);
    void EndTiles();
    void finishSoundOff();
    Routine EndSlowMo();
    Routine EnableEndScreen();

    // collsions_chase.cpp
    void HitChaseObstacle(Collider& obstacle);
    void HitChasedCar(Collider& car);
    Routine SlowMo();
    Routine PlayParticel();
    Routine Reload();
    Routine Reloads();

    int CollectableIncrease = 0;  ///< What the last pop-up showed.
    int k = 0, l = 0;             ///< Which anchor the next plus and minus pop-up takes.
    int i = 0;                    ///< Chased cars caught.
    int score = 0;
    int jumpBonus = 0;
    float a = 0;            ///< How far the tile sound's pitch has risen.
    float EndSpeed = 1.3f;  ///< World units a second along the tiles.
    Ease ease = Ease::Linear;

    std::string ContainerText, ContainerTextMinus, DestroyedPart, DestroyedPartAssmbly;
    Ref<Object> canvas, Pos1, Pos2, Pos3, Pos4, fade, dance, CamerFinalRot;
    Ref<Object> EndSceneStartPos, EndSceneEndPos;
    Ref<MySDK::SimpleRotator> s;
    Ref<ParticleSystem> PoofFX;
    Ref<AudioSource> audioData;
    std::vector<Ref<AudioSource>> vehicleAudios;
    std::vector<Ref<Object>> partsOnTheirWay;  ///< To be shown when their assembly ends, unless lost first.
};
