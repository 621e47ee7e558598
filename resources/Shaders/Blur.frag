uniform sampler2D uTexture;
uniform vec2 uReach;
uniform float uThreshold;

in vec2 vUv;
out vec4 oColor;

void main()
{
    vec2 crosswise = vec2(uReach.x, -uReach.y);
    oColor = 0.25 * (texture(uTexture, vUv + uReach) + texture(uTexture, vUv - uReach) +
                     texture(uTexture, vUv + crosswise) + texture(uTexture, vUv - crosswise));
    oColor.rgb = max(oColor.rgb - uThreshold, 0.0);
}
