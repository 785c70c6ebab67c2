uniform sampler2D picture, shadowMask;

in vec4 surface;
#if TEXTURED || SHADOWED
in vec4 haze, texels;
#endif
out vec4 pixel;

void main() {
#if TEXTURED || SHADOWED
    vec4 color = surface;
    float cover = 1.0;
#if TEXTURED
    vec4 painted = texture(picture, texels.xy);
    color *= painted;
    cover = painted.a;
#endif
#if SHADOWED
    color.rgb *= 1.0 - texture(shadowMask, texels.zw).r * vec3(0.34, 0.31, 0.2);
#endif
    pixel = vec4(mix(color.rgb, haze.rgb * cover, clamp(haze.a, 0.0, 1.0)), color.a);
#else
    pixel = surface;
#endif
}
