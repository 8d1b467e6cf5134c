/*
 * Turns an article into a page file: a file name from the title, the HTML as code page bytes, and
 * the write into the page folder. Names are handled in whole UTF-8 characters, and an invalid byte
 * counts as a character of length 1, so the loops over a text always advance.
 */
#include "ArticlePage.h"

#include "AnsiCodePage.h"
#include "Classes.h"
#include "SysUtils.h"
#include "Utf8.h"

namespace {

// Length in bytes of the UTF-8 character that starts at `text[i]`; 1 for a byte that starts no
// valid sequence.
size_t CharLength(const String& text, size_t i) {
  char32_t code = 0;
  const size_t length = utf8::Decode(text, i, code);
  return length == 0 ? 1 : length;
}

bool UnsafeInFileName(unsigned char c) {
  static const String kUnsafe = "\\/:*?\"<>|";
  return c < 32 || kUnsafe.find(static_cast<char>(c)) != String::npos;
}

}  // namespace

String PageName(const String& title) {
  String name;
  for (size_t i = 0; i < title.size();) {
    const size_t length = CharLength(title, i);
    // Every byte of a longer UTF-8 character is 0x80 or above, so only one-byte characters need
    // the test.
    if (length == 1 && UnsafeInFileName(static_cast<unsigned char>(title[i]))) {
      name += '_';
    } else {
      name.append(title, i, length);
    }
    i += length;
  }
  // With the separators already replaced, "..\x" arrives here as ".._x" and leaves as "__x".
  name = StringReplace(name, "..", "_", {TReplaceFlag::rfReplaceAll});

  const size_t budget = kMaxPageFileName - String(".htm").size();
  if (name.size() > budget) {
    size_t end = 0;
    while (end < name.size()) {
      const size_t length = CharLength(name, end);
      // The budget is 255 - 4 = 251 bytes. Of 120 three-byte characters 83 fit, 249 bytes, because
      // the next would end at 252.
      if (end + length > budget) break;
      end += length;
    }
    name.resize(end);
  }
  return name;
}

std::string PageFileBytes(const String& title, const String& articleText) {
  const char* const lines[] = {
      "<style>",  ".table1{border:#000000 dashed;border-width:1 1 1 1}",
      "</style>", "<table width=\"100%\" border=\"0\" class=\"table1\">",
      "<tr>",
      nullptr,  // the title
      "</tr>",    "<tr>",
      nullptr,  // the text
      "</tr>",    "</table>",
  };
  String page;
  for (size_t i = 0; i < std::size(lines); ++i) {
    if (i == 5) {
      page += "<td>&nbsp;<strong>" + title + "</strong></td>";
    } else if (i == 8) {
      page += "<td>&nbsp;" + articleText + "</td>";
    } else {
      page += lines[i];
    }
    page += "\r\n";
  }
  return StringToAnsi(page);
}

void WritePageFile(const String& path, const std::string& bytes) {
  // A slash at the end of a path makes the system follow a link there, so the trailing slashes go
  // before the folder is tested.
  String folder = ExtractFilePath(path);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (!DirectoryExists(folder, false))
    throw EFCreateError("Cannot create file \"" + ToNativePath(path) + "\". The page folder is no folder of its own.");
  TFileStream file(path, fmCreate);
  file.WriteBuffer(bytes.data(), bytes.size());
}
