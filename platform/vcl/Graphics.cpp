/*
 * Converts colour values to Qt colours and holds the font and picture state that controls draw
 * from. TFont and TPicture change their own data first and then call OnChange if it is set, so a
 * listener always reads the new state.
 */
#include "Graphics.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <map>

#include "Resources.h"
#include "SysUtils.h"
#include "VclQt.h"

TColor ColorFromName(const String& name) {
  static const std::map<String, TColor> kColors = {
      {"clBlack", clBlack},         {"clMaroon", clMaroon},
      {"clGreen", clGreen},         {"clOlive", clOlive},
      {"clNavy", clNavy},           {"clPurple", clPurple},
      {"clTeal", clTeal},           {"clGray", clGray},
      {"clSilver", clSilver},       {"clRed", clRed},
      {"clLime", clLime},           {"clYellow", clYellow},
      {"clBlue", clBlue},           {"clFuchsia", clFuchsia},
      {"clAqua", clAqua},           {"clWhite", clWhite},
      {"clScrollBar", clScrollBar}, {"clBtnFace", clBtnFace},
      {"clWindow", clWindow},       {"clWindowText", clWindowText},
      {"clBtnText", clBtnText},     {"clHighlight", clHighlight},
      {"clDefault", clDefault},     {"clNone", clNone},
  };
  auto found = kColors.find(name);
  // The match is exact and case-sensitive; an unknown name throws instead of falling back to a
  // default.
  if (found == kColors.end()) throw Exception("Unknown colour " + name);
  return found->second;
}

// A top byte of 0xFF marks a system colour, whose low byte is then an index and not a red value.
static bool IsSystemColor(TColor color) { return (static_cast<std::uint32_t>(color) & 0xFF000000u) == 0xFF000000u; }

QColor ToQColor(TColor color) {
  // The invalid QColor stands for "no fixed colour"; ResolveColor is the one that looks system
  // colours up in the palette.
  if (color == clDefault || color == clNone || IsSystemColor(color)) return QColor();
  auto c = static_cast<std::uint32_t>(color);
  // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QColor ResolveColor(TColor color) {
  if (!IsSystemColor(color)) return ToQColor(color);
  QPalette palette = QApplication::palette();
  switch (static_cast<std::uint32_t>(color) & 0xFF) {
    case 0x00:
      return palette.color(QPalette::Button).darker(105);  // scroll bar face
    case 0x05:
      return palette.color(QPalette::Base);
    case 0x08:
      return palette.color(QPalette::Text);
    case 0x0D:
      return palette.color(QPalette::Highlight);
    case 0x12:
      return palette.color(QPalette::ButtonText);
    default:
      return palette.color(QPalette::Button);
  }
}

// ---- TFont ----

void TFont::Changed() {
  // Set even if the new value equals the old one, and not reset by any setter.
  set_ = true;
  if (OnChange) OnChange();
}
void TFont::SetName(const String& value) {
  name_ = value;
  Changed();
}
void TFont::SetHeight(int value) {
  height_ = value;
  Changed();
}
// Converts at 96 pixels per inch and rounds to the nearest point, ignoring the sign: -13 gives
// (936 + 48) / 96 = 10.
int TFont::Size() const { return height_ < 0 ? (-height_ * 72 + 48) / 96 : (height_ * 72 + 48) / 96; }
void TFont::SetSize(int points) {
  // Stored as a negative height: 10 points give (960 + 36) / 72 = 13, so -13, which Size turns
  // back into 10.
  height_ = -((points * 96 + 36) / 72);
  Changed();
}
void TFont::SetColor(TColor value) {
  color_ = value;
  Changed();
}
void TFont::SetBold(bool value) {
  bold_ = value;
  Changed();
}
void TFont::SetItalic(bool value) {
  italic_ = value;
  Changed();
}
void TFont::SetUnderline(bool value) {
  underline_ = value;
  Changed();
}
void TFont::Assign(const TFont& other) {
  name_ = other.name_;
  height_ = other.height_;
  color_ = other.color_;
  bold_ = other.bold_;
  italic_ = other.italic_;
  underline_ = other.underline_;
  // One notification covers all six values; the other font's OnChange is not copied.
  Changed();
}

// ---- TPicture ----

TPicture::TPicture() : image_(std::make_unique<QImage>()) {}
TPicture::~TPicture() = default;

void TPicture::LoadFromFile(const String& fileName) {
  String path = ResolvePath(fileName);
  // Decoding into a local image keeps the old picture intact if loading fails.
  QImage image;
  if (!FileExists(path) || !image.load(ToQString(path))) throw Exception("Cannot open file \"" + fileName + "\".");
  *image_ = image;
  if (OnChange) OnChange();
}

void TPicture::LoadFromResource(const String& name) {
  for (const char* type : {"PNG", "JPEG", "JPG", "ICO"}) {
    const ResourceBlock* block = FindModuleResource(name, type);
    // The first type that has the name decides; a block that can't be decoded throws, and later
    // types aren't tried.
    if (!block) continue;
    QImage image;
    if (!image.loadFromData(block->data, static_cast<int>(block->size)))
      throw Exception("Picture resource " + name + " cannot be read");
    *image_ = image;
    if (OnChange) OnChange();
    return;
  }
  throw EResNotFound("Resource " + name + " not found");
}

void TPicture::Clear() {
  *image_ = QImage();
  if (OnChange) OnChange();
}
bool TPicture::Empty() const { return image_->isNull(); }
int TPicture::Width() const { return image_->width(); }
int TPicture::Height() const { return image_->height(); }
const QImage& TPicture::Image() const { return *image_; }
