#version 440
// The glow around a rounded rectangle: the item is the rectangle grown by glowRadius on every
// side; the colour fades linearly with the distance from the rectangle's rounded outline and is
// clear inside it, where the content lies.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
    vec2 itemSize;
    float glowRadius;
    float cornerRadius;
};

void main() {
    vec2 p = qt_TexCoord0 * itemSize - itemSize * 0.5;
    vec2 half_ = itemSize * 0.5 - vec2(glowRadius + cornerRadius);
    vec2 q = abs(p) - half_;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - cornerRadius;
    float fade = 1.0 - clamp(d / max(glowRadius, 0.001), 0.0, 1.0);
    float outside = clamp(d + 0.5, 0.0, 1.0);
    fragColor = color * (fade * outside * qt_Opacity);
}
