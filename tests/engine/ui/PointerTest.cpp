#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

class Pointers : public UiFixture {
protected:
    void Watch(const std::string& name)
    {
        if (const auto button = The<Button>(name))
            button->OnClick.Add([this, name] { heard += name + " "; });
        if (const auto trigger = The<PointerTrigger>(name)) {
            trigger->OnDown.Add([this, name] { heard += name + "+ "; });
            trigger->OnUp.Add([this, name] { heard += name + "- "; });
        }
    }
    std::string Heard() { return std::exchange(heard, {}); }

    std::string heard;
};

TEST_F(Pointers, AClickNeedsAReachableLiveButton)
{
    Show(R"(<Object id="go" size="200 100"><Button/><Image id="picture" size="80 80" at="300 0"/></Object>
            <Image id="cover" active="false"/>)");
    Watch("go");
    Tap("picture");
    EXPECT_EQ(Heard(), "go ");

    Drag(CenterOf("go"), {10, 10}, 3);
    The<Button>("go")->SetInteractable(false);
    Tap("picture");
    The<Button>("go")->SetInteractable(true);
    Named("go")->SetLocalScale(0);
    Tap("go");
    Named("go")->SetLocalScale(1);
    Named("cover")->SetActive(true);
    Tap("go");
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(UiQuery::Controls().empty());

    const Ref<Canvas> layer = Named("go")->AddComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 8;
    The<Button>("go")->OnClick.Add([this] { DestroyNow(screen); });
    Tap("go");
    EXPECT_EQ(Heard(), "go ");
}

TEST_F(Pointers, FingersAndKeysHoldControlsSideBySide)
{
    Show(R"(<PointerTrigger id="left" anchor="left" size="200 200" key="Left A"/>
            <PointerTrigger id="right" anchor="right" size="200 200"/>)");
    Watch("left");
    Watch("right");
    InputFeed::FingerDown(CenterOf("left"), 1);
    InputFeed::FingerDown(CenterOf("right"), 2);
    RunFrames(3);
    InputFeed::FingerMove({900, 10}, 1);
    InputFeed::FingerUp(1);
    RunFrames(3);
    InputFeed::KeyDown(Key::A);
    RunFrames(3);
    EXPECT_EQ(Heard(), "left+ right+ left- left+ ");
    InputFeed::ReleaseAll();
    RunFrames(2);
    EXPECT_EQ(Heard(), "right- left- ");
}

TEST_F(Pointers, LosingTheFocusLetsGoOfEveryControlWithoutAClick)
{
    Show(
        R"(<Button id="go" anchor="left" size="200 200"/><Button id="next" anchor="right" size="200 200" key="Right"/>)");
    Watch("go");
    Watch("next");
    InputFeed::FingerDown(CenterOf("go"));
    InputFeed::KeyDown(Key::Right);
    RunFrames(2);
    ASSERT_TRUE(The<Button>("go")->IsPressed() && The<Button>("next")->IsPressed());
    InputFeed::ReleaseAll();
    // What the window lets go of later is already up.
    InputFeed::FingerUp();
    InputFeed::KeyUp(Key::Right);
    RunFrames(3);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(The<Button>("go")->IsPressed() || The<Button>("next")->IsPressed());

    Tap("go");
    Press(Key::Right);
    EXPECT_EQ(Heard(), "go next ");
}

TEST_F(Pointers, AKeyPressesOnlyWhatAFingerCould)
{
    Show(R"x(<Object id="race" use="Kit/PrimaryButton" anchor="bottom-right" key="Return"/>
             <Object id="popup" use="Kit/Popup" onClose="#popup.Object.SetActive(false)"/>)x");
    Watch("race");
    Time::SetScale(0);
    // Once the popup has opened nothing changes, so a key that its control is hidden from is not kept.
    RunSeconds(0.5f);
    Press(Key::Return);
    EXPECT_EQ(Heard(), "");
    Press(Key::Escape);
    Press(Key::Return);
    EXPECT_EQ(Heard(), "race ");
}

namespace {

void FadeOut(const Ref<Object>& cover, Action then)
{
    cover->SetActive(true);
    Tween::Fade(cover->GetComponent<Image>(), 0, 0.3f).OnComplete(cover, std::move(then));
}

} // namespace

