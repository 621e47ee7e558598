uniform sampler2D atlas;

#ifdef MATERIAL
// The corner and the size of the sprite in the atlas; zero for plain shapes.
uniform vec4 uRegion;
uniform vec4 _Color;
uniform vec4 _Tiling;
uniform float _BaseContrast;
uniform float _Grayscale;
uniform float _ColorContrast;
uniform float _PostBrightness;
#endif

in vec2 atlasPoint;
in vec4 tint;

out vec4 result;

const vec3 Luma = vec3(0.3, 0.55, 0.15);

vec2 Tiled(vec2 point)
{
#ifdef MATERIAL
    if (uRegion.z != 0.0 && _Tiling != vec4(1.0, 1.0, 0.0, 0.0)) {
        vec2 share = fract((point - uRegion.xy) / uRegion.zw * _Tiling.xy + _Tiling.zw);
        // Half a texel in, or the seam would show the sprite's neighbours.
        vec2 margin = 0.5 / abs(uRegion.zw * vec2(textureSize(atlas, 0)));
        return uRegion.xy + clamp(share, margin, 1.0 - margin) * uRegion.zw;
    }
#endif
    return point;
}

void main()
{
    result = tint;
#ifdef TEXTURED
    result *= texture(atlas, Tiled(atlasPoint));
#endif
#ifdef MATERIAL
    vec3 middle = vec3(0.5 * result.a);
    result.rgb = mix(middle, result.rgb, _BaseContrast);
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, Luma)), _Grayscale);
    result.rgb = mix(middle, result.rgb, _ColorContrast) * _PostBrightness * _Color.rgb;
    result *= _Color.a;
#endif
#ifdef GREY
    result.rgb = dot(result.rgb, Luma) * vec3(0.62, 0.68, 0.82);
#endif
}
