/*
 * Checks how labels read rich text, fit it into their box and report whether they can be seen.
 * Each test shows a piece of markup through the UI fixture, changes the label and reads back its
 * plain text or the size of its text. One test feeds in thousands of mangled strings to see that
 * the size limits hold for broken tags too.
 */
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "support/Mangle.h"

using Labels = UiFixture;

TEST_F(Labels, ReadOnlyTheirOwnTags)
{
    Show(R"(<Label id="text"/>)");
    const Ref<Label> label = The<Label>("text");
    // Known tags may close in the wrong order or once too often. Anything unknown or incomplete
    // stays as plain text. In the four raw bytes, the zero and the control character vanish and
    // the invalid byte becomes U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=green>1</color><size=50%><b>ST</size></b>", "1ST"},
        {"<color=\"#FF0000\">a<br><s>b</s></color></color>", "a\nb"},
        {"1 < 2 > 0 <sprite=3> <color=nope> <size=> <> </> <b", "1 < 2 > 0 <sprite=3> <color=nope> <size=> <> </> <b"},
        {std::string("a\0\x01\xFF", 4), "a\uFFFD"},
        {"<size=1e30>∞", "∞"}};
    for (const auto& [text, plain] : cases) {
        label->SetText(text);
        EXPECT_EQ(label->PlainText(), plain);
        EXPECT_EQ(label->Text(), text);
        // Even a size of 1e30 must not make the text wider than the screen.
        EXPECT_LE(label->TextRect().Size().x, 1920.1f);
    }
    // With rich text off the tag is ordinary text, so the capitals change it too.
    label->richText = false;
    label->capitals = true;
    label->SetText("<b>ığé");
    EXPECT_EQ(label->PlainText(), "<B>IĞÉ");
}

TEST_F(Labels, WrapAndShrinkToStayInside)
{
    Show(R"(<Label id="text" size="300 100" fontSize="40"/>)");
    const Ref<Label> label = The<Label>("text");
    for (const bool wrap : {false, true}) {
        // Ordinary words, a long run with no place to break, and blank lines that add height
        // without width.
        for (const std::string& text : {std::string("Pass close to the traffic for a near miss and a bonus"),
                                        std::string(400, 'W'), std::string("a\n\n\n\nb\n")}) {
            label->wrap = wrap;
            label->SetText(text);
            EXPECT_LE(label->TextRect().Size().x, 300.1f) << text;
            EXPECT_LE(label->TextRect().Size().y, 100.1f) << text;
        }
    }
    label->SetText("Two lines of text here");
    // Wrapping is still on from the last round. Two lines of 44 fit into 100, so the text keeps
    // its full size.
    EXPECT_NEAR(label->TextRect().Size().y, 88, 0.01f);
}

TEST_F(Labels, KeepMangledRichTextInside)
{
    Show(R"(<Label id="text" size="300 100" fontSize="40"/>)");
    const Ref<Label> label = The<Label>("text");
    const std::string sample = "<color=#FF0000>Ğü <b>∞</b></color><br><size=150%>a <size=+8><i>b</size> <size=20><s>c";
    RandomStream random = FuzzStream(3);
    for (int round = 0; round < 10'000; ++round) {
        // The remainders by 2 and 3 bring up all four combinations of the two flags every six
        // rounds.
        label->wrap = round % 2 == 0;
        label->capitals = round % 3 == 0;
        label->SetText(Mangle(sample, random));
        const Vec2 size = label->TextRect().Size();
        ASSERT_TRUE(size.x <= 300.1f && size.y <= 100.1f) << label->Text();
    }
}

TEST_F(Labels, CountAsShownOnlyWhenTheyCanBeSeen)
{
    // Each label but the first is hidden for a different reason: its own alpha, its group's alpha,
    // a zero scale, a mask it lies outside of, or a place off the screen.
    Show(R"(<Label id="seen" text="seen"/>
            <Label id="a" text="faded" color="#FFFFFF00"/>
            <Object><CanvasGroup alpha="0"/><Label id="b" text="in a faded group"/></Object>
            <Object scale="0"><Label id="c" text="scaled away"/></Object>
            <Object size="100 100"><Mask/><Label at="400 0" text="masked"/></Object>
            <Label at="4000 0" text="off the screen"/>)");
    const auto texts = UiQuery::Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "seen");
    EXPECT_TRUE(UiQuery::IsShown(*Named("seen")));
    EXPECT_FALSE(UiQuery::IsShown(*Named("b")));
}
