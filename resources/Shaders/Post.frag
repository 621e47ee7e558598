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
// Blurs along an edge, and a little across one that slants.
vec3 Smoothed()
{
    vec2 reach = uTexel * 0.5;
    vec2 crosswise = vec2(reach.x, -reach.y);
    vec3 upperRight = SceneAt(vUv + reach);
    vec3 lowerLeft = SceneAt(vUv - reach);
    vec3 lowerRight = SceneAt(vUv + crosswise);
    vec3 upperLeft = SceneAt(vUv - crosswise);
    float rising = dot(upperRight - lowerLeft, Luma);
    float falling = dot(lowerRight - upperLeft, Luma);
    vec2 along = vec2(falling - rising, falling + rising);
    // The nearer an edge is to level or upright, the longer its steps and the further it is followed.
    vec2 steepness = abs(along);
    along /= max(min(steepness.x, steepness.y) * 3.0, max(steepness.x, steepness.y) * 1.1) + 0.04;
    vec3 alongEdge = 0.5 * (SceneAt(vUv + along * uTexel * 0.8) + SceneAt(vUv - along * uTexel * 0.8));
    vec3 around = 0.25 * (upperRight + lowerLeft + lowerRight + upperLeft);
    return mix(alongEdge, around, min(min(steepness.x, steepness.y) * 3.0, 0.55));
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
    color = mix(color, blurred, uAmounts.x) + blurred * uAmounts.y;
#endif
#ifdef GRADE
    color = mix(vec3(dot(color, Luma)), color, uGrade.x);
    color = ((color - 0.5) * uGrade.y + 0.5) * uTint.rgb * (1.0 - outward * 2.0 * uAmounts.w);
#endif
    oColor = vec4(color, 1.0);
}
