/*
 * Plays one reward fly-in at a time. ShowReward copies the kind's template, sets inAnimation and
 * hands the copy to FlyCurrency, FlyStars or FlyCard. Those build chains of tweens in which each
 * stage starts the next when it completes. Icons end in Land, which counts them in arrivals and
 * calls Finish at the last one; a card calls Finish itself. Finish raises the done event and
 * clears inAnimation, so a new path through this code must reach it, or later requests are
 * dropped.
 */
#include "rewards/visual/VisualRewardsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "vehicles/sound/HapticsManager.h"

REFLECT(VisualRewardsManager, FIELDS(visualRewardViews, source, coinClip, diamondClip, cardClip, starClip, revealClip),
        OPTIONAL(coinTarget, diamondTarget, garageTarget, starTarget, keyTarget, chest))

namespace {

constexpr float RevealVolume = 0.3f;
constexpr float IconGap = 0.05f;
/// How far each coin, diamond or key starts from the middle of the burst.
constexpr float Scatter = 40;
constexpr float ArcHeight = -10;
// Seconds for which the finished view stays alive, so that the landing effects inside it can play
// on.
constexpr float RemoveAfter = 2;

void LightHaptic()
{
    HapticsManager::TriggerHaptics(HapticsManager::LightFeedback);
}

void MediumHaptic()
{
    HapticsManager::TriggerHaptics(HapticsManager::SmallCollisionEffect);
}

} // namespace

void VisualRewardsManager::OnWake()
{
    // The first manager keeps the place; a later one removes only its own component and leaves its
    // object standing.
    if (instance && instance.Get() != this) {
        Destroy(Ref<Component>(this));
        return;
    }
    instance = Ref<VisualRewardsManager>(this);
}

void VisualRewardsManager::OnDestroy()
{
    // A duplicate destroyed in OnWake also comes through here and must not clear the reference to
    // the manager that stays.
    if (instance.Get() == this)
        instance = {};
}

void VisualRewardsManager::OnStart()
{
    // A light tap marks each icon that lands, a stronger one the end of a fly-in. Cards have no
    // arrival event and so appear in the second list only.
    for (Raised* each : {&onCoinIncrement, &onDiamondIncrement, &onStarIncrement, &onKeyIncrement})
        each->Add(this, &LightHaptic);
    for (Raised* each : {&onCoinIncrementDone, &onDiamondIncrementDone, &onStarIncrementDone, &onKeyIncrementDone,
                         &onCarCardIncrementDone, &onBoosterCardIncrementDone, &onInstantCardIncrementDone,
                         &onPerfectCardIncrementDone})
        each->Add(this, &MediumHaptic);
}

Ref<VisualRewardView> VisualRewardsManager::TemplateOf(Kind kind) const
{
    for (const auto& view : visualRewardViews)
        if (view && view->rewardType == kind)
            return view;
    throw std::runtime_error("the reward fly-ins have no template for kind " + std::to_string(int(kind)));
}

VisualRewardsManager::Form VisualRewardsManager::FormOf(Kind kind)
{
    // Spin is in degrees per axis: 1080 turns a coin three times, 360 turns a star once. Cards
    // leave the arrival event null, which holds only because they never pass through Land.
    switch (kind) {
    case Kind::Coin: return {coinTarget, &onCoinIncrement, &onCoinIncrementDone, coinClip, {0, 1080, 0}};
    case Kind::Diamond:
        return {diamondTarget, &onDiamondIncrement, &onDiamondIncrementDone, diamondClip, {720, 0, 720}};
    case Kind::Key: return {keyTarget, &onKeyIncrement, &onKeyIncrementDone, coinClip, {0, 0, 720}};
    case Kind::Star: return {starTarget, &onStarIncrement, &onStarIncrementDone, starClip, {0, 0, 360}};
    case Kind::Car: return {garageTarget, nullptr, &onCarCardIncrementDone, cardClip};
    case Kind::Booster: return {garageTarget, nullptr, &onBoosterCardIncrementDone, cardClip};
    case Kind::InstantBooster: return {garageTarget, nullptr, &onInstantCardIncrementDone, cardClip};
    case Kind::PerfectLaunch: return {garageTarget, nullptr, &onPerfectCardIncrementDone, cardClip};
    }
    return {};
}

