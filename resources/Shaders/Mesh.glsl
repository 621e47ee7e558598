#include "Frame.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// Paint share, gloss, glow, night glow.
layout(location = 4) in vec4 aSurface;
// Of the instance: the rows of its matrix, and its paint.
layout(location = 5) in vec4 aRowX;
layout(location = 6) in vec4 aRowY;
layout(location = 7) in vec4 aRowZ;
layout(location = 8) in vec4 aPaint;

// A mesh that is drawn twice must land on the same depths.
invariant gl_Position;

vec3 WorldPosition()
{
    vec4 local = vec4(aPosition, 1.0);
    return vec3(dot(aRowX, local), dot(aRowY, local), dot(aRowZ, local));
}

vec3 WorldNormal()
{
    vec3 scaleSquared = aRowX.xyz * aRowX.xyz + aRowY.xyz * aRowY.xyz + aRowZ.xyz * aRowZ.xyz;
    vec3 local = aNormal / max(scaleSquared, 1e-8);
    return normalize(vec3(dot(aRowX.xyz, local), dot(aRowY.xyz, local), dot(aRowZ.xyz, local)));
}
