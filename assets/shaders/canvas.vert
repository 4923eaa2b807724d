// The canvases' triangles, in pixels from the top left.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
// Scale and offset from pixels to clip space.
uniform vec4 uToClip;

out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = vec4(aPosition * uToClip.xy + uToClip.zw, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