Vec3 VisualRewardsManager::LandingPoint(const Ref<Object>& view, const Ref<Object>& target) const
{
    // A target that is missing or hidden takes the icons to the top of the screen, where the counters are.
    std::optional<Vec2> screen = target ? UiQuery::ScreenCenter(*target) : std::nullopt;
    if (!screen) {
        // The fallback is the middle of the manager's own top edge: a rectangle from 0 to 1080
        // across and 1920 high gives (540, 1920).
        const auto own = UiQuery::ScreenRect(*GetObject());
        screen = own ? Vec2{(own->min.x + own->max.x) / 2, own->max.y} : Vec2{0};
    }
    // The tweens move icons by local position, so the screen point is converted into the space of
    // the copied view.
    const auto local = UiQuery::ScreenToLocal(*view, *screen);
    return local ? Vec3{local->x, local->y, 0} : Vec3{0};
}

void VisualRewardsManager::PlayClip(const std::shared_ptr<AudioClip>& clip, float volume)
{
    if (source && clip)
        source->PlayOneShot(clip, volume);
}

void VisualRewardsManager::ShowReward(Kind kind, int amount, std::shared_ptr<Sprite> sprite, int iconCount,
                                      std::shared_ptr<Material> material)
{
    // The request is dropped, not queued, and no event is raised for it; a caller that waits for
    // the done event should check inAnimation first.
    if (inAnimation)
        return;
    // Looked up before inAnimation is set, so the exception for a missing template does not leave
    // the manager blocked.
    const Ref<VisualRewardView> original = TemplateOf(kind);
    // The copy goes under the template's own parent, and the template itself stays unchanged for
    // the next reward.
    const Ref<VisualRewardView> view = Instantiate(original, Placement(original->GetObject()->Parent()));
    view->SetActive(true);
    inAnimation = true;
    arrivals = 0;
    PlayClip(revealClip, RevealVolume);
    // Coins ignore iconCount and use CoinIcons. The default branch takes the two booster kinds and
    // the perfect launch, and drops the material.
    switch (kind) {
    case Kind::Coin: StartRoutine(FlyCurrency(view, kind, amount, CoinIcons)); break;
    case Kind::Diamond:
    case Kind::Key: StartRoutine(FlyCurrency(view, kind, amount, iconCount)); break;
    case Kind::Star: StartRoutine(FlyStars(view, iconCount)); break;
    case Kind::Car: FlyCard(view, kind, amount, std::move(sprite), std::move(material)); break;
    default: FlyCard(view, kind, amount, std::move(sprite), nullptr); break;
    }
}

void VisualRewardsManager::Finish(Ref<Object> view, Raised* done)
{
    // The flag is still set while listeners run, so a ShowReward called directly from a done
    // listener is dropped. Once it is cleared, a new fly-in may start while the old view waits for
    // its removal.
    done->SafeInvoke(Ref<VisualRewardsManager>(this));
    Destroy(view, RemoveAfter);
    inAnimation = false;
}

void VisualRewardsManager::Land(Ref<Object> view, Ref<VisualObjectContainer> icon, Kind kind, int icons)
{
    const Form form = FormOf(kind);
    PlayClip(form.clip);
    if (kind == Kind::Key && keyTarget && keyTarget->Parent())
        Tween::PunchScale(keyTarget->Parent(), 0.5f, 0.05f, 10, 0.25f);
    if (kind == Kind::Star && chest)
        Tween::PunchScale(chest, 0.5f, 0.2f, 10, 0.25f);
    // A star counts before its event; the others after.
    if (kind != Kind::Star)
        form.arrived->SafeInvoke(Ref<VisualRewardsManager>(this));
    // The effect moves from the icon to the view because the icon is destroyed at the end of this
    // method; the view lives on for RemoveAfter seconds.
    if (icon->particleEffect) {
        icon->particleEffect->SetParent(view);
        icon->particleEffect->SetActive(true);
    }
    ++arrivals;
    if (kind == Kind::Star)
        form.arrived->SafeInvoke(Ref<VisualRewardsManager>(this));
    // Needs the same count that the routine launched: with ten coins, the tenth landing raises the
    // arrival event and then the done event.
    if (arrivals == icons)
        Finish(view, form.done);
    Destroy(icon->GetObject());
}

