#include "BookViewer.h"

#include "Dialogs.h"
#include "Messages.h"
#include "SysUtils.h"
#include "Utf8.h"
#include "Windows.h"

void OpenMakerLink(TForm* owner, const String& host, const String& productCode, const String& versionText) {
  OpenSiteLink(owner, host, "/?v=" + productCode + versionText);
}

namespace {

// UTF-16 units of the UTF-8 bytes [begin, end): one per character, two for one beyond the BMP.
int Utf16Units(const String& text, size_t begin, size_t end) {
  int units = 0;
  for (size_t i = begin; i < end; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    if (utf8::IsContinuation(byte)) continue;
    units += utf8::SequenceLength(byte) == 4 ? 2 : 1;
  }
  return units;
}

}  // namespace

int TextPos(const String& sub, const String& text) {
  if (sub.empty()) return 0;
  size_t at = text.find(sub);
  // Only a match that starts a character counts (an entry of stray continuation bytes).
  while (at != String::npos && utf8::IsContinuation(static_cast<unsigned char>(text[at]))) at = text.find(sub, at + 1);
  return at == String::npos ? 0 : Utf16Units(text, 0, at) + 1;
}

int TextLength(const String& text) { return Utf16Units(text, 0, text.size()); }

void JumpToEntry(TListBox* list, TMemo* book) {
  if (list->ItemIndex() == -1) return;
  const String SearchText = list->Items()->Strings(list->ItemIndex());
  const int k = TextPos(SearchText, book->Text());
  if (k == 0) {
    ShowMessagePos("找不到", -1, -1);
    return;
  }
  SendMessageW(book->Handle(), WM_VSCROLL, SB_BOTTOM, 0);
  // TextPos counts from 1 and the memo from 0.
  book->SetSelStart(k - 1);
  // "百会" must select 2 units, not its 6 bytes.
  book->SetSelLength(TextLength(SearchText));
  book->SetFocus();
}
