/*
 * Joins the cipher and string helpers into the text steps used to display a record.
 */
#include "RecordText.h"

#include "AnsiCodePage.h"
#include "BuildSettings.h"
#include "SysUtils.h"
#include "Unit_DESCrypt.h"

String DecipherText(const String& cipherText, const String& keyText) {
  return AnsiToString(DESDecryptHex(StringToAnsi(cipherText), StringToAnsi(keyText)));
}

String ApplyRewrites(String text, const std::vector<TRewrite>& chain) {
  // A later rewrite also sees text inserted by an earlier one, so the order of the chain matters.
  for (const auto& [from, to] : chain)
    text = StringReplace(text, from, to, {TReplaceFlag::rfReplaceAll});
  return text;
}

String RecommendationLine() {
  return String("【推荐】Corvath ") + "http://" + build_settings::kMakerHost + "/";
}
