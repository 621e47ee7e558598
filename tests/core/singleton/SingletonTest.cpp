/*
 * Checks how a Singleton component is found, kept or created, by counting start-ups across scene
 * loads. An instance comes either from a scene or from the first call to Instance, and
 * AwakeSingleton must run once for each one that stays. The counter is static and not reset here,
 * so the expected numbers need it to begin at 0.
 */
#include "core/singleton/Singleton.h"

#include "support/Harness.h"

class CountedService : public Singleton<CountedService> {
    COMPONENT(CountedService, Singleton<CountedService>)

public:
    inline static int startUps = 0;

private:
    // Counts instances that were accepted; a copy that is turned away must not get here.
    void AwakeSingleton() override { ++startUps; }
};
REFLECT(CountedService)

class EarlyCaller : public Component {
    COMPONENT(EarlyCaller, Component)

    void OnWake() override { CountedService::Instance(); }
};
// The lower order wakes this component first, so it asks for the service before the service has
// woken itself.
REFLECT(EarlyCaller, ORDER(-1))

TEST(Singleton, KeptInstanceOutlivesScenesAndCopies)
{
    WriteResource("Scenes/Home.xml",
                  R"(<Scene><Object name="Holder"><CountedService dontDestroyOnLoad="true"/></Object></Scene>)");
    Scenes::LoadNow("Home");
    const Ref<CountedService> first = CountedService::Instance();
    // Loading the same scene again brings a second service, which has to give way to the kept one.
    Scenes::LoadNow("Home");
    RunFrames(1);

    ASSERT_TRUE(first);
    EXPECT_EQ(Scenes::FindAll<CountedService>(), std::vector{first});
    EXPECT_EQ(Scenes::Roots().size(), 2u);
    EXPECT_EQ(CountedService::startUps, 1);
}

TEST(Singleton, AskedBeforeItsWakeUpItIsStillKept)
{
    WriteResource("Scenes/Home.xml", R"(<Scene><EarlyCaller name="First"/><CountedService name="Placed"/></Scene>)");
    Scenes::LoadNow("Home");
    RunFrames(1);

    EXPECT_EQ(CountedService::Instance()->GetObject()->Name(), "Placed");
    // Neither the early request nor the later wake-up may start it a second time.
    EXPECT_EQ(CountedService::startUps, 1);
}

TEST(Singleton, OneMadeOnDemandGoesWithTheScene)
{
    // No scene has supplied a service, so the call creates an object named after the class.
    const Ref<CountedService> made = CountedService::Instance();
    EXPECT_EQ(made->GetObject()->Name(), "CountedService");
    EXPECT_EQ(CountedService::Instance(), made);

    WriteResource("Scenes/Bare.xml", "<Scene/>");
    Scenes::LoadNow("Bare");
    // A Ref turns false once its object is destroyed. This one was not marked to be kept, so it
    // goes with the scene change, and the next request creates a second instance.
    EXPECT_FALSE(made);
    EXPECT_TRUE(CountedService::Instance());
    EXPECT_EQ(CountedService::startUps, 2);
}
