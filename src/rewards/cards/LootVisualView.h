#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class Slider;
class TweenAnimation;

/// A reward card of any kind. Its face and back are children; callers turn it face down by hiding `Front` and showing
/// `Back`, and face up the other way round.
class LootVisualView : public Component {
    COMPONENT(LootVisualView, Component)

public:
    /// For a copy that stands face up as the best card: it starts hidden, with no buttons.
    void SetFirstCard();

    Ref<Object> Front, Back, ClaimButtonGO, AdButtonGO, ShineBG;

protected:
    /// Cards collected within the level against the cards that pass it, as the booster and car cards show them.
    struct Progress {
        int collected = 0;
        int needed = 0;

        /// The bar's value; labels show the two counts unclamped.
        float Value() const;
        bool IsFull() const { return Value() == 1; }
    };

    /// One step of a bar that eases towards its target in about a tenth of a second.
    static float Approach(float value, float target);
    static void ShowCounts(const Progress& progress, const Ref<Label>& collectedLabel, const Ref<Label>& neededLabel);
    /// The level-up mark and a green fill on a full bar; no mark and a white fill otherwise.
    static void ShowFullness(bool full, const Ref<Image>& levelUpImage, const Ref<Image>& sliderImage);
    /// The booster's title from the text tables, written when there is one.
    static void RequestBoosterTitle(const std::string& abilityName, const Ref<Label>& label);
    /// The card's own tween, and every one on the card and its children.
    void CollectAnimations(Ref<TweenAnimation>& own, std::vector<Ref<TweenAnimation>>& all, Hidden hidden) const;
};
