/*
 * Works out each frame what share of the track is covered, stores it in GM's TotalDistance and
 * fills the bar from it.
 */
#include "hub/progress_bar.h"

#include "race/gm.h"
#include "race/racer/race_path_follower.h"

void ProgressBar::OnFrame() {
    GM& gm = GM::Instance();
    const RacePathFollower& follower = *gm.pathFollower;
    if (follower.m_FollowerType == FollowerType::Straight) {
        if (!finish) finish = FindWithTag("Finish");
        gm.TotalDistance = follower.Self().Position().z / finish->Position().z;
    } else {
        // The share reaches 1 two units before the path ends.
        gm.TotalDistance = follower.distanceTravelled / (gm.Path->Length() - 2);
    }
    UpdateProgressFill(gm.TotalDistance);
}
