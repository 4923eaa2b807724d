// Every surface of the 3D world. The renderer defines one of LIT, MATTE, UNLIT and SHELL, and any of TEXTURED,
// SHADOWED and FOGGED. Matte surfaces are lit here, once a vertex, which is what makes them cheap.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aFinish;

uniform mat4 uWorld;
uniform mat3 uNormalToWorld;
uniform vec4 uColor;
uniform vec2 uTextureOffset;

out vec4 vColor;
#if defined(LIT) || defined(SHELL)
out vec3 vNormal;
out vec3 vToEye;
#endif
#ifdef LIT
out vec4 vFinish;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWED
out vec2 vShadowUv;
#ifdef MATTE
out vec3 vColorInShadow;
#endif
#endif
#ifdef FOGGED
out float vFog;
#endif

void main() {
    vec4 position = uWorld * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalToWorld * aNormal);
    gl_Position = uViewProjection * position;
    vColor = aColor * uColor;

#if defined(LIT) || defined(SHELL)
    vNormal = normal;
    vToEye = uEye.xyz - position.xyz;
#endif
#ifdef LIT
    vFinish = aFinish;
#endif
#ifdef MATTE
    vec3 albedo = toLinear(vColor.rgb);
    vec3 rims = uRimColor[0].rgb * max(dot(normal, uRimDirection[0].xyz), 0.0) +
                uRimColor[1].rgb * max(dot(normal, uRimDirection[1].xyz), 0.0);
    vec3 fill = (skyLight(normal) + rims * 0.08) * aFinish.w;
    vec3 key = uKeyColor.rgb * max(dot(normal, uKeyDirection.xyz), 0.0) * kDiffuse * aFinish.w;
#ifdef SHADOWED
    vColorInShadow = mix(toScreen(albedo * (fill + key * 0.1) * kFillInShadow), glowing(vColor.rgb), aFinish.z);
#endif
    vColor.rgb = mix(toScreen(albedo * (fill + key)), glowing(vColor.rgb), aFinish.z);
#endif
#ifdef TEXTURED
    vUv = aUv + uTextureOffset;
#endif
#ifdef SHADOWED
    vShadowUv = (uToShadow * position).xy * 0.5 + 0.5;
#endif
#ifdef FOGGED
    vFog = (gl_Position.w - uFogRange.x) * uFogRange.y;
#endif
}
