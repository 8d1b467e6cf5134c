#include "SysUtils.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <vector>

String IntToStr(long long value) { return std::to_string(value); }

String StringReplace(const String& text, const String& from, const String& to, TReplaceFlags flags) {
  if (from.empty()) return text;
  const bool all = flags.count(TReplaceFlag::rfReplaceAll) > 0;
  const bool ignoreCase = flags.count(TReplaceFlag::rfIgnoreCase) > 0;
  auto matchesAt = [&](size_t i) {
    if (!ignoreCase) return text.compare(i, from.size(), from) == 0;
    for (size_t k = 0; k < from.size(); ++k)
      if (std::tolower(static_cast<unsigned char>(text[i + k])) != std::tolower(static_cast<unsigned char>(from[k])))
        return false;
    return true;
  };
  String out;
  out.reserve(text.size());
  size_t i = 0;
  bool replaced = false;
  while (i < text.size()) {
    if ((all || !replaced) && i + from.size() <= text.size() && matchesAt(i)) {
      out += to;
      i += from.size();
      replaced = true;
    } else {
      out += text[i++];
    }
  }
  return out;
}

int Pos(const String& sub, const String& text) {
  size_t p = text.find(sub);
  return p == String::npos ? 0 : static_cast<int>(p) + 1;
}

String Trim(const String& text) {
  // The unsigned casts below matter: bytes of 0x80 and above in UTF-8 text would compare as
  // negative where char is signed, and be trimmed like blanks.
  size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

bool SameText(const String& a, const String& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (std::tolower(x) != std::tolower(y)) return false;
  }
  return true;
}

namespace {

// U+F05C in UTF-8: a backslash within a name on the disk.
constexpr char kNameBackslash[] = "\xEF\x81\x9C";

// `path` with "/" separators, a name's backslash still as U+F05C.
String WithSlashes(const String& path) {
  String p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

}  // namespace

String FromNativePath(const String& native) {
  String path;
  for (const char c : native) {
    if (c == '\\')
      path += kNameBackslash;
    else
      path += c;
  }
  return path;
}

String ToNativePath(const String& path) {
  return StringReplace(WithSlashes(path), kNameBackslash, "\\", {TReplaceFlag::rfReplaceAll});
}

namespace {

bool Exists(const String& p) {
  struct stat st;
  // lstat does not follow links, so a link whose target is gone still counts as an existing name.
  return lstat(p.c_str(), &st) == 0;
}

}  // namespace

String ResolvePath(const String& path) {
  String native = ToNativePath(path);
  if (native.empty() || Exists(native)) return native;
  // Walk the components; where one is missing, look for a single case-insensitive match.
  std::vector<String> parts;
  size_t start = 0;
  while (start <= native.size()) {
    size_t slash = native.find('/', start);
    if (slash == String::npos) slash = native.size();
    parts.push_back(native.substr(start, slash - start));
    start = slash + 1;
  }
  String current = native[0] == '/' ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) {
    const String& part = parts[i];
    if (part.empty()) continue;
    String candidate = current.empty() ? part : (current.back() == '/' ? current + part : current + "/" + part);
    if (!Exists(candidate) && part != "." && part != "..") {
      String folder = current.empty() ? "." : current;
      if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
          if (strcasecmp(e->d_name, part.c_str()) == 0) {
            candidate = current.empty() ? String(e->d_name)
                                        : (current.back() == '/' ? current + e->d_name : current + "/" + e->d_name);
            break;
          }
        }
        closedir(d);
      }
      if (!Exists(candidate)) {
        // Nothing of this name: it and the rest stay as written (a file about to be created).
        for (size_t k = i; k < parts.size(); ++k) {
          if (parts[k].empty()) continue;
          if (!current.empty() && current.back() != '/') current += '/';
          current += parts[k];
        }
        break;
      }
    }
    current = candidate;
  }
  if (!native.empty() && native.back() == '/' && current.back() != '/') current += '/';
  return current;
}

String ExtractFilePath(const String& path) {
  String p = WithSlashes(path);
  size_t slash = p.rfind('/');
  return slash == String::npos ? String() : p.substr(0, slash + 1);
}

String ExtractFileName(const String& path) {
  String p = WithSlashes(path);
  size_t slash = p.rfind('/');
  return slash == String::npos ? p : p.substr(slash + 1);
}

String IncludeTrailingPathDelimiter(const String& path) {
  String p = WithSlashes(path);
  if (p.empty() || p.back() != '/') p += '/';
  return p;
}

bool FileExists(const String& path) {
  struct stat st;
  // stat follows links, so a link is judged by its target.
  return stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const String& path, bool followLink) {
  String p = ResolvePath(path);
  // A trailing separator would make lstat follow a link.
  while (!followLink && p.size() > 1 && p.back() == '/') p.pop_back();
  struct stat st;
  return (followLink ? stat(p.c_str(), &st) : lstat(p.c_str(), &st)) == 0 && S_ISDIR(st.st_mode);
}

bool DeleteFile(const String& path) {
  const String p = ToNativePath(path);
  struct stat st;
  if (lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  // A file its owner may not write is a read-only file, which the platform refuses to delete.
  if (!S_ISLNK(st.st_mode) && (st.st_mode & S_IWUSR) == 0) return false;
  return unlink(p.c_str()) == 0;
}

bool CreateDir(const String& path) { return mkdir(ToNativePath(path).c_str(), 0777) == 0; }
