// For platform code only (the vcl units, the grid, the web view): conversions between the
// class library's types and Qt's. Programs never include this header.
#pragma once

#include <QColor>
#include <QString>

#include "Graphics.h"

inline QString ToQString(const String& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline String FromQString(const QString& text) { return text.toStdString(); }

// A plain colour as a QColor; system colours and clDefault give an invalid QColor (the style's).
QColor ToQColor(TColor color);
// The colour a system colour stands for in the current palette (a plain colour unchanged).
QColor ResolveColor(TColor color);

// The TControl behind a widget made by the vcl layer, or nullptr.
class TControl;
TControl* ControlOfWidget(const QWidget* widget);

#include "TestHooks.h"

// Shows (or, under a TMessageBoxRecorder, records) a plain-text message box; returns the answer.
// `x`, `y`: the box's top-left corner on the screen when not centred (-1: centred on the main form).
int ShowPlatformBox(TBoxKind kind, const String& text, const String& caption, int flags, bool centredOnScreen,
                    int x = -1, int y = -1);
