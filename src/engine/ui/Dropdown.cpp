/*
 * Keeps a chosen index within the options and its text in the caption, and fills a list with one
 * button per option when opened. Each opening builds the buttons anew and each closing destroys
 * them, so the list need not follow the options while it is hidden. A click on an item closes the
 * list and goes through SetValue, which tells listeners only of a real change.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"

REFLECT(Dropdown, FIELDS(options, value, caption, list, sheet, itemTemplate, onValueChanged), HANDLERS(SetValue, Close))

namespace {
constexpr int ListSortingOrder = 30000;
}

void Dropdown::SetOptions(std::vector<std::string> texts)
{
    options = std::move(texts);
    Close();
    // The old index is kept if it still exists, or moved to the last option, without telling
    // listeners.
    SetValueWithoutNotify(value);
}

void Dropdown::AddOption(std::string text)
{
    options.push_back(std::move(text));
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index)
{
    const int before = value;
    SetValueWithoutNotify(index);
    if (value == before)
        return;
    onValueChanged.Invoke(std::to_string(value));
    OnValueChanged.SafeInvoke(value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    // With no options the inner minimum is -1, which the outer maximum lifts to 0.
    value = std::max(0, std::min(index, int(options.size()) - 1));
    caption->SetText(options.empty() ? "" : options[size_t(value)]);
}

void Dropdown::Open()
{
    Close();
    for (int index = 0; index < int(options.size()); ++index) {
        // Copies go under the template's own parent, so they lie in the list beside it.
        const Ref<Button> item = Instantiate(itemTemplate, itemTemplate->GetObject()->Parent());
        item->GetComponentInChildren<Label>()->SetText(options[size_t(index)]);
        item->OnClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
        item->SetActive(true);
        items.emplace_back(item->GetObject());
    }
    // A nested canvas with its own order lifts the list over the rest and out of the masks above
    // it.
    const Ref<Canvas> layer = list->GetOrAddComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = ListSortingOrder;
    list->SetActive(true);
    // Comes last, when the list is active and holds its items.
    KeepSheetOnScreen();
}

void Dropdown::KeepSheetOnScreen()
{
    const auto screenBottom = UiQuery::ScreenToLocal(*sheet, {});
    if (!screenBottom)
        return;
    const float missing = screenBottom->y - RectOf(sheet)->LocalRect().min.y;
    // If the sheet ends 50 below the screen it rises by 50, and `sheetLift` remembers that. If 80
    // are free at a later opening, it sinks by 50 only, back to where it was laid out.
    const float rise = std::max(missing, -sheetLift);
    sheet->SetLocalPosition(sheet->LocalPosition() + Axis::Up * rise);
    sheetLift += rise;
}

void Dropdown::Close()
{
    list->SetActive(false);
    for (const Ref<Object>& item : std::exchange(items, {}))
        DestroyNow(item);
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (!AcceptsInput())
        return;
    AnnounceClick();
    if (list->IsActiveSelf())
        Close();
    else if (!options.empty())
        Open();
}

void Dropdown::OnWake()
{
    SetValueWithoutNotify(value);
}
