#include "Mesh.glsl"

uniform float _Inflate;

out vec3 vNormal;
out vec3 vFromEye;
out vec2 vAlongAndFog;

void main()
{
    vNormal = WorldNormal();
    vec3 world = WorldPosition();
#ifdef INFLATE
    world += vNormal * _Inflate;
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
    vFromEye = world - uEye;
    vAlongAndFog = vec2(aPosition.z + aPosition.y, FogAt(world));
}
