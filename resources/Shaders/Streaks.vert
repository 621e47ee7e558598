#include "Frame.glsl"

uniform float uRush;
uniform vec4 _Color;

out vec4 vColor;

float Chance(float seed)
{
    return fract(sin(seed * 12.9898) * 43758.5453);
}

// Each triangle is a needle that points at the middle of the screen and flies out of it, somewhere new each time.
void main()
{
    float streak = float(gl_VertexID / 3);
    int corner = gl_VertexID % 3;
    float flights = uTime * (2.6 + Chance(streak) * 1.8) + Chance(streak + 0.5);
    float progress = fract(flights);
    float angle = Chance(streak * 1.7 + mod(floor(flights), 97.0) * 0.37) * 6.2832;
    angle += corner == 0 ? 0.0 : corner == 1 ? 0.005 : -0.005;
    float radius = 0.62 + progress * 0.6 + (corner == 0 ? 0.0 : 0.42);
    gl_Position = vec4(vec2(cos(angle), sin(angle)) * radius + vec2(0.0, 0.12), 0.0, 1.0);
    float alpha = _Color.a * uRush * Saturate(progress * 4.0) * (corner == 0 ? 0.0 : 1.0);
    vColor = vec4(_Color.rgb * alpha, alpha);
}
