/*
 * Sizes and places the active children of each group through the derived class's Measure and
 * Place. Rebuild does so at once for one subtree, RebuildChanged for the enabled groups in the
 * frame loop, and both end in Apply. Since one group's new size can upset another, passes repeat
 * until sizes hold still. A stored fingerprint tells which groups need work.
 */
#include "engine/ui/LayoutGroup.h"

#include <bit>

REFLECT(LayoutGroup, FIELDS(padding, align, fit))
REFLECT(IgnoreLayout)

namespace {

/// Groups that fit one another settle within as many passes as they are nested deep.
constexpr int MaxPasses = 8;

// The enabled groups, oldest first. The pointers own nothing, so OnDisable must take a group out
// before it is destroyed.
std::vector<LayoutGroup*> groups;

// Asks for the child's own flag only, so a panel under a hidden parent can be laid out before it
// is shown.
bool IsLaidOut(const Object& child)
{
    return child.IsActiveSelf() && !child.GetComponent<IgnoreLayout>();
}

// The pass that changes no size is the last; the limit stops groups that keep resizing each other.
template <class Pass>
void RepeatUntilSettled(Pass pass)
{
    for (int count = 0; count < MaxPasses; ++count) {
        const unsigned before = RectLayout::SizeVersion();
        pass();
        if (before == RectLayout::SizeVersion())
            return;
    }
}

} // namespace

void LayoutGroup::Rebuild(Ref<Object> object)
{
    const auto labels = object->GetComponentsInChildren<Label>(Hidden::Include);
    const auto inside = object->GetComponentsInChildren<LayoutGroup>(Hidden::Include);
    RepeatUntilSettled([&] {
        for (const Ref<Label>& label : labels)
            label->FitToText();
        for (auto group = inside.rbegin(); group != inside.rend(); ++group)
            if ((*group)->IsEnabled())
                (*group)->Apply();
    });
}

void LayoutGroup::RebuildChanged()
{
    static std::tuple<unsigned, unsigned, size_t> settled;
    const auto state = [] { return std::tuple(Object::HierarchyVersion(), RectLayout::SizeVersion(), groups.size()); };
    Label::FitChanged();
    if (settled == state())
        return;
    RepeatUntilSettled([] {
        for (auto group = groups.rbegin(); group != groups.rend(); ++group)
            if ((*group)->appliedFingerprint != (*group)->Fingerprint())
                (*group)->Apply();
        Label::FitChanged();
    });
    // Read again after the passes, which raise the size version themselves.
    settled = state();
}

void LayoutGroup::OnEnable()
{
    groups.push_back(this);
}

void LayoutGroup::OnDisable()
{
    std::erase(groups, this);
}

void LayoutGroup::Apply()
{
    Cells cells;
    for (const auto& child : GetObject()->ChildList()) {
        if (!IsLaidOut(*child))
            continue;
        // A child that stretched with the group could never be fitted by it.
        RectLayout& cell = *RectOf(child.get());
        // Size is read while the anchors are still apart. Once they meet, the size delta alone is
        // the size, so the child keeps its extent.
        if (const Vec2 size = cell.Size(); cell.AnchorMin() != cell.AnchorMax()) {
            cell.SetAnchors(Vec2{0.5f}, Vec2{0.5f});
            cell.SetSizeDelta(size);
        }
        cells.push_back(&cell);
    }
    RectLayout& own = *RectOf(GetObject());
    if (fit != ContentFit::None)
        FitRect(own, fit, Measure(cells, own.Size() - padding.Total()) + padding.Total());
    Place(cells, padding.Shrink(own.LocalRect()));
    // Taken last, or the group's own fitting would look like a fresh change.
    appliedFingerprint = Fingerprint();
}

// Positions are left out, so moving a child triggers nothing, while reordering siblings does.
size_t LayoutGroup::Fingerprint() const
{
    size_t hash = 1;
    const auto mix = [&hash](const Object& object) {
        const RectLayout* rect = RectLayout::Find(object);
        const Vec2 size = rect ? rect->Size() : Vec2{};
        for (const size_t part : {std::hash<const Object*>{}(&object), size_t(std::bit_cast<std::uint32_t>(size.x)),
                                  size_t(std::bit_cast<std::uint32_t>(size.y))})
            hash = (hash ^ part) * 0x100000001B3;
    };
    mix(*GetObject());
    for (const auto& child : GetObject()->ChildList())
        if (child->IsActiveSelf())
            mix(*child);
    return hash;
}
