#pragma once

#include "engine/scene/Component.h"
#include "leagues/RegimeData.h"

class AudioSource;
class Image;
class ProgressPopup;
class ProgressRibbon;
class ProgressSeperator;
struct RTPair;

/// One step of a trophy gain on the home trophy bar: the bar counts to the step's end, and a gift point reached there
/// opens the trophy road to be claimed (a legend level's pays itself). Then the trophies are saved, a reached level
/// recorded and what is left of the gain queued as the next step.
class RegimeTrophyUpdateMessagePopup : public Component {
    COMPONENT(RegimeTrophyUpdateMessagePopup, Component)

public:
    /// How a step ended, which decides what its end does.
    enum class Ending {
        JustFilled,
        NoEndPointOfLevel,
        MidPointClaimed,
        MidPointLegendPaid,
        EndPointClaimed,
        EndPointLegendPaid,
        GiftNotFound,
    };

    /// A level reached in this chain of steps, whose boss invitation waits for the chain's end.
    inline static int _leagueWinned = 0;

    /// Adds trophies to the rest of the step that is shown or waits in the queue, so that they follow it in the chain
    /// instead of a second count of the gain that the step was built from. False when no step is under way.
    static bool AddToStepUnderWay(int trophies);

    void SetRegimeTrophyUpdateMessagePopup(const RegimeProgressData& step) { regimeProgressData = step; }
    Routine StartToEventCoroutine();
    void StartToEvent();
    void CheckSuprize(int giftPointValue, std::function<void(int, int, int)> completedHaveSuprize,
                      Action completedNoSuprize);
    Routine DeleyCoroutine(float time, Action completed);
    /// Ends the step.
    void Finish(Ending ending);

    Ref<ProgressRibbon> progressRibbon;
    Ref<ProgressPopup> progressPopup;
    Ref<AudioSource> unlockSound;
    RegimeProgressData regimeProgressData;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool BarShown() const;
    void MidPointGift(int value);
    void EndPointGift(int value);
    void OpenRoad(int viewLevel, int current, int next, bool endPoint);
    void RoadViewCompleted(bool endPoint);
    void Unlock(const Ref<Image>& lock, bool free);
    void PayLegendPrize(bool endPoint);

    /// The gift points of the step, through the whole table or through one legend level.
    std::vector<RTPair> pointList;

    /// The bar counts this step and has raised none of its events yet.
    bool counting = false;

    inline static Ref<RegimeTrophyUpdateMessagePopup> shown;
};
