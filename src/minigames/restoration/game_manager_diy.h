#pragma once

#include "engine/prelude.h"
#include "minigames/restoration/level_details_diy.h"

namespace Engine {
class Image;
class PaintFill;
}  // namespace Engine

namespace DIYCar {

class PaintController;

/// Runs a level: loads its template, starts the first tool, watches the bars, moves on to the second phase and, at the
/// end, the finishing turn and the win panel. A phase ends once, by its full bar or by Done, whichever comes first.
class GameManagerDIY : public Component {
public:
    static constexpr const char* kLevelKey = "DIY_scene";

    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void LoadLvlPrefab();
    void SetLevelDetails(Object& level);
    void setPaintType();
    void setfillTarget();
    void setRatioBoosters();
    void setCamera();

    void activateFoam();
    void activateDent();
    void activateWash();
    void activatePaint();
    void FoamingComplete();
    void washingComplete();
    void dentingComplete();
    void paintingComplete();
    /// The end of the phase of that Done type: 0 foam, 1 wash, 2 dent, 3 paint.
    void EndPhase(int type);
    void GameOver();
    void levelComplete();

    void tutorialOn(int step);
    void tutorialOff(int step);
    void tutorialCheck();
    void paintIconCentre();
    void toouchbreakEnd();
    void moveCamToNewPos(Object& pose);
    void moveCamToOldPos(Object& pose);
    void endcinematic();

    /// The share that a bar shows now.
    float FirstBar() const;
    float SecondBar() const;
    PaintFill& Fill(const Ref<Image>& bar) const;

    std::vector<std::string> LevelPrefabsDIY;
    int levelNoDIY = 0;
    Ref<Object> currentLvlPrefabDIY;
    Ref<Object> fakeCar, realCar;
    Ref<PaintController> pc;
    Ref<Image> fillImage, fillImage2;
    bool gameEnd = false;
    Ref<levelDetailsDIY> lvldetails;
    bool foamActive = true;
    bool dentActive = true;
    Ref<Object> TempCamMain;
    Ref<Object> tutorial1, tutorial2;
    bool tutorialActive = false;

private:
    void CheckProgress();
    void OfferDone(int type) const;
    /// What both first phases end with; `tool` and its effect go off with the first bar.
    void EndFirstPhase(Object& tool, Object& icon, Object& effect);
    void StartSecondCounter();
    void EndSecondPhase();
    levelDetailsDIY& Record() const;
    void ShowTool(Object& tool, Object& icon, Object& effect) const;

    Ref<Object> levelParent;
};

}  // namespace DIYCar