// While something on the screen moves or fades, a key that finds its control hidden, moving or fading acts on it once
// it stands still, and a key that finds none acts on the control that arrives with it. A control that only grows in
// place is where it will be. The key is let go at once in each case.
TEST_F(Pointers, AKeyPressedAsTheScreenChangesActsOnceItsControlStandsStill)
{
    // Begins a change of the button and of the cover over it; the button stands at `place` when nothing moves it.
    using Change = void (*)(const Ref<Object>& go, const Ref<Object>& cover, Vec3 place);
    static constexpr Vec3 Away{1500, 0, 0};
    enum class Then { Nothing, TapOther, LoseFocus, PressAgain };
    struct Case {
        const char* name;
        Change change;
        Then then;
        const char* heard;
        const char* atOnce = "";
    };
    const Change coverFades = [](const Ref<Object>&, const Ref<Object>& cover, Vec3) {
        FadeOut(cover, [cover] { cover->SetActive(false); });
    };
    const Case cases[] = {
        {"cover fades out", coverFades, Then::Nothing, "go "},
        {"cover fades out", coverFades, Then::PressAgain, "go "},
        {"cover fades out", coverFades, Then::LoseFocus, ""},
        // A press that acts before the key could would leave the key acting out of turn.
        {"cover fades out", coverFades, Then::TapOther, "other "},
        {"button comes after a fade",
         [](const Ref<Object>& go, const Ref<Object>& cover, Vec3) {
             go->SetActive(false);
             FadeOut(cover, [go, cover] {
                 cover->SetActive(false);
                 go->SetActive(true);
             });
         },
         Then::Nothing, "go "},
        // As the hub holds its presses back for a moment after its fade.
        {"cover stays a moment after its fade",
         [](const Ref<Object>&, const Ref<Object>& cover, Vec3) {
             FadeOut(cover, [cover] { Tween::DelayedCall(cover, 0.15f, [cover] { cover->SetActive(false); }); });
         },
         Then::Nothing, "go "},
        {"button slides in",
         [](const Ref<Object>& go, const Ref<Object>&, Vec3 place) {
             go->SetPosition(place + Away);
             Tween::Move(go, place, 0.3f);
         },
         Then::Nothing, "go "},
        {"button slides out",
         [](const Ref<Object>& go, const Ref<Object>&, Vec3 place) { Tween::Move(go, place + Away, 0.3f); },
         Then::Nothing, ""},
        {"button fades out",
         [](const Ref<Object>& go, const Ref<Object>&, Vec3) {
             Tween::Fade(go->AddComponent<CanvasGroup>(), 0, 0.3f).OnComplete(go, [go] { go->SetActive(false); });
         },
         Then::Nothing, ""},
        {"button grows", [](const Ref<Object>& go, const Ref<Object>&, Vec3) { Tween::Scale(go, 1.2f, 0.3f); },
         Then::Nothing, "", "go "},
        {"cover stays", [](const Ref<Object>&, const Ref<Object>& cover, Vec3) { cover->SetActive(true); },
         Then::Nothing, ""},
    };
    for (const Case& one : cases) {
        Show(R"(<Button id="go" size="200 100" key="B"/><Button id="other" anchor="left" size="200 200"/>
                <Image id="cover" size="400 300" active="false"/>)");
        Watch("go");
        Watch("other");
        const Ref<Object> go = Named("go");
        const Ref<Object> cover = Named("cover");
        const Vec3 place = go->Position();
        one.change(go, cover, place);
        RunFrames(1);

        Press(Key::B);
        EXPECT_EQ(Heard(), one.atOnce) << one.name;
        if (one.then == Then::PressAgain)
            Press(Key::B);
        if (one.then == Then::LoseFocus) {
            InputFeed::ReleaseAll();
            RunFrames(1);
        }
        if (one.then == Then::TapOther)
            Tap("other");
        RunSeconds(1);
        // The screen is still again, so the key is not kept for what comes later.
        cover->SetActive(false);
        go->SetPosition(place);
        go->SetActive(true);
        RunSeconds(0.5f);
        EXPECT_EQ(Heard(), one.heard) << one.name << " " << int(one.then);
        EXPECT_FALSE(The<Button>("go")->IsPressed()) << one.name << " " << int(one.then);
        DestroyNow(screen);
    }
}

// Two controls with one key, the second drawn over part of the first: the key goes to the one on top, and to the other
// once that one is gone, but never to a control without the key, however high it lies.
TEST_F(Pointers, AKeyPressesTheTopmostControlThatHasIt)
{
    Show(R"(<Button id="under" size="200 200" key="Return"/><Button id="over" size="200 200" at="100 0" key="Return"/>
            <Button id="top" size="400 400" at="500 0"/>)");
    for (const char* name : {"under", "over", "top"})
        Watch(name);
    Press(Key::Return);
    Named("over")->SetActive(false);
    Press(Key::Return);
    EXPECT_EQ(Heard(), "over under ");
}

TEST_F(Pointers, AReleasedKeyClicksWhileAnyOfItsButtonCanBeReached)
{
    Show(R"(<Button id="go" size="200 100" key="B"/><Image id="middle" size="60 60" active="false"/>
            <Image id="whole" size="400 200" active="false"/>)");
    Watch("go");
    for (const auto& [cover, heard] : {std::pair("middle", "go "), std::pair("whole", "")}) {
        InputFeed::KeyDown(Key::B);
        RunFrames(2);
        // Covers the point that the key pressed on.
        Named(cover)->SetActive(true);
        InputFeed::KeyUp(Key::B);
        RunFrames(2);
        Named(cover)->SetActive(false);
        EXPECT_EQ(Heard(), heard) << cover;
    }
}

