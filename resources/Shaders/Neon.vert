#include "Mesh.glsl"

uniform float _Inflate;

out vec3 vNormal;
out vec3 vFromEye;
// How far along the tube, 0 to 1: along the model's x from -0.5 to 0.5, or round a ring about y.
out float vAlong;

void main()
{
    vNormal = WorldNormal();
    vec3 world = WorldPosition();
#ifdef INFLATE
    world += vNormal * _Inflate;
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
    vFromEye = world - uEye;
#ifdef RING
    vAlong = atan(aPosition.z, aPosition.x) / 6.2831853 + 0.5;
#else
    vAlong = aPosition.x + 0.5;
#endif
}
