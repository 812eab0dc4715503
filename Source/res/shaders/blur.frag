#version 440
// One pass of a separable Gaussian blur: nine taps along texelStep (one texel in the pass's
// direction, in texture coordinates) with the weights of a sigma of about two texels.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 texelStep;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    const float w[5] = float[](0.2270270, 0.1945946, 0.1216216, 0.0540541, 0.0162162);
    vec4 sum = texture(source, qt_TexCoord0) * w[0];
    for (int i = 1; i < 5; ++i) {
        sum += texture(source, qt_TexCoord0 + texelStep * float(i)) * w[i];
        sum += texture(source, qt_TexCoord0 - texelStep * float(i)) * w[i];
    }
    fragColor = sum * qt_Opacity;
}
