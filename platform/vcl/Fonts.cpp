// The font names of the window definitions resolve to installed CJK fonts through a fontconfig
// alias configuration loaded before the window system starts. Each name resolves to one family
// that draws Latin and Chinese text alike, so that a mixed caption keeps the metrics it was laid
// out for: "宋体" (a Song face whose Latin letters are half as wide as a Chinese character and
// whose line is one em high) to a Ming face with the same proportions, "微软雅黑" (a Hei face
// with proportional Latin letters and a line of about 1.3 em) to a Hei face close to it.
#include <fontconfig/fontconfig.h>

namespace {

const char kFontAliases[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="same">
    <family>宋体</family>
    <prefer>
      <family>AR PL UMing CN</family>
      <family>Noto Serif CJK SC</family>
      <family>WenQuanYi Zen Hei</family>
      <family>WenQuanYi Micro Hei</family>
    </prefer>
  </alias>
  <alias binding="same">
    <family>SimSun</family>
    <prefer><family>宋体</family></prefer>
  </alias>
  <alias binding="same">
    <family>新宋体</family>
    <prefer><family>宋体</family></prefer>
  </alias>
  <alias binding="same">
    <family>微软雅黑</family>
    <prefer>
      <family>WenQuanYi Zen Hei</family>
      <family>Noto Sans CJK SC</family>
      <family>WenQuanYi Micro Hei</family>
    </prefer>
  </alias>
  <alias binding="same">
    <family>Microsoft YaHei</family>
    <prefer><family>微软雅黑</family></prefer>
  </alias>
</fontconfig>
)";

}  // namespace

void LoadFontAliases() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  FcConfig* config = FcConfigGetCurrent();
  if (config) FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontAliases), FcTrue);
}
