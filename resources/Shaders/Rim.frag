#include "Frame.glsl"

uniform vec4 _Color;
uniform vec4 _RimColor;
uniform float _RimPower;
// How strong, how many to a unit of the model, and how many pass in a second.
uniform vec3 _Bands;

in vec3 vNormal;
in vec3 vFromEye;
in vec2 vAlongAndFog;
out vec4 oColor;

void main()
{
    float rim = pow(Saturate(1.0 - abs(dot(normalize(vNormal), normalize(vFromEye)))), _RimPower);
    float band = abs(fract(vAlongAndFog.x * _Bands.y + uTime * _Bands.z) * 2.0 - 1.0);
    vec4 color = mix(_Color, _RimColor, Saturate(rim + band * band * band * _Bands.x));
    oColor = vec4(color.rgb * color.a, color.a) * (1.0 - FogShare(vAlongAndFog.y));
}
