/*
 * Tests the lookup of components by their own class, by a base class and by an interface that is
 * no component. GetComponent is asked about single objects, and GetComponentsInChildren about the
 * whole tree, whose results are joined into a string of object names so that one comparison checks
 * both the finds and their order.
 */
#include "engine/scene/Scenes.h"
#include "support/Harness.h"

namespace {

class Part : public Component {
    COMPONENT(Part, Component)
};
REFLECT(Part)

class Wheel : public Part {
    COMPONENT(Wheel, Part)
};
REFLECT(Wheel)

/// Not a component, so it is looked for by the language's own cast.
struct Honks {
    // A virtual member makes the type polymorphic, which dynamic_cast in NamesBelow needs to get
    // from Honks across to Component.
    virtual ~Honks() = default;
};

class Horn : public Component, public Honks {
    COMPONENT(Horn, Component)
};
REFLECT(Horn)

template <class T>
std::string NamesBelow(const Object& object, Hidden hidden)
{
    std::string names;
    for (const Ref<T>& found : object.GetComponentsInChildren<T>(hidden))
        names += dynamic_cast<Component&>(*found.Get()).GetObject()->Name() + " ";
    return names;
}

// A car, its body that holds a part, and a hidden spare wheel under the body, and a horn on the axle.
TEST(ComponentLookup, FindsSubclassesAndInterfacesInTheOrderOfTheWalk)
{
    const auto car = Object::Create("Car");
    const auto body = Object::Create("Body", car);
    const auto axle = Object::Create("Axle", car);
    const auto spare = Object::Create("Spare", body);
    body->AddComponent<Part>();
    const Ref<Wheel> wheel = car->AddComponent<Wheel>();
    axle->AddComponent<Wheel>();
    axle->AddComponent<Horn>();
    spare->AddComponent<Wheel>();
    spare->SetActive(false);

    EXPECT_EQ(car->GetComponent<Part>(), wheel);
    EXPECT_FALSE(body->GetComponent<Wheel>());
    EXPECT_TRUE(axle->GetComponent<Honks>());
    EXPECT_FALSE(car->GetComponent<Honks>());

    // The walk goes down each branch before the next, so Spare, a child of Body, comes before Axle
    // although it was created later. A Wheel counts as a Part too.
    const struct {
        std::string parts, wheels, honks;
        Hidden hidden;
    } cases[] = {
        {"Car Body Axle ", "Car Axle ", "Axle ", Hidden::Skip},
        {"Car Body Spare Axle ", "Car Spare Axle ", "Axle ", Hidden::Include},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(NamesBelow<Part>(*car, expected.hidden), expected.parts);
        EXPECT_EQ(NamesBelow<Wheel>(*car, expected.hidden), expected.wheels);
        EXPECT_EQ(NamesBelow<Honks>(*car, expected.hidden), expected.honks);
    }
}

} // namespace
