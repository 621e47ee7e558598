#include "Frame.glsl"

uniform sampler2D uTexture;
uniform vec2 _Softness;

in vec4 vColor;
in vec2 vUv;
in float vFog;
out vec4 oColor;

void main()
{
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef SOFT_EDGE
    vec2 beyondCore = max(abs(vUv * 2.0 - 1.0) - 1.0 + _Softness, 0.0) / _Softness;
    color *= 1.0 - smoothstep(0.0, 1.0, length(beyondCore));
#endif
#ifdef FADE_IN_FOG
    oColor = color * (1.0 - FogShare(vFog));
#else
    oColor = Fogged(color, vFog);
#endif
}
