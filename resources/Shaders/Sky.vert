#include "Frame.glsl"
#include "FullScreen.glsl"

// With the depth to draw at.
uniform vec4 uRight;
uniform vec4 uUp;

out vec3 vRay;

void main()
{
    vec2 corner = ScreenCorner();
    gl_Position = vec4(corner, uRight.w, 1.0);
    vRay = uForward + uRight.xyz * corner.x + uUp.xyz * corner.y;
}
