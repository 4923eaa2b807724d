// Opens both surface shaders: one camera's view and light, laid out as ViewBlock in the renderer.
layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uToShadow;
    vec4 uEye;
    vec4 uKeyDirection;
    vec4 uKeyColor;
    vec4 uRimDirection[2];
    vec4 uRimColor[2];
    vec4 uSky;
    vec4 uHorizon;
    vec4 uGround;
    vec4 uFog;      // In screen colour.
    vec4 uFogRange; // Start, and one over the depth.
    vec4 uExposure;
};

const float kDiffuse = 0.42;
const float kFillInShadow = 0.55;

// A gamma of 2 stands in for sRGB: it costs one multiplication in and one root out.
vec3 toLinear(vec3 color) {
    return color * color;
}

// A filmic curve: a slight toe, and highlights that roll off to white.
vec3 toScreen(vec3 light) {
    vec3 x = light * uExposure.x;
    return sqrt(min(x * (x * 1.12 + 0.07) / (x * (x + 0.5) + 0.11), 1.0));
}

// What glows skips the curve, which would wash its colour out.
vec3 glowing(vec3 color) {
    return min(color * 1.2, 1.0);
}

vec3 skyLight(vec3 normal) {
    return mix(uHorizon.rgb * 1.3, normal.y > 0.0 ? uSky.rgb * 0.7 : uGround.rgb + uHorizon.rgb * 0.4, abs(normal.y));
}
