layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

out vec2 atlasPoint;
out vec4 tint;

void main()
{
    atlasPoint = uv;
    tint = color;
    gl_Position = position;
}
