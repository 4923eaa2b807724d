// Blurs the casters' outline into a soft shadow.
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 oColor;

void main() {
    vec2 a = vec2(1.5, 0.5) / vec2(textureSize(uTexture, 0));
    vec2 b = vec2(-a.y, a.x);
    oColor = 0.25 * (texture(uTexture, vUv + a) + texture(uTexture, vUv - a) + texture(uTexture, vUv + b) +
                     texture(uTexture, vUv - b));
}
