/*
 * Builds tweens for interface, camera and audio properties on top of TweenState::Launch. Property
 * turns a getter and setter pair into closures that pack the value into a Vec4 and unpack it
 * again, while AnchoredAxis does the same for one coordinate. Counter and TypeText instead run a
 * share from 0 to 1 and work out the text from it at each step. The target given to Launch decides
 * how long the tween lives; the holder is what the closures read and write.
 */
#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace {

Vec4 Packed(float value)
{
    return Vec4{value};
}
Vec4 Packed(Vec2 value)
{
    return {value, 0, 0};
}
Vec4 Packed(Color value)
{
    return {value.r, value.g, value.b, value.a};
}

template <class Value>
Value Unpacked(Vec4 value)
{
    // Value cannot be deduced from the argument, so callers name it. A float comes from x alone,
    // whatever Packed left in the other components.
    if constexpr (std::is_same_v<Value, float>)
        return value.x;
    else if constexpr (std::is_same_v<Value, Color>)
        return {value.x, value.y, value.z, value.w};
    else
        return value;
}

template <class T, class Value>
Tween Property(Tween::Target target, Ref<T> holder, Value (T::*get)() const, void (T::*set)(Value), Value to,
               float duration, Tween::Look look = Tween::Look::Unchanged)
{
    return TweenState::Launch(
        target, duration, Packed(to), [=] { return Packed(((*holder).*get)()); },
        [=](Vec4 value) { ((*holder).*set)(Unpacked<Value>(value)); }, {}, look);
}

Ref<RectLayout> RectOrNone(const Posed& target)
{
    // An empty target gives an empty rect, which is harmless because Launch then returns an empty
    // handle and the closures are not kept running.
    return target.object ? RectOf(target.object) : nullptr;
}

Tween AnchoredAxis(const Posed& target, int axis, float to, float duration)
{
    const Ref<RectLayout> rect = RectOrNone(target);
    return TweenState::Launch(
        target.object, duration, Vec4{to}, [=] { return Vec4{rect->AnchoredPosition()[axis]}; },
        [=](Vec4 value) {
            // Reads the whole position afresh at each step, so that a tween on the other axis can
            // run at the same time without being overwritten by an old value.
            Vec2 position = rect->AnchoredPosition();
            position[axis] = value.x;
            rect->SetAnchoredPosition(position);
        },
        {}, Tween::Look::Place);
}

/// The places at which a text may be cut: after each letter that is not part of a tag.
std::vector<size_t> LetterEnds(std::u32string_view text)
{
    // The leading 0 is the cut that shows nothing. For "a<b>c</b>" the loop gives 0, 1, 5: the tag
    // before c is passed over and appears together with c.
    std::vector<size_t> ends{0};
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t tagEnd = text[i] == U'<' ? text.find(U'>', i) : text.npos;
        // A '<' with no '>' after it counts as an ordinary letter.
        if (tagEnd == text.npos)
            ends.push_back(i + 1);
        else
            i = tagEnd;
    }
    // Moves the last cut past any closing tags, so 5 becomes 9 in the example above. A text of
    // nothing but tags has a single cut and shows whole from the start.
    ends.back() = text.size();
    return ends;
}

} // namespace

Tween Tween::AnchoredMove(Posed target, Vec2 to, float duration)
{
    return Property(target.object, RectOrNone(target), &RectLayout::AnchoredPosition, &RectLayout::SetAnchoredPosition,
                    to, duration, Look::Place);
}
Tween Tween::AnchoredMoveX(Posed target, float to, float duration)
{
    return AnchoredAxis(target, 0, to, duration);
}
Tween Tween::AnchoredMoveY(Posed target, float to, float duration)
{
    return AnchoredAxis(target, 1, to, duration);
}
Tween Tween::SizeDelta(Posed target, Vec2 to, float duration)
{
    return Property(target.object, RectOrNone(target), &RectLayout::SizeDelta, &RectLayout::SetSizeDelta, to, duration,
                    Look::Shape);
}
Tween Tween::Tint(Ref<Graphic> target, Color to, float duration)
{
    return Property(target, target, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}
Tween Tween::Fade(Ref<Graphic> target, float to, float duration)
{
    return Property(target, target, &Graphic::Alpha, &Graphic::SetAlpha, to, duration, Look::Opacity);
}
Tween Tween::Fade(Ref<CanvasGroup> target, float to, float duration)
{
    return Property(target, target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration, Look::Opacity);
}
Tween Tween::Fill(Ref<Image> target, float to, float duration)
{
    // A fill ends within 0..1, and takes the whole duration to get there.
    return Property(target, target, &Image::FillAmount, &Image::SetFillAmount, Math::Clamp01(to), duration);
}
Tween Tween::SliderValue(Ref<Slider> target, float to, float duration)
{
    return Property(target, target, &Slider::Value, &Slider::SetValue, to, duration);
}
Tween Tween::FieldOfView(Ref<Camera> target, float to, float duration)
{
    return Property(target, target, &Camera::FieldOfView, &Camera::SetFieldOfView, to, duration);
}
Tween Tween::Volume(Ref<AudioSource> target, float to, float duration)
{
    return Property(target, target, &AudioSource::Volume, &AudioSource::SetVolume, to, duration);
}
Tween Tween::Pitch(Ref<AudioSource> target, float to, float duration)
{
    return Property(target, target, &AudioSource::Pitch, &AudioSource::SetPitch, to, duration);
}

Tween Tween::Counter(Ref<Label> target, int from, int to, float duration)
{
    // By the share, since a float cannot hold every large whole number.
    return Float(target, 0.0f, 1, duration, [=](float share) {
        // The difference is taken in double, where subtracting two distant ints cannot overflow.
        // From 0 to 10, a share of 0.26 gives 2.6 and shows 3.
        target->SetText(std::to_string(std::llround(from + (double(to) - from) * share)));
    });
}

Tween Tween::TypeText(Ref<Label> target, std::string text, float duration)
{
    // Decoded first, so that a cut falls between characters and not inside the bytes of one.
    const std::u32string letters = Text::Decode(text);
    return Float(target, 0.0f, 1, duration, [=, ends = LetterEnds(letters)](float share) {
        // Rounds down: with three letters there are four cuts, and a share of 0.5 gives 1.5, hence
        // one letter. The clamp keeps an ease that overshoots from indexing outside the cuts.
        const size_t count = size_t(Math::Clamp01(share) * float(ends.size() - 1));
        target->SetText(Text::Encode(std::u32string_view(letters).substr(0, ends[count])));
    });
}
