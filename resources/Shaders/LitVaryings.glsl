// Light is worked out at the vertices. Each value passed on costs software GL dearly, so a variant has only its own.
#if defined(SPOT) || defined(LIVERY)
#define LATE_ALBEDO
#endif

// The shaded colour (with LATE_ALBEDO, the light alone) and the fog.
VARYING vec4 vShade;
#ifdef LATE_ALBEDO
VARYING vec3 vAlbedo;
#endif
#ifdef SHADOWS
// What the sun adds to vShade, and how far the shadows have faded with distance.
VARYING vec4 vSun;
VARYING vec3 vShadow;
#endif
#ifdef SPOT
VARYING vec3 vSpot;
#endif
#ifdef GLOSS
// With the gloss.
VARYING vec4 vNormal;
VARYING vec3 vFromEye;
#endif
#if defined(TEXTURED) || defined(GRAIN)
VARYING vec2 vUv;
#endif
#if defined(LIVERY) || defined(DISSOLVE)
// With the paint share.
VARYING vec4 vLocal;
#endif
#ifdef SEE_THROUGH
VARYING float vAlpha;
#endif
