// Colours, fonts and pictures, as the controls and window definitions name them.
//
// Colours are the class library's TColor: 0x00BBGGRR for a plain colour, or a system colour
// (clBtnFace, clScrollBar, ...) that follows the window style. Font sizes are pixels: the
// definitions' `Font.Height = -13` is a character height of 13 pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "System.h"

class QImage;

using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
// System colours: resolved through the current style's palette.
constexpr TColor clScrollBar = static_cast<TColor>(0xFF000000);
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);
constexpr TColor clWindow = static_cast<TColor>(0xFF000005);
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008);
constexpr TColor clBtnText = static_cast<TColor>(0xFF000012);
constexpr TColor clHighlight = static_cast<TColor>(0xFF00000D);
constexpr TColor clDefault = 0x20000000;  // the widget's own colour
constexpr TColor clNone = 0x1FFFFFFF;

// The TColor of a colour name ("clGreen", "clBtnFace"); raises Exception for an unknown name.
TColor ColorFromName(const String& name);

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using enum TFontStyle;

// A control's font. Changes take effect at once (the owner is told through OnChange).
class TFont : public TObject {
 public:
  TFont() = default;
  const String& Name() const { return name_; }
  void SetName(const String& value);
  // Negative: character height in pixels (the definitions' form). Positive: cell height.
  int Height() const { return height_; }
  void SetHeight(int value);
  // Points at 96 pixels per inch.
  int Size() const;
  void SetSize(int points);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  bool Bold() const { return bold_; }
  void SetBold(bool value);
  bool Italic() const { return italic_; }
  void SetItalic(bool value);
  bool Underline() const { return underline_; }
  void SetUnderline(bool value);
  void Assign(const TFont& other);
  // Whether a name or size was ever set (otherwise the parent's font applies).
  bool IsSet() const { return set_; }

  std::function<void()> OnChange;

 private:
  void Changed();
  String name_;
  int height_ = 0;
  TColor color_ = clDefault;
  bool bold_ = false, italic_ = false, underline_ = false;
  bool set_ = false;
};

// A picture (PNG or JPEG). Loaded from a file or from a resource of the running program.
class TPicture : public TObject {
 public:
  TPicture();
  ~TPicture() override;
  // Loads the picture file; its format is told by the file's content. Raises Exception naming
  // the file when it is missing or unreadable; the picture then keeps what it had.
  void LoadFromFile(const String& fileName);
  // Loads the resource `name` of type "PNG", "JPEG", "JPG" or "ICO" (tried in that order, letter case
  // ignored). Raises EResNotFound when neither exists, Exception when it does not decode.
  void LoadFromResource(const String& name);
  void Clear();
  bool Empty() const;
  int Width() const;
  int Height() const;
  // For platform code.
  const QImage& Image() const;

  std::function<void()> OnChange;

 private:
  std::unique_ptr<QImage> image_;
};
