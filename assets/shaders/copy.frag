uniform sampler2D uTexture;
in vec2 vUv;
out vec4 oColor;

void main() {
    oColor = texture(uTexture, vUv);
}
