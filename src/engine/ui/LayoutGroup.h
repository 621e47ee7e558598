#pragma once

#include "engine/ui/Label.h"

/// Places the shown children of its object, before drawing, whenever they, their sizes or its own size have changed.
/// In between they may be moved freely.
class LayoutGroup : public Component {
    COMPONENT(LayoutGroup, Component)
public:
    /// Lays out every group and fitted label at or beneath the object now, hidden or not.
    static void Rebuild(Ref<Object> object);
    /// For the frame loop.
    static void RebuildChanged();

    Insets padding;
    /// Where the children gather when there is room to spare.
    Alignment align;
    ContentFit fit = ContentFit::None;

protected:
    using Cells = std::vector<RectLayout*>;

    /// What the children need together, without the padding.
    virtual Vec2 Measure(const Cells& cells, Vec2 room) const = 0;
    virtual void Place(const Cells& cells, Rect area) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply();
    size_t Fingerprint() const;

    size_t appliedFingerprint = 0;
};

/// Keeps its object out of the parent's layout.
class IgnoreLayout final : public Component {
    COMPONENT(IgnoreLayout, Component)
};
