// See surface.vert. Textures and the result are premultiplied by alpha.
uniform sampler2D uTexture;
uniform sampler2D uShadow;
// 0 for additive light, which covers nothing behind it; otherwise 1.
uniform float uCovers;

in vec4 vColor;
#if defined(LIT) || defined(SHELL)
in vec3 vNormal;
in vec3 vToEye;
#endif
#ifdef LIT
in vec4 vFinish;
#endif
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef SHADOWED
in vec2 vShadowUv;
#ifdef MATTE
in vec3 vColorInShadow;
#endif
#endif
#ifdef FOGGED
in float vFog;
#endif

out vec4 oColor;

#ifdef LIT
// What a polished surface mirrors: the sky gradient with a crisp horizon, a band of overhead lamps and an upright one.
vec3 surroundings(vec3 ray, float gloss) {
    float above = clamp(ray.y * mix(1.2, 7.0, gloss) + 0.6, 0.0, 1.0);
    vec3 sky = mix(uHorizon.rgb * 1.6, uSky.rgb * 1.3, clamp(ray.y * 1.6, 0.0, 1.0));
    float lamps = clamp((0.2 - abs(ray.y - 0.62)) * mix(3.0, 12.0, gloss), 0.0, 1.0);
    lamps += clamp(1.0 - abs(ray.x + 0.6) * 3.5, 0.0, 1.0) * clamp(ray.y * 2.0 + 0.9, 0.0, 1.0);
    return mix(uGround.rgb + uHorizon.rgb * 0.45, sky, above) + uKeyColor.rgb * (lamps * 0.22 * gloss);
}

// A rational stand-in for pow(x, power).
float lobe(float x, float power) {
    float y = x / (power - power * x + x);
    return y * y;
}

vec3 shade(vec3 albedo, float keyShare) {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(vToEye);
    float metal = vFinish.x, gloss = vFinish.y, open = vFinish.w;
    float facing = dot(normal, toEye);
    float edge = 1.0 - min(abs(facing), 1.0);
    float fresnel = edge * edge * edge;
    vec3 mirrored = 2.0 * facing * normal - toEye;

    float toKey = dot(normal, uKeyDirection.xyz);
    vec3 key = uKeyColor.rgb * (keyShare * (0.4 + 0.6 * open));
    vec3 fill = (skyLight(normal) * 0.8 + uSky.rgb * (0.14 * (1.0 - edge))) * open;
    // Under a clear coat, paint looks deeper.
    vec3 light = albedo * mix(vec3(1.0), sqrt(albedo) * 0.6 + 0.55, gloss) * (1.0 - 0.7 * metal) * (key * (max(toKey * 0.9 + 0.1, 0.0) * kDiffuse) + fill);

    vec3 reflectance = mix(vec3(0.015 + 0.05 * gloss), albedo, metal);
    float glint = max(dot(mirrored, uKeyDirection.xyz), 0.0);
    float highlight = lobe(glint, 1.5 + 26.0 * gloss * gloss * gloss) * (0.3 + 4.5 * gloss * gloss);
    light += key * mix(reflectance * 2.4, reflectance * 0.6, metal) * (highlight * clamp(toKey * 5.0, 0.0, 1.0));
    light += surroundings(mirrored, gloss) * (reflectance + fresnel * 0.3 * gloss) * open;

    vec3 rims = uRimColor[0].rgb * max(dot(normal, uRimDirection[0].xyz), 0.0) +
                uRimColor[1].rgb * max(dot(normal, uRimDirection[1].xyz), 0.0);
    light += rims * (albedo * 0.6 + 0.12 + 0.25 * gloss) * (edge * (0.25 + edge) * 1.4 * open);

    return toScreen(light);
}
#endif

void main() {
    vec4 color = vColor;
    float shadow = 0.0;
#ifdef SHADOWED
    shadow = textureLod(uShadow, vShadowUv, 0.0).r;
#ifdef MATTE
    color.rgb = mix(color.rgb, vColorInShadow, shadow);
#endif
#endif
    float coverage = 1.0;
#ifdef TEXTURED
    // The bias keeps floors crisp at a glancing angle.
    vec4 texel = texture(uTexture, vUv, -0.7);
    color.rgb *= texel.rgb;
    coverage = texel.a;
#endif
#ifdef LIT
    vec3 paint = color.rgb / max(coverage, 0.004);
    color.rgb = mix(shade(toLinear(paint), 1.0 - shadow), glowing(paint), vFinish.z) * coverage;
#endif
#ifdef SHELL
    float edge = 1.0 - abs(dot(normalize(vNormal), normalize(vToEye)));
    color.a *= 0.1 + 0.9 * edge * edge;
#endif
#ifdef FOGGED
    float fog = clamp(vFog, 0.0, 1.0);
    color.rgb = mix(color.rgb, uFog.rgb * (coverage * uCovers), fog * (2.0 - fog));
#endif
    oColor = vec4(color.rgb, coverage * uCovers) * color.a;
}
