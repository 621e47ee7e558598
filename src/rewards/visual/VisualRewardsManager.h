#pragma once

#include "engine/base/Event.h"
#include "rewards/visual/VisualRewardView.h"

class AudioClip;
class AudioSource;
class Material;
class Sprite;

/// Flies a reward that the menu has paid to where it is kept: coins, diamonds, keys and stars to their counters, cards
/// to the garage button. It grants nothing; callers change the profile and go on at the kind's end event. One fly-in
/// plays at a time, and a request during one is dropped.
class VisualRewardsManager : public Component {
    COMPONENT(VisualRewardsManager, Component)

public:
    using Kind = VisualRewardView::visualRewardType;
    using Raised = Event<Ref<VisualRewardsManager>>;

    /// Coins always fly as this many icons.
    static constexpr int CoinIcons = 10;

    /// The manager of the scene; empty when there is none, also once it has been destroyed.
    static Ref<VisualRewardsManager> Instance() { return instance; }

    /// The sprite and material are for cards only (a booster's ignores the material), the icon count for diamonds,
    /// keys and stars only.
    void ShowReward(Kind kind, int amount, std::shared_ptr<Sprite> sprite = nullptr, int iconCount = 1,
                    std::shared_ptr<Material> material = nullptr);

    std::vector<Ref<VisualRewardView>> visualRewardViews;
    Ref<Object> coinTarget, diamondTarget, garageTarget, starTarget, keyTarget;
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> coinClip, diamondClip, cardClip, starClip, revealClip;
    /// Punched at every star that lands.
    Ref<Object> chest;
    bool inAnimation = false;

    Raised onCoinIncrement, onCoinIncrementDone, onDiamondIncrement, onDiamondIncrementDone, onStarIncrement,
        onStarIncrementDone, onCarCardIncrementDone, onBoosterCardIncrementDone, onInstantCardIncrementDone,
        onPerfectCardIncrementDone, onKeyIncrement, onKeyIncrementDone;

private:
    /// What differs between the kinds.
    struct Form {
        Ref<Object> target;
        Raised* arrived = nullptr;
        Raised* done = nullptr;
        std::shared_ptr<AudioClip> clip;
        Vec3 spin{0};
    };

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    Form FormOf(Kind kind);
    Ref<VisualRewardView> TemplateOf(Kind kind) const;
    /// Where the target stands, in the space of the copied view.
    Vec3 LandingPoint(const Ref<Object>& view, const Ref<Object>& target) const;
    void PlayClip(const std::shared_ptr<AudioClip>& clip, float volume = 1);
    void Finish(Ref<Object> view, Raised* done);

    Routine FlyCurrency(Ref<VisualRewardView> view, Kind kind, int amount, int icons);
    Routine FlyStars(Ref<VisualRewardView> view, int icons);
    void FlyCard(Ref<VisualRewardView> view, Kind kind, int amount, std::shared_ptr<Sprite> sprite,
                 std::shared_ptr<Material> material);
    /// The icon has landed: its sound, its events and its effect, and the end of the fly-in after the last.
    void Land(Ref<Object> view, Ref<VisualObjectContainer> icon, Kind kind, int icons);

    int arrivals = 0;

    inline static Ref<VisualRewardsManager> instance;
};
