uniform sampler2D uTexture;
// 0 for additive light, which covers nothing behind it; otherwise 1.
uniform float uCovers;

in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
    oColor = vec4(vColor.rgb, uCovers) * vColor.a;
#ifdef TEXTURED
    // The bias keeps a slightly shrunken picture sharp.
    oColor *= texture(uTexture, vUv, -0.5);
#endif
}
