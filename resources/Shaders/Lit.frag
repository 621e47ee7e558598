#include "Frame.glsl"
#define VARYING in
#include "LitVaryings.glsl"

uniform sampler2D uTexture;
uniform sampler2D uNoise;
uniform highp sampler2DShadow uShadowMap;

uniform float _Grain;
uniform float _ReflectionIntensity;
// The surroundings' share in every reflection: lower under a showroom's lamps.
uniform float _EnvironmentReflection;
uniform float _Smoothness;
uniform float _DissolveAmount;
uniform vec3 _EdgeColor;

out vec4 oColor;

#ifdef SHADOWS
float Sunlit()
{
#ifdef SOFT_SHADOWS
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            sum += texture(uShadowMap, vShadow + vec3(vec2(x, y) * texel, 0.0));
    float lit = sum / 9.0;
#else
    float lit = texture(uShadowMap, vShadow);
#endif
    vec3 offCenter = abs(vShadow - 0.5);
    float beyondMap = max(max(offCenter.x, offCenter.y), offCenter.z) * 20.0 - 9.0;
    return max(lit, Saturate(max(vSun.w, beyondMap)));
}
#endif

#ifdef GLOSS
vec3 Polished(vec3 color, float sunlit)
{
    vec3 normal = normalize(vNormal.xyz);
    vec3 ray = normalize(vFromEye);
    vec3 mirrored = reflect(ray, normal);
    float grazing = 1.0 - abs(dot(ray, normal));
    grazing *= grazing;
    grazing *= grazing;

    // The crisp horizon in the reflection is what makes paint look wet.
    float height = Saturate(mirrored.y * 1.8);
    vec3 sky = mix(uFogColor + 0.25, uSkyColor * 0.8 + 0.04, height * (2.0 - height));
    float aboveHorizon = Saturate(mirrored.y * 18.0 + 0.5);
    float mirror = vNormal.w * _ReflectionIntensity * _EnvironmentReflection * (0.17 + 0.5 * grazing);
    color = color * (1.0 - mirror * (1.2 - 0.7 * aboveHorizon)) + sky * (mirror * aboveHorizon) +
            uAmbientAbove * (grazing * vNormal.w * 0.25);

    // A long lamp that is not there, slanting overhead, gives roofs and glass a streak wherever the sun stands.
    float offLamp = abs(dot(mirrored, vec3(0.87, -0.45, 0.0)) - 0.02);
    color += (uAmbientAbove * 0.26 + 0.02) * (Saturate(2.2 - offLamp * 13.0) * height * vNormal.w);

    float offSun = 1.0 - dot(mirrored, uToSun);
    float glint = Saturate(1.0 - offSun * (15.0 + 45.0 * _Smoothness));
    float sheen = Saturate(1.0 - offSun * 2.5);
    return color + uSunColor * ((glint * glint * 1.5 + sheen * sheen * sheen * 0.24) * vNormal.w * sunlit);
}
#endif

void main()
{
    vec3 color = vShade.rgb;
    float sunlit = 1.0;
    float alpha = 1.0;
#ifdef SHADOWS
    sunlit = Sunlit();
    color += vSun.rgb * sunlit;
#endif
#ifdef SPOT
    float along = max(vSpot.z, 1e-4);
    float cone = Saturate(1.0 - dot(vSpot.xy, vSpot.xy) / (along * along));
    color += uSpotColor * (cone * cone * Saturate(1.0 - along) * Saturate(vSpot.z * 30.0) * 2.0);
    color *= vAlbedo;
#endif

#ifdef SEE_THROUGH
    alpha = vAlpha;
    color *= alpha;
#endif
#if defined(GRAIN)
    color *= 1.0 + (texture(uNoise, vUv).r - 0.5) * _Grain;
#elif defined(WINDOWS) && defined(TEXTURED)
    // Red is wall, green a warm lamp and blue a cold one. The bias keeps a wall that is seen edge on from blurring.
    vec3 pane = texture(uTexture, vUv, -0.7).rgb;
    color = mix(color * vec3(0.24, 0.36, 0.42) + (uSkyColor * 0.26 + uFogColor * 0.16) * (1.0 - 0.5 * uNight), color, pane.r) +
            (vec3(1.0, 0.72, 0.28) * pane.g + vec3(0.45, 0.72, 0.8) * pane.b) * Saturate(uNight * 1.6 - 0.35);
#elif defined(TEXTURED)
    vec4 texel = texture(uTexture, vUv);
    color *= texel.rgb;
#ifdef SEE_THROUGH
    alpha *= texel.a;
#endif
#endif
#ifdef GLOSS
    color = Polished(color, sunlit);
#endif

#ifdef DISSOLVE
    float solid = texture(uNoise, (vLocal.xz + vLocal.yy * vec2(0.7, 0.4)) * 0.22).a * 0.9 + 0.1 - _DissolveAmount;
    if (solid < 0.0)
        discard;
    color = mix(color, _EdgeColor, Saturate(1.6 - solid * 20.0));
#endif
    oColor = Fogged(vec4(color, alpha), vShade.a);
#ifdef FADED
    oColor *= vOpacity;
#endif
}