Routine VisualRewardsManager::FlyCurrency(Ref<VisualRewardView> view, Kind kind, int amount, int icons)
{
    const Form form = FormOf(kind);
    const Ref<Object> viewObject = view->GetObject();
    if (view->amountText) {
        view->amountText->SetText("+" + std::to_string(amount));
        // The amount grows from nothing over 0.75 s, stays, and shrinks away between 1.5 and 1.75
        // s.
        Tween::Scale(view->amountText, 0, 0.75f).From().SetEase(Ease::OutCubic);
        Tween::Scale(view->amountText, 0, 0.25f).SetDelay(1.5f).SetEase(Ease::Linear);
    }
    // With no icons nothing would ever reach Land, so the fly-in is finished here; otherwise
    // inAnimation would stay set.
    if (icons <= 0) {
        Finish(viewObject, form.done);
        co_return;
    }
    const Ref<Object> model = view->visualObject->GetObject();
    // The view's own icon serves only as a pattern. It is hidden, and each copy is switched on
    // after it has been placed and scaled to zero.
    model->SetActive(false);
    co_await Seconds(IconGap);
    const Vec3 fullScale = model->LocalScale();
    const Vec3 landing = LandingPoint(viewObject, form.target);
    for (int i = 0; i < icons; ++i) {
        co_await Seconds(IconGap);
        const auto icon = Instantiate(view->visualObject, Placement(viewObject));
        const Ref<Object> iconObject = icon->GetObject();
        RandomStream& looks = Random::Looks();
        iconObject->SetLocalPosition(model->LocalPosition() +
                                     Vec3{looks.Range(-Scatter, Scatter), looks.Range(-Scatter, Scatter), 0});
        iconObject->SetLocalScale(0);
        iconObject->SetActive(true);
        // Later icons grow more slowly, which spreads out the landings. Icon 0 has e = 0.35 and
        // grows for 0.345 s; icon 9 has e = 1.25 and grows for 0.975 s. With the launch gap of
        // 0.05 s, landings come about 0.12 s apart.
        const float e = 0.35f + 0.1f * float(i);
        Tween::LocalRotate(iconObject, form.spin, 1 + 0.35f * e, Turn::Add).SetEase(Ease::Linear);
        Tween::Scale(iconObject, fullScale, 0.1f + 0.7f * e)
            .SetEase(Ease::Linear)
            .OnComplete(iconObject, [this, viewObject, icon, iconObject, landing, fullScale, kind, icons] {
                // The stages run in sequence: grow, jump for 0.7 s, swell to one and a half times
                // the size for 0.15 s, then Land. The spin runs beside them and ends before the
                // landing, for icon 0 after about 1.12 s of its 1.2 s.
                Tween::LocalJump(iconObject, landing, ArcHeight, 1, 0.7f)
                    .SetEase(Ease::InOutCubic)
                    .OnComplete(iconObject, [this, viewObject, icon, iconObject, fullScale, kind, icons] {
                        Tween::Scale(iconObject, fullScale * 1.5f, 0.15f)
                            .SetEase(Ease::Linear)
                            .OnComplete(iconObject,
                                        [this, viewObject, icon, kind, icons] { Land(viewObject, icon, kind, icons); });
                    });
            });
    }
}

