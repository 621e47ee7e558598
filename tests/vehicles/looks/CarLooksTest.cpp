/*
 * Checks how a car looks by reading back materials, poses, sprites and label texts after each
 * change, not by comparing pictures. The fixture gives its tests one undriven car on a test road
 * and the preset s_1, whose colours are what the paint is compared with. Where no ready template
 * fits, a test writes a small XML resource and instantiates it. Frames are run before checks on
 * work that is not finished within the call itself. The last test is plain arithmetic on level
 * bands and needs no car.
 */
#include "core/profile/PlayerCarData.h"
#include "data/GameData.h"
#include "data/cars/CarPosibilities.h"
#include "data/cars/CarPreset.h"
#include "data/racing/RegimeSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/flow/GameOptions.h"
#include "race/setup/Racer.h"
#include "support/Harness.h"
#include "support/TestRoad.h"
#include "vehicles/driving/CarTransparentMaker.h"
#include "vehicles/looks/CarSelectObjectView.h"
#include "vehicles/looks/MassMaterialChanger.h"
#include "vehicles/looks/MeshEffectsController.h"

namespace {

class CarLooks : public testing::Test {
protected:
    // Reads the material and not the renderer's overrides, so a colour set as an override does not
    // show up here.
    Color BodyColor() const { return car->BaseView->SharedMaterial()->GetColor("_MainColor"); }
    Color PresetColor(size_t index) const { return preset->carColors.at(index).colorPreset->color; }

