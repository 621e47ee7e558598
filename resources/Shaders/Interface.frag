uniform sampler2D atlas;

in vec2 atlasPoint;
in vec4 tint;
out vec4 result;

void main()
{
    result = tint;
#ifdef TEXTURED
    result *= texture(atlas, atlasPoint);
#endif
#ifdef GREY
    result.rgb = dot(result.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.62, 0.68, 0.82);
#endif
}
