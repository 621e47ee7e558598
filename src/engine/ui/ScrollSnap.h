#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

/// A row (or, when `vertical`, a column) of panels that comes to rest with one of them in the middle. The panels are
/// the children of the content, and it places them itself. With `keepEndsInside`, a panel near either end rests as
/// near the middle as it can without leaving the view empty beyond the end.
class ScrollSnap : public ScrollView {
    COMPONENT(ScrollSnap, ScrollView)
public:
    ScrollSnap();

    /// With the panel it now heads for, whether a finger or the code chose it.
    Event<int> OnPanelSelected;
    /// With the panel that has become nearest the middle, and the one that was.
    Event<int, int> OnPanelCentered;

    int NumberOfPanels() const;
    Ref<Object> Panel(int index) const;
    /// The one it rests at or heads for.
    int SelectedPanel() const { return selected; }
    int CenteredPanel() const { return centered; }

    /// The index is clamped.
    void GoToPanel(int index);
    /// With `keepEndsInside`, to the nearest panel on that side that is not wholly in view, so that a press always
    /// moves the row.
    void GoToNextPanel() { GoToPanel(keepEndsInside ? NextOutOfView(1) : selected + 1); }
    void GoToPreviousPanel() { GoToPanel(keepEndsInside ? NextOutOfView(-1) : selected - 1); }

    /// Puts a copy of `original` at that place in the row.
    Ref<Object> Add(Ref<Object> original, int index);
    Ref<Object> AddToBack(Ref<Object> original) { return Add(std::move(original), NumberOfPanels()); }
    /// Destroys the panel at once; a bad index does nothing.
    void Remove(int index);

    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    float spacing = 16;
    bool keepEndsInside = false;

private:
    void OnStart() override;
    Rect Limits() const override;
    void Coast(float seconds) override;
    void Arrange();
    int Clamped(int index) const;
    Vec2 RestPosition(int index) const;
    /// The content's position that puts the panel's edge on that side at the view's edge on that side.
    Vec2 EdgePosition(int index, float side) const;
    int NextOutOfView(int step) const;
    int NearestTo(Vec2 position) const;

    int startingPanel = 0;
    int selected = 0;
    int centered = 0;
    int arrangedCount = 0;
    unsigned arrangedSizes = 0;
    bool wasSent = false;
};
