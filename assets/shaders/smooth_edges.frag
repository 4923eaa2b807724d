// Anti-aliasing after the fact, in three reads a pixel: blurs along, never across, each edge of the finished picture.
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 oColor;

// Slopes gentler than this are shading, not edges, and are hardly blurred.
const float kFaintEdge = 0.06;
// In pixels, to either side.
const float kLongestReach = 1.3;

void main() {
    // Differences are taken within blocks of 2x2 pixels. Each pixel reads at its outer corner, so that together they
    // see the slope of brightness over 4x4.
    vec2 texel = 1.0 / vec2(textureSize(uTexture, 0));
    vec2 outwards = vec2(ivec2(gl_FragCoord.xy) & 1) - 0.5;
    float brightness = dot(textureLod(uTexture, vUv + outwards * texel, 0.0).rgb, vec3(0.3, 0.5, 0.2));
    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));

    // The nearer an edge is to upright or level, the longer its steps.
    along *= 0.42 / (min(abs(along.x), abs(along.y)) + kFaintEdge);
    along = clamp(along, -kLongestReach, kLongestReach) * texel;
    oColor = 0.5 * (textureLod(uTexture, vUv - along, 0.0) + textureLod(uTexture, vUv + along, 0.0));
}
