#pragma once

#include "engine/scene/Component.h"

class DrawList;

/// A component that cameras draw while it is enabled.
class Drawable : public Component {
    COMPONENT(Drawable, Component)
public:
    /// The enabled ones, in no particular order.
    static const std::vector<Drawable*>& All();

    virtual Bounds WorldBounds() const = 0;
    /// Whether any enabled camera has it in view. It is worked out when asked, the same with and without GL.
    bool IsVisible() const;

    /// Whether it may have something to draw; asked before its bounds.
    virtual bool HasContent() const { return true; }
    virtual bool MayCastShadows() const { return false; }
    /// For the renderer: adds what there is to see.
    virtual void Submit(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    size_t slot = 0;
};
