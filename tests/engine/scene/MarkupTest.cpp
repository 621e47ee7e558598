/*
 * Builds objects from XML templates and checks both the result and the errors. The first test
 * combines styles, parameters, slots and references in one template, copies the result and rings
 * the copy's bell to see that only the copy reacts. The second feeds in one broken line after
 * another and checks the place and the reason that the error gives.
 */
#include "engine/scene/Markup.h"
#include "engine/base/Text.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Template.h"
#include "support/Harness.h"

namespace {

enum class Mood { Calm, Angry };

struct Part {
    float weight = 1;
    Ref<Object> mount;
    RECORD(Part, weight, mount)
};

class Bell : public Component {
    COMPONENT(Bell, Component)
public:
    std::string text;
    int volume = 0;
    Calls onRing;
};
REFLECT(Bell, FIELDS(text, volume, onRing))

class House : public Component {
    COMPONENT(House, Component)
public:
    void Answer(int knocks) { answered += knocks; }

    Ref<Bell> bell;
    Ref<Object> shed;
    Prefab<Bell> spare;
    Mood mood = Mood::Calm;
    Part roof;
    std::vector<Part> walls;
    std::vector<float> heights;
    int answered = 0;
};
// A House without a bell is an error, while shed and spare may stay unbound. Answer is listed as a
// handler so that markup can call it by name.
REFLECT(House, FIELDS(bell, mood, roof, walls, heights), OPTIONAL(shed, spare), HANDLERS(Answer))

TEST(Markup, BuildsFromSharedPiecesAndCopiesKeepTheirOwnReferences)
{
    // The weakest source of values: the text of the Bell element beats "styled", and the volume of
    // 4 given through With beats 9.
    WriteResource("Kit/Styles.xml", R"(<Styles><Style id="loud" volume="9" text="styled"/></Styles>)");
    // The user of the template passes no mat, so the Mat object is left out. Children given by the
    // user land in the slot, which is why the coat's path runs through hall.
    WriteResource("Door.xml", R"(<Object position="1 0 0">
        <Param name="text" default="ding"/><Param name="onRing"/><Param name="mat"/>
        <Bell id="bell" style="loud" text="${text}!" onRing="${onRing}"/>
        <Object name="Mat" if="${mat}"/>
        <Object id="hall" slot="true"/>
    </Object>)");
    // The raw string needs its own delimiter, because the calls inside contain a bracket followed
    // by a quote, which would end a plain one.
    WriteResource("Home.xml", R"x(<Object>
        <House bell="#door/bell" mood="Angry" roof.weight="3" heights="1 2.5">
            <walls><Item mount="#coat"/><Item weight="7"/></walls>
        </House>
        <Object id="door" use="Door" position="0 2 0" text="dong" onRing="House.Answer(2); #coat.Object.SetActive(false)">
            <With part="bell"><Bell volume="4"/></With>
            <Object id="coat"/>
        </Object>
    </Object>)x");

    const auto first = Instantiate<House>("Home");
    const auto second = Instantiate(first);
    // Rings only the copy: its own House counts 2 and its own coat is hidden, while the first
    // House keeps 0 and a visible coat.
    second->bell->onRing.Invoke();

    EXPECT_EQ(first->answered, 0);
    EXPECT_EQ(second->answered, 2);
    EXPECT_TRUE(first->walls[0].mount->IsActiveSelf());
    EXPECT_FALSE(second->walls[0].mount->IsActiveSelf());
    EXPECT_EQ(second->walls[0].mount->Path(), "Home/door/hall/coat");
    EXPECT_EQ(second->bell->text, "dong!");
    EXPECT_EQ(second->bell->volume, 4);
    // The position given where the template is used replaces the template's own (1, 0, 0) and is
    // not added to it.
    EXPECT_EQ(second->bell->Position(), Vec3(0, 2, 0));
    EXPECT_EQ(second->mood, Mood::Angry);
    EXPECT_EQ(second->roof.weight, 3);
    EXPECT_EQ(second->walls[1].weight, 7);
    EXPECT_EQ(second->heights, (std::vector{1.0f, 2.5f}));
    EXPECT_FALSE(second->GetObject()->FindDescendant("Mat"));
    // A loaded prefab is a prototype that has not woken, and loading it twice gives the same one.
    EXPECT_FALSE(Prefab<House>::Load("Home")->HasWoken());
    EXPECT_EQ(Prefab<House>::Load("Home"), Prefab<House>::Load("Home"));
}

TEST(Markup, ABrokenTemplateFailsWithItsFileAndLine)
{
    // Each pair holds a faulty line and a part of the message it must cause. Where spare is at
    // fault, bell is bound properly so that the message can only concern spare.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Gong/>)", "unknown element"},
        {R"(<Bell pitch="2"/>)", "no such attribute"},
        {R"(<Bell volume="loud"/>)", "bad value"},
        {R"(<Bell style="odd"/>)", "no such style"},
        {R"(<House/>)", "House.bell is not bound"},
        {R"(<House bell="#nobody"/>)", "not the #id"},
        {R"(<House bell="#plain"/>)", "no component of the field's type"},
        {R"(<House bell="#bell" spare="Missing"/>)", "no such asset"},
        {R"(<House bell="#bell" spare="Plain"/>)", "no such asset of the field's type"},
        {R"(<Bell onRing="Bell.Shatter"/>)", "no handler"},
        {R"x(<House bell="#bell"/><Bell onRing="House.Answer(often)"/>)x", "cannot take"},
        {R"(<Object id="plain"/>)", "used twice"},
        {R"(<Object use="Missing"/>)", "no such template"},
        {R"(<Object name=unquoted/>)", "attribute"},
    };
    // Set before the loop because the cases with a wrong spare expect Instantiate itself to fail,
    // though nothing uses the prefab.
    Template::checkPrefabsEarly = true;
    // A template that exists but has no Bell, as opposed to "Missing", which does not exist.
    WriteResource("Plain.xml", "<Object/>");
    int number = 0;
    for (const auto& [line, expected] : cases) {
        const std::string name = fmt::format("Broken{}", ++number);
        WriteResource(name + ".xml", "<Object>\n<Object id='plain'/><Bell id='bell'/>\n" + line + "\n</Object>");
        try {
            Instantiate(name);
            ADD_FAILURE() << line << " loaded";
        } catch (const MarkupError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(name + ".xml:3: ")) << error.what();
            EXPECT_TRUE(Text::Contains(error.what(), expected)) << error.what();
        }
    }
}

} // namespace
