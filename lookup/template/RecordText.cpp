#include "RecordText.h"

#include "BuildSettings.h"
#include "SysUtils.h"

String ApplyRewrites(String text, const std::vector<TRewrite>& chain) {
  for (const auto& [from, to] : chain) text = StringReplace(text, from, to, {TReplaceFlag::rfReplaceAll});
  return text;
}

String RecommendationLine() { return String("【推荐】Corvath ") + "http://" + build_settings::kMakerHost + "/"; }
