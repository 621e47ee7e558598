#include "Frame.glsl"

// The colour every neon lights up in, set for the whole picture.
uniform vec4 _EmissionColorNeon;
// How far the light has run along the tube: 0 is dark, 1.1 lit to its end with its soft head past it.
uniform float _Slider;
// 1 when the light runs from the far end back.
uniform float _IsInverted;
// 2 is fully lit, 0 dark.
uniform float _EmissionIntensity;
// The halo's strength and how fast it falls off towards the silhouette.
uniform vec2 _Halo;

in vec3 vNormal;
in vec3 vFromEye;
in float vAlong;
out vec4 oColor;

void main()
{
    float head = 0.1;
    float lit = _IsInverted > 0.5 ? smoothstep(_Slider - head, _Slider, vAlong)
                                  : 1.0 - smoothstep(_Slider - head, _Slider, vAlong);
    float glow = lit * Saturate(_EmissionIntensity * 0.5);
    vec3 neon = _EmissionColorNeon.rgb;
#ifdef HALO
    float facing = abs(dot(normalize(vNormal), normalize(vFromEye)));
    float halo = pow(facing, _Halo.y) * _Halo.x * glow;
    oColor = vec4(neon * halo, 0.0);
#else
    vec3 off = neon * 0.1 + vec3(0.035, 0.04, 0.06);
    vec3 on = mix(neon * 1.15, vec3(1.0), 0.45 * glow);
    oColor = vec4(mix(off, on, glow), 1.0);
#endif
}
