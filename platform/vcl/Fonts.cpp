// The font names of the window definitions ("宋体", "微软雅黑") resolve to installed CJK fonts
// through a fontconfig alias configuration loaded before the window system starts.
#include <fontconfig/fontconfig.h>

namespace {

const char kFontAliases[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="same">
    <family>宋体</family>
    <prefer>
      <family>Noto Serif CJK SC</family>
      <family>AR PL UMing CN</family>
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
      <family>Noto Sans CJK SC</family>
      <family>WenQuanYi Micro Hei</family>
      <family>WenQuanYi Zen Hei</family>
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
