#include "Frame.glsl"

uniform sampler2D uTexture;
uniform sampler2D uNoise;

uniform vec3 _MiddleColor;
uniform vec3 _SunDirection;
uniform vec3 _SunColor;
uniform float _SunSize;
uniform vec3 _HaloColor;
uniform vec4 _CloudColor;
uniform vec3 _CloudShade;
uniform float _CloudCover;

in vec3 vRay;
out vec4 oColor;

#ifdef STARS
float Starlight(vec3 ray)
{
    vec2 place = ray.xz / (1.0 + ray.y) * 70.0;
    vec3 chance = fract(floor(place).xyx * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yzz) * chance.zyx);
    vec2 offStar = fract(place) - 0.15 - chance.xy * 0.7;
    return Saturate(1.0 - dot(offStar, offStar) * 90.0) * Saturate(chance.z * 2.0 - 0.9);
}
#endif

#ifdef TEXTURED
vec3 WithSkyline(vec3 sky, vec3 ray)
{
    // The tangent of half the bearing, bent until it is nearly the bearing itself.
    float bearing = ray.x / (length(ray.xz) + abs(ray.z) + 1e-5);
    bearing *= 0.636 - 0.137 * abs(bearing);
    vec4 texel = textureLod(uTexture, vec2(0.5 + bearing, clamp(1.0 - ray.y * 2.55, 0.004, 0.996)), 0.0);
    vec3 lit = texel.rgb * (uAmbientAbove * 1.15 + uSunColor * (0.5 - 0.5 * uNight));
    vec3 lamps = vec3(1.0, 0.8, 0.45) * (Saturate(texel.r - texel.b) * uNight * uNight * 1.6);
    float clear = Saturate(ray.y * 16.0) * 0.5 + Saturate(ray.y * 4.0) * 0.15;
    vec3 haze = mix(uFogColor, _MiddleColor, Saturate(ray.y * 9.0));
    return sky * (1.0 - texel.a) + mix(haze * texel.a, lit, clear) + lamps * Saturate(ray.y * 30.0);
}
#endif

void main()
{
    vec3 ray = normalize(vRay);
    float height = max(ray.y, 0.0);
    // Far scenery fades to the fog's colour, so the sky keeps to that colour for a little way up.
    float aboveHaze = smoothstep(0.0, 0.17, height);
    vec3 color = mix(mix(uFogColor, _MiddleColor, aboveHaze), uSkyColor, smoothstep(0.1, 0.5, height));

    vec3 offSun = ray - normalize(_SunDirection);
    float sunDistance = dot(offSun, offSun) / (_SunSize * _SunSize);
    float clearOfGround = Saturate(height * 22.0);
    color += _HaloColor * (clearOfGround / (1.0 + sunDistance * 0.16));
    color = mix(color, _SunColor, Saturate(4.5 - sunDistance * 4.0) * clearOfGround);
#ifdef STARS
    color += Starlight(ray) * aboveHaze;
#endif

    vec4 noise = textureLod(uNoise, ray.xz / (height + 0.25) * 0.42 + vec2(uTime * 0.002, 0.3), 0.0);
    float cloud = smoothstep(0.0, 0.12, noise.g - 0.7 + _CloudCover * 0.42);
    color = mix(color, mix(_CloudShade, _CloudColor.rgb, noise.b), cloud * _CloudColor.a * aboveHaze);
#ifdef TEXTURED
    color = WithSkyline(color, ray);
#endif
    oColor = vec4(color, 1.0);
}
