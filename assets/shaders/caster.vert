// A shadow caster as the key light sees it.
layout(location = 0) in vec3 aPosition;
uniform mat4 uWorld;

void main() {
    gl_Position = vec4((uWorld * vec4(aPosition, 1.0)).xy, 0.0, 1.0);
}
