uniform sampler2D uTexture;
// The blurred copy.
uniform sampler2D uSecond;
uniform vec2 uTexel;
// Blur, bloom, rush of speed, vignette.
uniform vec4 uAmounts;
// Saturation, contrast.
uniform vec2 uGrade;
uniform vec4 uTint;

in vec2 vUv;
out vec4 oColor;

const vec3 Luma = vec3(0.3, 0.59, 0.11);

vec3 SceneAt(vec2 uv)
{
    return textureLod(uTexture, uv, 0.0).rgb;
}

#ifdef SMOOTH_EDGES
// Blurs along an edge, never across it. The edge's direction comes from the neighbours that are being shaded anyway.
vec3 Smoothed()
{
    vec3 center = SceneAt(vUv);
    float corner = dot(SceneAt(vUv + uTexel * 0.5), Luma);
    float opposite = dot(SceneAt(vUv - uTexel * 0.5), Luma);
    vec2 slope = vec2(dFdx(corner + opposite), dFdy(corner + opposite));
    float strength = length(slope);
    vec2 along = vec2(-slope.y, slope.x) / (strength + 1e-4) * uTexel * 0.9;
    vec3 blended = 0.5 * (SceneAt(vUv + along) + SceneAt(vUv - along));
    return mix(center, blended, clamp(strength * 12.0 - 0.3, 0.0, 0.8));
}
#endif

void main()
{
#ifdef SMOOTH_EDGES
    vec3 color = Smoothed();
#else
    vec3 color = SceneAt(vUv);
#endif
    vec2 offCenter = vUv - 0.5;
    float outward = dot(offCenter, offCenter);
#ifdef MOTION
    vec2 drift = offCenter * (uAmounts.z * max(outward - 0.07, 0.0) * 0.045);
    for (int i = 1; i < 6; ++i)
        color += SceneAt(vUv - drift * float(i));
    color /= 6.0;
#endif
#ifdef BLURRED
    vec3 blurred = texture(uSecond, vUv).rgb;
    color = mix(color, blurred, uAmounts.x) + max(blurred - 0.55, 0.0) * uAmounts.y;
#endif
#ifdef GRADE
    color = mix(vec3(dot(color, Luma)), color, uGrade.x);
    color = ((color - 0.5) * uGrade.y + 0.5) * uTint.rgb * (1.0 - outward * 2.0 * uAmounts.w);
#endif
    oColor = vec4(color, 1.0);
}
