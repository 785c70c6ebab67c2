// All light is worked out here: without a GPU, pixels are what is dear.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 materialColor;
layout(location = 8) in vec4 emissionAndGloss;
layout(location = 9) in vec4 rimAndLit;
layout(location = 10) in vec4 tilingFogAndCover;

layout(std140) uniform View {
    mat4 viewProjection;
    vec4 eyeAndSaturation, toKey, key, sky, ground, fogColor, fogRange, shadowArea;
};

out vec4 surface;
#if TEXTURED || SHADOWED
out vec4 haze;    // the fog's colour and amount, for long floors that begin short of it
out vec4 texels;  // in the picture, and in the shadow mask
#endif

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    gl_Position = viewProjection * vec4(world, 1.0);

    vec3 unscaled = normal / (row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz + 1e-12);
    vec3 n = normalize(vec3(dot(row0.xyz, unscaled), dot(row1.xyz, unscaled), dot(row2.xyz, unscaled)));
    vec3 toEye = normalize(eyeAndSaturation.xyz - world);

    vec4 base = color * materialColor;
    vec3 light = mix(ground.rgb, sky.rgb, n.y * 0.5 + 0.5) + key.rgb * max(dot(n, toKey.xyz), 0.0);
    float away = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    float shine = max(dot(n, normalize(toKey.xyz + toEye)), 0.0);
    shine *= shine;
    shine *= shine;
    shine *= shine;
    float gloss = emissionAndGloss.w;
    vec3 lit = base.rgb * light + rimAndLit.rgb * away * away * away +
               shine * shine * min(gloss, 1.0) * 0.55 + max(gloss - 1.0, 0.0) * 0.22;
    vec3 rgb = min(mix(base.rgb, lit, rimAndLit.w) + emissionAndGloss.rgb, 1.0);

    const vec3 luma = vec3(0.3, 0.59, 0.11);
    rgb = mix(vec3(dot(rgb, luma)), rgb, eyeAndSaturation.w);
    vec3 mist = mix(vec3(dot(fogColor.rgb, luma)), fogColor.rgb, eyeAndSaturation.w);
    float fog = (gl_Position.w - fogRange.x) * fogRange.y * tilingFogAndCover.z;
    float cover = base.a * tilingFogAndCover.w;
#if TEXTURED || SHADOWED
    surface = vec4(rgb * base.a, cover);
    haze = vec4(mist * cover, fog);
    texels = vec4(vec2(uv.x, 1.0 - uv.y) * tilingFogAndCover.xy, (world.xz - shadowArea.xy) * shadowArea.zw);
#else
    surface = vec4(mix(rgb * base.a, mist * cover, clamp(fog, 0.0, 1.0)), cover);
#endif
}
