#include "FullScreen.glsl"

out vec2 vUv;

void main()
{
    gl_Position = vec4(ScreenCorner(), 0.0, 1.0);
    vUv = ScreenCorner() * 0.5 + 0.5;
}