    TestRoad road;
    // Has to be declared after the road, since members are initialised in order and the car is
    // added to that road.
    Ref<CarController> car = road.AddCar({.driving = false});
    std::shared_ptr<CarPreset> preset = GameData::FindCar("s_1");
};

TEST_F(CarLooks, ASkinReplacesTheBodyAndTakesThePaint)
{
    const CarSkin& skin = *preset->FindSkin("stripes");
    car->SetCarSkin(skin, *preset, {"stripes", 1});
    EXPECT_EQ(BodyColor(), PresetColor(1));
    // An index that picks no colour is expected to fall back to the first one.
    car->SetCarSkin(skin, *preset, {"stripes", 99});
    EXPECT_EQ(BodyColor(), PresetColor(0));
    // A colour given as hex digits wins over the index, which would have given colour 1.
    car->SetCarSkin(skin, *preset, {"stripes", 1}, "FF0000");
    EXPECT_EQ(BodyColor(), Colors::Red);
    // The skin's material belongs to the preset, so the car must paint a copy of it; otherwise the
    // red would show on whatever else uses that skin.
    EXPECT_EQ(skin.skin->GetColor("_MainColor"), Colors::White) << "the shared material was painted";
    {
        // Unreadable digits are logged, and the paint goes back to the index. The braces end the
        // capture before the frames below.
        const LogCapture log;
        car->SetCarSkin(skin, *preset, {"stripes", 1}, "no colour");
        EXPECT_TRUE(log.Contains("Bug"));
        EXPECT_EQ(BodyColor(), PresetColor(1));
    }
    // Four calls have set a skin by now, yet after a frame only the last one's object may be left
    // under the parent.
    RunFrames(1);
    ASSERT_EQ(car->CarSkinParent->ChildCount(), 1);
    EXPECT_TRUE(car->BaseView->GetObject()->Find("stripes")->IsActiveInHierarchy());
}

TEST_F(CarLooks, EachBodyEffectTakesOnlyItsOwnMaterialOff)
{
    car->SetCarSkin(preset->carSkins[0], *preset, {"default", 1});
    MeshEffectsController& effects = *car->GetComponentInChildren<MeshEffectsController>();
    effects.SetRageEffect(true);
    // Switching on twice must add one material: the list is the body's and the effect's, two in
    // all.
    effects.SetRageEffect(true);
    const MeshRenderer::MaterialList raging = car->BaseView->Materials();
    EXPECT_EQ(raging.size(), 2u);
    effects.SetRageEffect(false);

    // Perfect goes on first here, so it lies beneath rage when it is taken off. Removing whatever
    // was added last would take the wrong material, and the list would differ from the one with
    // rage alone.
    effects.SetPerfectEffect(true);
    effects.SetRageEffect(true);
    effects.SetPerfectEffect(false);
    EXPECT_EQ(car->BaseView->Materials(), raging);
    effects.SetRageEffect(false);
    // A second switch-off finds nothing of its own and must leave the body's material in place.
    effects.SetRageEffect(false);
    EXPECT_EQ(BodyColor(), PresetColor(1));
}

TEST_F(CarLooks, TheShadowStaysOnTheRoadAndGoesWithItsCar)
{
    // The car is lifted by 6 and tilted on two axes, while its shadow has to stay at height 0
    // beneath it and lie flat.
    car->GetObject()->SetPose({3, 6, 10}, Math::Euler(30, 0, 40));
    RunFrames(2);
    const Ref<Object> shadow = car->ShadowPlane;
    EXPECT_LT(glm::distance(shadow->Position(), Vec3{3, 0, 10}), 0.1f);
    EXPECT_GT(shadow->Up().y, 0.999f);

    // The car is destroyed while transparent, so its shadow has to go from that state too. The
    // reference turns false once the object is gone.
    car->CarTransparentMaker->SetTransculent(true);
    Destroy(car->GetObject());
    RunFrames(2);
    EXPECT_FALSE(shadow);
}

TEST_F(CarLooks, ACardShowsTheCarInItsPaintAndAtItsLevel)
{
    WriteResource("Fixtures/Card.xml", R"(<Object>
        <CarSelectObjectView carImage="#picture" carNameText="#name" topSpeedText="#speed" accelerationText="#pull"
                             handlingText="#handling"/>
        <Image id="picture"/><Label id="name"/><Label id="speed"/><Label id="pull"/><Label id="handling"/></Object>)");
    const auto card = Instantiate<CarSelectObjectView>("Fixtures/Card");
    PlayerCarData record;
    record.carId = "s_1";
    record.carLevel = 1;
    record.currentSkinId = "stripes";
    // The colour is kept as text: "2" has to select the entry at index 2, whose sprite colour, and
    // not its body colour, tints the picture.
    record.currentColorId = "2";
    card->CarSelectObject(record);
    EXPECT_EQ(card->carNameText->Text(), preset->CarName());
    EXPECT_EQ(card->carImage->ShownSprite(),
              preset->FindSkin("stripes")->skinSprite->Painted(preset->carColors[2].colorPreset->carSpriteColor));

    // The labels must hold plain numbers, as stoi throws on text that does not start with one.
    const int firstSpeed = std::stoi(card->topSpeedText->Text());
    const int firstPull = std::stoi(card->accelerationText->Text());
    record.carLevel = 6;
    card->CarSelectObject(record);
    EXPECT_GT(std::stoi(card->topSpeedText->Text()), firstSpeed);
    EXPECT_GT(std::stoi(card->accelerationText->Text()), firstPull);
}

TEST_F(CarLooks, TrimIsTintedSwappedAndKeptLevel)
{
    // The second renderer has a single colour to choose from, which makes its random pick
    // predictable.
    WriteResource("Fixtures/Trim.xml", R"(<Object>
        <MassMaterialChanger _MeshRenderers="#mask #random">
          <_RefMaterials><Item oldMat="Materials/PaintMask" newMat="Materials/Glass"/></_RefMaterials>
        </MassMaterialChanger>
        <Object id="mask"><MeshRenderer material="Materials/PaintMask"/><SetColorForMaskMaterial/></Object>
        <Object id="random"><MeshRenderer/><SetRandomColorForMaterial Colors="#0F0"/></Object>
        <Object name="Projector"><ProjectorStabilizationTransform/></Object>
        <Object name="Patch"><HideObjectIfShadowsEnabled/></Object></Object>)");
    const auto trim = Instantiate<MassMaterialChanger>("Fixtures/Trim", car->GetObject());
    // The same trim without a car above it, to show what each part does when it finds none.
    const Ref<Object> loose = Instantiate("Fixtures/Trim");
    const MeshRenderer& mask = *trim->_MeshRenderers[0];
    const MeshRenderer& random = *trim->_MeshRenderers[1];
    // Painted before the materials are swapped, so the red must survive the change from PaintMask
    // to Glass. The second renderer does not use PaintMask and keeps its standard material.
    car->SetColor({Colors::Red, 0.25f});
    trim->ChangeMaterials();
    EXPECT_EQ(mask.Overrides().GetColor("_Color"), Colors::Red);
    EXPECT_EQ(mask.SharedMaterial()->AssetName(), "Glass");
    EXPECT_EQ(random.Overrides().GetColor("_Color"), Colors::Green);
    EXPECT_EQ(random.SharedMaterial(), Material::Standard());

    car->GetObject()->SetPose({0, 6, 0}, Math::Euler(30, 0, 40));
    RunFrames(2);
    EXPECT_GT(trim->GetObject()->Find("Projector")->Up().y, 0.999f);
    EXPECT_FALSE(loose->Find("Projector"));

    EXPECT_FALSE(loose->Find("Patch")->IsActiveSelf());
    Quality::shadows = ShadowQuality::Off;
    // Setting the quality alone tells nobody; the patch reappears in answer to this event.
    GameOptions::OnQualityChanged.SafeInvoke();
    EXPECT_TRUE(loose->Find("Patch")->IsActiveSelf());
}

TEST(CarOdds, ALevelTakesTheFirstBandThatReachesIt)
{
    const std::vector<PosibilityGap> bands{{2, 5, 70, 8, 20, 2}, {6, 10, 40, 20, 30, 10}};
    CarPosibilities odds;
    odds.gapsList = {{"Street", bands, bands}};
    RegimeSettings regime;
    // No gap list matches until the regime is named Street, and the result is then empty, so a
    // lookup with at would throw.
    EXPECT_TRUE(odds.GetLootsPosibilitiesDictionary(3, regime).empty());

    regime.regimeName = "Street";
    // Level 1 lies below the first band, 2 to 5: loot gets 0, while opponents already take that
    // band's 20. Level 5 still belongs to it. Level 20 is past the end of the last band, 10, and
    // keeps that band's 30.
    for (const auto& [level, loot, opponent] : {std::tuple{1, 0, 20}, {5, 20, 20}, {8, 30, 30}, {20, 30, 30}}) {
        EXPECT_EQ(odds.GetLootsPosibilitiesDictionary(level, regime).at(CarRarity::Rare), loot) << level;
        EXPECT_EQ(odds.GetOpponentPosibilitiesDictionary(level, regime).at(CarRarity::Rare), opponent) << level;
    }
}

} // namespace
