#include "DecipheredText.h"

#include "AnsiCodePage.h"
#include "LookupForm.h"
#include "Unit_DESCrypt.h"

String DecipherText(const String& cipherText, const String& keyText) {
  return AnsiToString(DESDecryptHex(StringToAnsi(cipherText), StringToAnsi(keyText)));
}

String TLookupForm::DecipheredField(int position, const String& keyText) const {
  return DecipherText(FieldText(position), keyText);
}

String TLookupForm::HeadedText(const std::vector<THeading>& headings, const String& keyText) const {
  String text;
  for (const THeading& line : headings)
    text +=
        line.heading + (line.deciphered ? DecipheredField(line.position, keyText) : FieldText(line.position)) + "\r\n";
  return text + RecommendationLine();
}