Routine VisualRewardsManager::FlyStars(Ref<VisualRewardView> view, int icons)
{
    constexpr float Between = 0.6f;
    const Form form = FormOf(Kind::Star);
    const Ref<Object> viewObject = view->GetObject();
    // As with currencies, a count of zero or less must finish here, since no star would land to do
    // it.
    if (icons <= 0) {
        Finish(viewObject, form.done);
        co_return;
    }
    const Ref<Object> model = view->visualObject->GetObject();
    model->SetActive(false);
    const Vec3 fullScale = model->LocalScale();
    const Vec3 landing = LandingPoint(viewObject, form.target);
    for (int i = 0; i < icons; ++i) {
        const auto star = Instantiate(view->visualObject, Placement(viewObject));
        const Ref<Object> starObject = star->GetObject();
        starObject->SetLocalPosition(model->LocalPosition());
        starObject->SetLocalScale(0);
        starObject->SetActive(true);
        // The delay keeps the star still while it pops up; the turn then runs from 0.45 to 1.15 s,
        // mostly during the jump.
        Tween::LocalRotate(starObject, form.spin, 0.7f, Turn::Add).SetDelay(0.45f).SetEase(Ease::Linear);
        Tween::Scale(starObject, fullScale, 0.25f)
            .SetEase(Ease::OutBounce)
            .OnComplete(starObject, [this, viewObject, star, starObject, landing, fullScale, icons] {
                // A star takes 1.25 s in all: 0.25 growing, 0.3 resting, 0.55 jumping and 0.15
                // swelling. Launched 0.6 s apart, three stars land at about 1.25, 1.85 and 2.45 s.
                Tween::LocalJump(starObject, landing, ArcHeight, 1, 0.55f)
                    .SetDelay(0.3f)
                    .SetEase(Ease::InOutCubic)
                    .OnComplete(starObject, [this, viewObject, star, starObject, fullScale, icons] {
                        Tween::Scale(starObject, fullScale * 2.0f, 0.15f)
                            .SetEase(Ease::Linear)
                            .OnComplete(starObject,
                                        [this, viewObject, star, icons] { Land(viewObject, star, Kind::Star, icons); });
                    });
            });
        co_await Seconds(Between);
    }
}

void VisualRewardsManager::FlyCard(Ref<VisualRewardView> view, Kind kind, int amount, std::shared_ptr<Sprite> sprite,
                                   std::shared_ptr<Material> material)
{
    const Form form = FormOf(kind);
    const Ref<Object> viewObject = view->GetObject();
    if (view->visualSprite) {
        // Without a sprite or material the copy keeps the one authored in the template.
        if (sprite)
            view->visualSprite->SetSprite(std::move(sprite));
        if (material)
            view->visualSprite->SetMaterial(std::move(material));
    }
    if (view->amountText)
        view->amountText->SetText(std::to_string(amount));
    // Here the view's own object flies, not a copy of it, so there is nothing to count and the
    // card goes away with the view.
    const Ref<VisualObjectContainer> card = view->visualObject;
    const Ref<Object> cardObject = card->GetObject();
    // Read before the scale is set to zero, as the growth and the later halving both start from
    // the authored size.
    const Vec3 authored = cardObject->LocalScale();
    const Vec3 landing = LandingPoint(viewObject, form.target);
    const Ref<Label> amountText = view->amountText;
    const Ref<Object> target = form.target;
    Raised* done = form.done;
    cardObject->SetActive(true);
    cardObject->SetLocalScale(0);
    Tween::Scale(cardObject, authored, 0.25f)
        .SetEase(Ease::OutBounce)
        .OnComplete(cardObject, [this, viewObject, card, cardObject, authored, landing, amountText, target, done] {
            if (amountText)
                Tween::Fade(amountText, 0, 0.5f).SetDelay(0.2f);
            // These delays count from the end of the 0.25 s growth, so the card shows for half a
            // second, jumps, and lands about 1.25 s after the start.
            Tween::Scale(cardObject, authored * 0.5f, 0.5f).SetDelay(0.55f);
            Tween::LocalJump(cardObject, landing, 20, 1, 0.5f)
                .SetDelay(0.5f)
                .OnComplete(cardObject, [this, viewObject, card, cardObject, target, done] {
                    if (target)
                        Tween::PunchScale(target, 0.75f, 0.4f, 10, 0.25f);
                    PlayClip(cardClip);
                    if (card->particleEffect)
                        card->particleEffect->SetActive(true);
                    // The done event waits until the card has shrunk away, half a second after it
                    // lands.
                    Tween::Scale(cardObject, 0, 0.5f)
                        .SetEase(Ease::OutBounce)
                        .OnComplete(cardObject, [this, viewObject, done] { Finish(viewObject, done); });
                });
        });
}
