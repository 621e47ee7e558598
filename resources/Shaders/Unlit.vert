#include "Mesh.glsl"

uniform vec4 _Color;
uniform vec4 _Tiling;
uniform vec2 _Scroll;

out vec4 vColor;
out vec2 vUv;
out float vFog;

void main()
{
    vec3 world = WorldPosition();
    gl_Position = uViewProjection * vec4(world, 1.0);
    vColor = aColor * mix(vec4(1.0), aPaint, aSurface.x) * _Color;
#ifdef NIGHT_ONLY
    vColor.a *= uNight;
#endif
    vColor.rgb *= vColor.a;
    vUv = aUv * _Tiling.xy + _Tiling.zw + _Scroll * uTime;
    vFog = FogAt(world);
}
