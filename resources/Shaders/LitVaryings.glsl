// Light is worked out at the vertices. Each value passed on costs software GL dearly, so a variant has only its own.

// The shaded colour (with SPOT, the light alone) and the fog.
VARYING vec4 vShade;
#ifdef SHADOWS
// What the sun adds to vShade, and how far the shadows have faded with distance.
VARYING vec4 vSun;
VARYING vec3 vShadow;
#endif
#ifdef SPOT
VARYING vec3 vSpot;
VARYING vec3 vAlbedo;
#endif
#ifdef GLOSS
// With the gloss.
VARYING vec4 vNormal;
VARYING vec3 vFromEye;
#endif
#if defined(TEXTURED) || defined(GRAIN)
VARYING vec2 vUv;
#endif
#ifdef DISSOLVE
VARYING vec3 vLocal;
#endif
#ifdef SEE_THROUGH
VARYING float vAlpha;
#endif
#ifdef FADED
VARYING float vOpacity;
#endif