TEST_F(Pointers, DraggingAListCancelsTheClickCoastsAndStopsAtTheEnd)
{
    Show(R"(<Object size="400 300"><Object id="list" use="Kit/ScrollView">
              <Button id="top" size="400 200"/><Object size="400 600"/><Button id="last" size="400 200"/>
            </Object></Object>)");
    Watch("top");
    Watch("last");
    const Ref<ScrollView> list = The<ScrollView>("list");
    EXPECT_EQ(UiQuery::ReachablePoint(*Named("last")), std::nullopt);
    Drag(CenterOf("top"), CenterOf("top") + Vec2{0, 200}, 5);
    EXPECT_GT(list->NormalizedPosition().y, 0.5f);
    RunSeconds(3);
    ExpectAt("last", {{760, 390}, {1160, 590}});
    Tap("last");
    EXPECT_EQ(Heard(), "last ");

    InputFeed::Scroll({0, 50});
    RunFrames(1);
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 1);
}

TEST_F(Pointers, ASnapListRestsOnAPanel)
{
    Show(
        R"(<Object id="row" use="Kit/ScrollSnap"><Image id="a" size="600 200"/><Image id="b" size="600 200"/></Object>)");
    const Ref<ScrollSnap> row = The<ScrollSnap>("row");
    Drag({960, 540}, {900, 540}, 60);
    EXPECT_EQ(row->SelectedPanel(), 0);
    Drag({960, 540}, {880, 540}, 4);
    RunSeconds(1);
    EXPECT_EQ(row->CenteredPanel(), 1);
    EXPECT_NEAR(CenterOf("b").x, 960, 0.01f);

    row->AddToBack(Named("a"))->SetName("c");
    row->GoToPanel(9);
    row->Remove(0);
    RunSeconds(1);
    EXPECT_NEAR(CenterOf("c").x, 960, 0.01f);
}

// A row that keeps its ends inside starts flush with its first panel, and its arrows always move it.
TEST_F(Pointers, ASnapListCanKeepItsEndsInside)
{
    Show(R"(<Object id="row" use="Kit/ScrollSnap" keepEndsInside="true">
              <Image id="a" size="300 200"/><Image id="b" size="300 200"/><Image id="c" size="300 200"/>
              <Image id="d" size="300 200"/><Image id="e" size="300 200"/></Object>)");
    const Ref<ScrollSnap> row = The<ScrollSnap>("row");
    // The view is 960 wide about the middle of the screen: from 480 to 1440.
    const auto settle = [this] {
        RunSeconds(1);
        return CenterOf("a").x;
    };
    EXPECT_NEAR(settle(), 480 + 150, 0.01f);
    row->GoToPanel(0);
    EXPECT_NEAR(settle(), 630, 0.01f);

    // a, b and c are wholly in view, so the next is d; in the middle it would leave room after e.
    row->GoToNextPanel();
    EXPECT_EQ(row->SelectedPanel(), 3);
    settle();
    EXPECT_NEAR(CenterOf("e").x, 1440 - 150, 0.01f);
    row->GoToNextPanel();
    EXPECT_EQ(row->SelectedPanel(), 4);
    settle();
    EXPECT_NEAR(CenterOf("e").x, 1290, 0.01f);

    // b is cut at the left; in the middle it would leave room before a, so a comes back to the edge.
    row->GoToPreviousPanel();
    EXPECT_EQ(row->SelectedPanel(), 1);
    EXPECT_NEAR(settle(), 630, 0.01f);

    Drag({960, 540}, {1500, 540}, 20);
    EXPECT_NEAR(settle(), 630, 0.01f);
}

TEST_F(Pointers, TheKitsControlsTakeValues)
{
    Show(R"(<Object id="music" use="Kit/Toggle" at="-600 400"/>
            <Object id="volume" use="Kit/Slider" at="0 400"/>
            <Object id="drive" use="Kit/Dropdown" at="0 200" options="Arrows, Swipe"/>
            <Object id="name" use="Kit/InputField" at="0 -400" limit="3"/>
            <Button id="fire" anchor="left" size="100 100" key="Q"/>)");
    Tap("music");
    EXPECT_TRUE(The<Toggle>("music")->IsOn());
    Drag(CenterOf("volume"), {1900, 0}, 3);
    EXPECT_EQ(The<Slider>("volume")->Value(), 1);

    Tap("drive");
    const auto texts = UiQuery::Texts();
    ASSERT_EQ(texts.back().text, "Swipe");
    Drag(texts.back().screenRect.Center(), {}, 0);
    EXPECT_EQ(The<Dropdown>("drive")->Value(), 1);
    EXPECT_FALSE(Named("list")->IsActiveSelf());

    Watch("fire");
    Tap("name");
    InputFeed::Type("İğq!");
    Press(Key::Q);
    Press(Key::Backspace);
    EXPECT_EQ(The<InputField>("name")->Text(), "İğ");
    Press(Key::Return);
    Press(Key::Q);
    EXPECT_EQ(Heard(), "fire ");
}
