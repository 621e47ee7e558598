#include "Mesh.glsl"
#define VARYING out
#include "LitVaryings.glsl"

uniform vec4 _Color;
uniform vec3 _EmissionColor;
uniform float _EmissionIntensity;
uniform float _DamageIntensity;
uniform vec4 _Tiling;
uniform vec2 _Scroll;

void main()
{
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    gl_Position = uViewProjection * vec4(world, 1.0);

#ifdef PAINT_MASK
    vec3 albedo = aColor.rgb * mix(vec3(1.0), aPaint.rgb * _Color.rgb, aSurface.x);
#else
    vec3 albedo = aColor.rgb * mix(vec3(1.0), aPaint.rgb, aSurface.x) * _Color.rgb;
#endif
    albedo = mix(albedo, albedo * 0.12 + 0.05, _DamageIntensity);
    float glow = max(aSurface.z, aSurface.w * uNight);
    // The fill comes from the camera, so that a car's tail reads even against the sun or at night.
    vec3 ambient = mix(uAmbientBelow, uAmbientAbove, normal.y * 0.5 + 0.5) + uFill * max(-dot(normal, uForward), 0.0);
    vec3 light = mix(ambient, vec3(1.15), glow) + _EmissionColor * _EmissionIntensity;
    vec3 sun = uSunColor * (Saturate(dot(normal, uToSun) * 1.25) * (1.0 - glow));
#ifdef SPOT
    vAlbedo = albedo;
#else
    light *= albedo;
    sun *= albedo;
#endif

    // Lamps carry further through the haze than what they light.
    float fog = FogAt(world);
    fog -= glow * uNight * 0.9 * Saturate(fog) * Saturate(1.0 - fog);
#ifdef SHADOWS
    vShade = vec4(light, fog);
    vSun = vec4(sun, DepthAt(world) * uFogAndShadow.z * 4.0 - 3.0);
    vShadow = (uToShadowMap * vec4(world + (normal * 1.6 + uToSun) * uFogAndShadow.w, 1.0)).xyz;
#else
    vShade = vec4(light + sun, fog);
#endif

#ifdef SPOT
    vSpot = (uToSpot * vec4(world, 1.0)).xyz;
#endif
#ifdef GLOSS
    vNormal = vec4(normal, aSurface.y * (1.0 - 0.7 * max(glow, _DamageIntensity)));
    vFromEye = world - uEye;
#endif
#if defined(GRAIN)
    vUv = world.xz * _Tiling.xy + _Scroll * uTime;
#elif defined(TEXTURED)
    vUv = aUv * _Tiling.xy + _Tiling.zw + _Scroll * uTime;
#endif
#ifdef DISSOLVE
    vLocal = aPosition;
#endif
#ifdef FADED
    vOpacity = aPaint.a;
#endif
#ifdef SEE_THROUGH
    vAlpha = aColor.a * _Color.a;
#endif
}
