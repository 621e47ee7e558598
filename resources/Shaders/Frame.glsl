// What is the same for a whole picture. Lighting.cpp fills it.
layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uToShadowMap;
    mat4 uToSpot;
    vec3 uEye;
    float uTime;
    vec3 uForward;
    float uFill;
    vec3 uToSun;
    float uNight;
    vec3 uSunColor;
    vec3 uAmbientAbove;
    vec3 uAmbientBelow;
    vec3 uSkyColor;
    vec3 uFogColor;
    // Scale and offset from depth to fog; 1 / the shadow distance; a shadow texel in metres.
    vec4 uFogAndShadow;
    vec3 uSpotColor;
};

float DepthAt(vec3 world)
{
    return dot(world - uEye, uForward);
}

// Unclamped, so that it interpolates rightly over a large triangle.
float FogAt(vec3 world)
{
    return DepthAt(world) * uFogAndShadow.x + uFogAndShadow.y;
}

float Saturate(float value)
{
    return clamp(value, 0.0, 1.0);
}

// For what adds light and so must fade to nothing. It thickens quickly at first, as haze does.
float FogShare(float fog)
{
    float clear = 1.0 - Saturate(fog);
    return 1.0 - clear * (0.5 + 0.5 * clear);
}

// How much is left of a thing near the end of the fog. The sky is drawn under it afterwards.
float Presence(float fog)
{
    return Saturate((1.0 - fog) / 0.3);
}

// A premultiplied colour as it is seen through the fog.
vec4 Fogged(vec4 color, float fog)
{
    return vec4(mix(color.rgb, uFogColor * color.a, Saturate(fog) * 0.8), color.a) * Presence(fog);
}
