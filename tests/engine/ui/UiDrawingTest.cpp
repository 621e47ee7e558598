/*
 * Draws small scenes offscreen and compares single pixels with the colours that the markup should
 * give there. Most tests build a scene with Show, call Draw to render it and copy the pixels into
 * `frame`, then read them through At in canvas units. A change to the scene is not seen in `frame`
 * until the next Draw. Expected colours follow from geometry, so moving or resizing an element
 * means working out the probed points again.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraClearing.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

class UiDrawing : public UiFixture {
protected:
    // The base constructor has already set 1920 by 1080. This replaces it with a quarter of that
    // in each direction, which is why At divides by 4.
    UiDrawing() { Display::OpenOffscreen(480, 270); }

    void Draw()
    {
        Renderer::DrawNow();
        frame = Display::ReadPixels();
    }
    /// In canvas units from the middle of the screen.
    Color At(int x, int y) const { return frame.ColorAt(240 + x / 4, 135 - y / 4); }

    Bitmap frame;
};

TEST_F(UiDrawing, FillsMasksAndGroupsShapeWhatIsDrawn)
{
    Show(R"(<Image anchor="stretch" color="#000"/>
            <Image at="-600 0" size="400 400" color="#F00" fill="Radial" fillOrigin="Top" fillAmount="0.625"/>
            <Object size="200 200"><Mask/><Image size="400 400" color="#0F0"/></Object>
            <Image at="600 0" size="400 400" fill="Vertical" fillOrigin="Bottom" fillAmount="0.25">
              <CanvasGroup alpha="0.5"/>
            </Image>)");
    Draw();
    // A fill of 0.625 is 225 degrees, clockwise from the top. Measured from the image's middle at
    // -600 0, the three points lie at 45, 194 and 256 degrees, so only the last is left out.
    EXPECT_EQ(At(-500, 100), Colors::Red);
    EXPECT_EQ(At(-640, -160), Colors::Red);
    EXPECT_EQ(At(-760, -40), Colors::Black);
    // The mask reaches 100 units from the middle, so it cuts the 400 wide image between x 80 and x
    // 120.
    EXPECT_EQ(At(80, 80), Colors::Green);
    EXPECT_EQ(At(120, 80), Colors::Black);
    // The bottom quarter covers y -200 to -100. There the group's alpha of 0.5 blends the image
    // with black; y -60 is above the filled part.
    EXPECT_NEAR(At(600, -160).r, 0.5f, 0.01f);
    EXPECT_EQ(At(600, -60), Colors::Black);
}

TEST_F(UiDrawing, ABillboardReadsFromAnySideAndHidesBehindTheCamera)
{
    WriteResource("Fixtures/Plates.xml", R"(<Object>
        <Camera id="eye" clear="Color" backgroundColor="#000"/>
        <Object use="Kit/WorldCanvas" position="0 0 4" rotation="0 180 0"><Image anchor="0 0 0.5 1" color="#F00"/></Object>
        <Object use="Kit/WorldCanvas" position="0 0 -4"><Image color="#0F0"/></Object>
    </Object>)");
    // The scene does not come from Show, so `screen` is not set and Named cannot be used here.
    const Ref<Object> eye = Instantiate("Fixtures/Plates")->GetComponentInChildren<Camera>()->GetObject();
    Draw();
    // The sign is turned by 180 degrees, yet its left half still appears on the left, neither
    // mirrored nor hidden. The green one at z -4 would otherwise cover both points.
    EXPECT_EQ(At(-200, 0), Colors::Red);
    EXPECT_EQ(At(200, 0), Colors::Black);
    // This is in pixels: x 200 is 160 units left of the middle, on the red half. The sign is drawn
    // there but is not hit.
    EXPECT_FALSE(UiQuery::HitAt({200, 135}));

    eye->AddComponent<CameraClearing>()->subject = Object::Create("Car");
    Draw();
    EXPECT_EQ(At(-200, 0), Colors::Black) << "a sign this near hides the road";
}

TEST_F(UiDrawing, AMaterialScrollsAndGreysOnlyItsOwnImage)
{
    WriteResource("Fixtures/Halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
        <rect width="20" height="40" fill="#F00"/><rect x="20" width="20" height="40" fill="#00F"/></svg>)");
    Show(R"(<Image name="Changed" sprite="Fixtures/Halves" material="Materials/Image" at="-400 0" size="400 400"/>
            <Image sprite="Fixtures/Halves" material="Materials/Image" at="400 0" size="400 400"/>
            <Image sprite="Fixtures/Halves" at="400 400" size="400 200"/>)");
    Material& own = *The<Image>("Changed")->OwnMaterial();
    // The third number shifts the picture by 2.5 widths and the picture repeats. A quarter of the
    // way across, 0.25 + 2.5 wraps to 0.75, the blue half; at three quarters, 3.25 wraps to 0.25,
    // the red half.
    own.SetVector("_Tiling", {1, 1, 2.5f, 0});
    Draw();
    EXPECT_EQ(At(-500, 0), Colors::Blue);
    EXPECT_EQ(At(-300, 0), Colors::Red);

    own.SetFloat("_Grayscale", 1);
    own.SetFloat("_PostBrightness", 0.5f);
    Draw();
    // Red turns into a grey of about 0.3, and the brightness of 0.5 halves it to 0.15.
    EXPECT_NEAR(At(-300, 0).g, 0.15f, 0.01f);
    // This image names the same material as the changed one, so it would turn grey too if
    // OwnMaterial handed out the shared one.
    EXPECT_EQ(At(300, 0), Colors::Red);
    EXPECT_EQ(At(300, 400), Colors::Red);
}

TEST_F(UiDrawing, APictureLargerThanTheScreenShowsTheRightPartWhereverItGoes)
{
    // Four columns over two rows; shown at twice the screen's size, a quarter of it is seen at a time.
    WriteResource("Fixtures/Grid.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40">
        <rect width="20" height="20" fill="#F00"/><rect x="20" width="20" height="20" fill="#0F0"/>
        <rect x="40" width="20" height="20" fill="#00F"/><rect x="60" width="20" height="20" fill="#FFF"/>
        <rect y="20" width="20" height="20" fill="#FF0"/><rect x="20" y="20" width="20" height="20" fill="#0FF"/>
        <rect x="40" y="20" width="20" height="20" fill="#F0F"/><rect x="60" y="20" width="20" height="20" fill="#000"/>
        </svg>)");
    WriteResource("Fixtures/Flat.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
        <rect width="8" height="8" fill="#0F0"/></svg>)");
    Show(R"(<Image name="Big" sprite="Fixtures/Grid" size="3840 2160" at="960 540"/>
            <Image sprite="Fixtures/Flat" smooth="true" size="400 400" at="-760 340"/>)");
    const auto expectColumns = [this](Color left, Color right, const char* when) {
        Draw();
        EXPECT_EQ(At(-900, -500), left) << when;
        EXPECT_EQ(At(-100, 500), left) << when;
        EXPECT_EQ(At(100, -500), right) << when;
        EXPECT_EQ(At(900, 500), right) << when;
    };
    // A column is 960 units wide and a row 1080 high. Centred on 960 540, the picture starts at
    // the screen's bottom left corner, so yellow and cyan from the lower row meet at x 0.
    expectColumns(Color{1, 1, 0, 1}, Color{0, 1, 1, 1}, "the bottom left quarter");
    // The flat picture covers x -960 to -560 and y 140 to 540. Both points lie 20 units inside
    // opposite corners.
    EXPECT_EQ(At(-940, 160), Colors::Green) << "the stretched picture fills its rectangle";
    EXPECT_EQ(At(-580, 520), Colors::Green) << "the stretched picture fills its rectangle";

    RectLayout::Find(*Named("Big"))->SetAnchoredPosition({-960, -540});
    RunFrames(1);
    expectColumns(Colors::Blue, Colors::White, "moved to the top right quarter");

    Display::OpenOffscreen(960, 270);
    RunFrames(1);
    Renderer::DrawNow();
    frame = Display::ReadPixels();
    // The canvas now reaches 1920 units to either side, and shows three columns.
    const auto wideAt = [this](int x, int y) { return frame.ColorAt(480 + x / 4, 135 - y / 4); };
    // The picture now spans x -2880 to 960, so green begins right at the left edge, at -1920.
    EXPECT_EQ(wideAt(-1900, 0), Colors::Green);
    EXPECT_EQ(wideAt(-500, 0), Colors::Blue);
    EXPECT_EQ(wideAt(900, 500), Colors::White);
}

TEST_F(UiDrawing, ACameraViewShowsItsCameraUpright)
{
    Show(R"(<CameraView camera="#eye" size="800 800"/>
            <Object name="Studio">
              <Camera id="eye" textureSize="64 64" clear="Color" backgroundColor="#00F"/>
              <MeshRenderer primitive="Quad" material="Materials/Unlit" paint="#F00" position="1 1 4"/>
            </Object>)");
    // Off the canvas, the camera and the quad no longer stand under its layout and scale.
    Named("Studio")->SetParent(nullptr, false);
    Draw();
    // The quad is up and to the right of the camera's axis. A picture upside down would show red
    // at the second point, a mirrored one at the third.
    EXPECT_EQ(At(180, 180), Colors::Red);
    EXPECT_EQ(At(180, -180), Colors::Blue);
    EXPECT_EQ(At(-180, 180), Colors::Blue);
}

TEST_F(UiDrawing, ACameraCanvasFollowsItsCameraTakesTapsAndHasModelsAmongItsPanels)
{
    WriteResource("Fixtures/Menu.xml", R"(<Object>
        <Object id="eye" name="Eye"><Camera clear="Color" backgroundColor="#000"/></Object>
        <Object>
          <Canvas mode="Camera" camera="#eye" planeDistance="10"/>
          <Object name="Panel" at="400 0" size="800 400"><Image color="#0F0"/><Button/></Object>
          <MeshRenderer primitive="Quad" material="Materials/Unlit" paint="#F00" position="200 0 -10" scale="200"/>
          <MeshRenderer primitive="Quad" material="Materials/Unlit" paint="#00F" position="600 200 10" scale="200"/>
        </Object></Object>)");
    screen = Instantiate("Fixtures/Menu");
    // An arbitrary pose: the canvas must be carried along with the camera for the panel to keep
    // its place on the screen.
    Named("Eye")->SetPose({30, 5, -8}, Math::Euler(20, 70, 0));
    The<Camera>("Eye")->fieldOfView = 35;
    RunFrames(1);
    // In canvas units the panel spans 0 to 800 by -200 to 200; a quarter of that about the pixel
    // 240, 135 gives these corners.
    ExpectAt("Panel", {{240, 85}, {440, 185}});
    Draw();
    // The red quad is 10 units nearer than the panel and covers it. The blue one is 10 units
    // behind, so it shows only above the panel's top edge at y 200.
    EXPECT_EQ(At(200, 0), Colors::Red);
    EXPECT_EQ(At(600, 150), Colors::Green);
    EXPECT_EQ(At(600, 250), Colors::Blue);

    int clicks = 0;
    The<Button>("Panel")->OnClick.Add(screen, [&] { ++clicks; });
    Tap("Panel");
    // Pixel 100 is 560 units left of the middle, outside the panel, so this tap must not count.
    Drag({100, 135}, {}, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDrawing, AWholeScreenTakesFewCalls)
{
    Instantiate("Kit/Gallery");
    RunFrames(1);
    Draw();
    EXPECT_LE(Renderer::DrawCalls(), 10);
    // Guards the limit above: a screen that drew nothing would also take few calls.
    EXPECT_GT(Renderer::Triangles(), 1000);
}
