#include "UiFixture.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

class UiDrawing : public UiFixture {
protected:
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
    EXPECT_EQ(At(-500, 100), Colors::Red);
    EXPECT_EQ(At(-640, -160), Colors::Red);
    EXPECT_EQ(At(-760, -40), Colors::Black);
    EXPECT_EQ(At(80, 80), Colors::Green);
    EXPECT_EQ(At(120, 80), Colors::Black);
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
    Instantiate("Fixtures/Plates");
    Draw();
    EXPECT_EQ(At(-200, 0), Colors::Red);
    EXPECT_EQ(At(200, 0), Colors::Black);
    EXPECT_FALSE(UiQuery::HitAt({200, 135}));
}

TEST_F(UiDrawing, AWholeScreenTakesFewCalls)
{
    Instantiate("Kit/Gallery");
    RunFrames(1);
    Draw();
    EXPECT_LE(Renderer::DrawCalls(), 10);
    EXPECT_GT(Renderer::Triangles(), 1000);
}
