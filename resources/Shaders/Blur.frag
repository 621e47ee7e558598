uniform sampler2D uTexture;
uniform vec2 uReach;

in vec2 vUv;
out vec4 oColor;

void main()
{
    vec2 crosswise = vec2(uReach.x, -uReach.y);
    oColor = 0.25 * (texture(uTexture, vUv + uReach) + texture(uTexture, vUv - uReach) +
                     texture(uTexture, vUv + crosswise) + texture(uTexture, vUv - crosswise));
}
