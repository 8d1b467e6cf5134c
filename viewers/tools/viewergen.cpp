// viewergen: makes the book viewers' generated content at build time.
//
//   viewergen dfm <template.dfm> <out.dfm> [--text KEY=file]... [--column KEY=file]... [--value KEY=text]...
//       Copies the window definition, replacing each "@KEY@": --value by the text itself, --text by
//       the file's lines and --column by the first tab-separated field of each line, both as the
//       quoted strings of a string list, one a line at the placeholder's indentation.
//   viewergen pages <recipes.tsv> <folder>
//       Writes the recipe pages medic_wine1.html ... into <folder>, one per line of the table
//       (title, 配方, 制法, 用法, 功效, 注意, charset[, markup]). A page with charset "utf-8" declares
//       it and is written in UTF-8; every other page declares none and is written in the ANSI code
//       page. The optional markup (a page's script) goes at the end of the page's body as it is.
//   viewergen banner <out.png> <width> <height> <title> <subtitle>
//       Draws a banner picture (or, with subtitle "-", a square program icon).
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AnsiCodePage.h"

namespace {

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "viewergen: " << message << "\n";
  std::exit(1);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) Fail("cannot write " + path);
}

// The lines of a UTF-8 text file (LF or CR LF; a final line break ends the last line).
std::vector<std::string> ReadLines(const std::string& path) {
  std::string text = ReadFile(path);
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  for (char c : line) {
    if (c == '\t') {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'')
      out += "''";
    else if (static_cast<unsigned char>(c) < 0x20)
      Fail("control character in a definition string");
    else
      out += c;
  }
  return out + "'";
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The first "@KEY@" (upper-case letters, digits, "_") still in `text`, or "".
std::string LeftPlaceholder(const std::string& text) {
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
    size_t end = at + 1;
    while (end < text.size() && (std::isupper(static_cast<unsigned char>(text[end])) ||
                                 std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '_'))
      ++end;
    if (end > at + 1 && end < text.size() && text[end] == '@') return text.substr(at, end - at + 1);
  }
  return "";
}

int MakeDefinition(int argc, char** argv) {
  if (argc < 4) Fail("dfm <template> <out> [--text|--column|--value KEY=...]...");
  std::string text = ReadFile(argv[2]);
  for (int i = 4; i + 1 < argc; i += 2) {
    std::string option = argv[i], binding = argv[i + 1];
    size_t eq = binding.find('=');
    if (eq == std::string::npos) Fail("KEY=... expected: " + binding);
    std::string placeholder = "@" + binding.substr(0, eq) + "@", value = binding.substr(eq + 1);
    size_t at = text.find(placeholder);
    if (at == std::string::npos) Fail("no " + placeholder + " in " + argv[2]);
    if (option == "--value") {
      ReplaceAll(text, placeholder, value);
      continue;
    }
    if (option != "--text" && option != "--column") Fail("unknown option " + option);
    size_t lineStart = text.rfind('\n', at) + 1;
    std::string indent = text.substr(lineStart, at - lineStart);
    std::string list;
    for (const std::string& line : ReadLines(value)) {
      if (!list.empty()) list += "\n" + indent;
      list += Quoted(option == "--column" ? SplitTabs(line)[0] : line);
    }
    if (list.empty()) Fail(value + " is empty");
    text.replace(at, placeholder.size(), list);
  }
  if (std::string left = LeftPlaceholder(text); !left.empty()) Fail(left + " was not given for " + argv[2]);
  WriteFile(argv[3], text);
  return 0;
}

std::string Html(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

int MakePages(int argc, char** argv) {
  if (argc != 4) Fail("pages <recipes.tsv> <folder>");
  std::vector<std::string> rows = ReadLines(argv[2]);
  const std::string folder = argv[3];
  const char* headings[] = {"【配方】", "【制法】", "【用法】", "【功效】", "【注意】"};
  for (size_t n = 1; n <= rows.size(); ++n) {
    std::vector<std::string> f = SplitTabs(rows[n - 1]);
    if (f.size() != 7 && f.size() != 8) Fail("recipe " + std::to_string(n) + ": 7 or 8 fields expected");
    const bool utf8 = f[6] == "utf-8";
    if (!utf8 && !f[6].empty()) Fail("recipe " + std::to_string(n) + ": unknown charset " + f[6]);
    std::string page = "<html>\n<head>\n";
    if (utf8) page += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n";
    page += "<title>" + Html(f[0]) + "</title>\n</head>\n<body>\n<h2>" + Html(f[0]) + "</h2>\n";
    for (int i = 0; i < 5; ++i) page += "<p><b>" + std::string(headings[i]) + "</b>" + Html(f[i + 1]) + "</p>\n";
    page += "<hr>\n<p>";
    if (n > 1) page += "<a href=\"medic_wine" + std::to_string(n - 1) + ".html\">上一方</a> ";
    if (n < rows.size()) page += "<a href=\"medic_wine" + std::to_string(n + 1) + ".html\">下一方</a> ";
    page += "<a href=\"medic_wine" + std::to_string(n) + ".html\" target=\"_blank\">在新窗口中打开</a></p>\n";
    if (f.size() == 8) page += f[7] + "\n";
    page += "</body>\n</html>\n";
    WriteFile(folder + "/medic_wine" + std::to_string(n) + ".html", utf8 ? page : StringToAnsi(page));
  }
  return 0;
}

int MakeBanner(int argc, char** argv) {
  if (argc != 7) Fail("banner <out.png> <width> <height> <title> <subtitle>");
  int fakeArgc = 1;
  QGuiApplication app(fakeArgc, argv);
  const int width = std::stoi(argv[3]), height = std::stoi(argv[4]);
  const QString title = QString::fromUtf8(argv[5]), subtitle = QString::fromUtf8(argv[6]);
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, width, height);
  gradient.setColorAt(0, QColor(0x2f, 0x5d, 0x50));
  gradient.setColorAt(1, QColor(0xc9, 0xb2, 0x7c));
  painter.fillRect(image.rect(), gradient);
  painter.setPen(QColor(0xfa, 0xf6, 0xe8));
  QFont font("WenQuanYi Micro Hei");
  if (subtitle == "-") {
    font.setPixelSize(height * 2 / 3);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, title.left(1));
  } else {
    font.setPixelSize(height * 2 / 5);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(24, 0, width - 48, height * 3 / 5), Qt::AlignLeft | Qt::AlignBottom, title);
    font.setPixelSize(height / 5);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(24, height * 3 / 5, width - 48, height * 2 / 5), Qt::AlignLeft | Qt::AlignTop, subtitle);
  }
  painter.end();
  if (!image.save(QString::fromUtf8(argv[2]), "PNG")) Fail(std::string("cannot write ") + argv[2]);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "dfm") return MakeDefinition(argc, argv);
  if (command == "pages") return MakePages(argc, argv);
  if (command == "banner") return MakeBanner(argc, argv);
  Fail("usage: viewergen dfm|pages|banner ...");
}
