uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main()
{
#ifdef SOFT
    // The soft look as the effects' texture has it, with the place in its circle for the coordinates.
    float cover = 1.0 - smoothstep(0.0, 0.96, length(vUv));
    oColor = cover * vColor;
#else
    oColor = texture(uTexture, vUv) * vColor;
#endif
}
