// imagegen: draws the pictures our programs carry, at the exact sizes their windows give them.
// The format follows the output file's extension (.png, .jpg). Every picture is made only from
// its arguments, so a build gives the same pictures every time.
//
//   imagegen banner <out> <width> <height> <title> <subtitle> <hue 0-359>
//   imagegen icon   <out> <size> <letter> <hue>
//   imagegen photo  <out> <width> <height> <caption> <hue>     (a plain picture with a leaf)
//   imagegen herbs  <folder> <first> <last> <width> <height>   (writes pic<n>.jpg for each n)
#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cstdio>
#include <cstdlib>

namespace {

// Sizes are in pixels, not points, so text keeps its proportion to the picture whatever resolution
// the platform reports. Qt substitutes another family when this one is not installed.
QFont TextFont(int pixels, bool bold = false) {
  QFont font(QStringLiteral("WenQuanYi Micro Hei"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// A leaf shape, the recurring mark of our pictures.
void DrawLeaf(QPainter& p, QPointF centre, qreal length, qreal angle, const QColor& colour) {
  // Save and restore keep the shift and rotation local; without them the next leaf or caption
  // would be drawn in this leaf's coordinates.
  p.save();
  p.translate(centre);
  p.rotate(angle);
  QPainterPath leaf;
  // Two quadratic curves join the tips at -length/2 and length/2. A curve reaches only half way to
  // its control point, so a length of 60 puts the control points 20 from the midrib and the edges
  // 10 from it: a leaf 20 wide.
  leaf.moveTo(-length / 2, 0);
  leaf.quadTo(0, -length / 3, length / 2, 0);
  leaf.quadTo(0, length / 3, -length / 2, 0);
  p.setPen(QPen(colour.darker(140), qMax<qreal>(1, length / 40)));
  p.setBrush(colour);
  p.drawPath(leaf);
  p.drawLine(QPointF(-length / 2, 0), QPointF(length / 2, 0));
  p.restore();
}

bool Save(const QImage& image, const QString& path) {
  const bool jpeg = path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ||
                    path.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive);
  // JPEG has no alpha channel, so the image is made opaque first. A name with any other extension
  // is written as PNG.
  QImage out = jpeg ? image.convertToFormat(QImage::Format_RGB32) : image;
  if (!out.save(path, jpeg ? "JPEG" : "PNG", jpeg ? 85 : -1)) {
    std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

QImage Banner(int w, int h, const QString& title, const QString& subtitle, int hue) {
  QImage image(w, h, QImage::Format_ARGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, w, h);
  sky.setColorAt(0, QColor::fromHsv(hue, 40, 250));
  sky.setColorAt(1, QColor::fromHsv(hue, 110, 200));
  p.fillRect(image.rect(), sky);
  for (int i = 0; i < 7; ++i)
    DrawLeaf(p, QPointF(w - h * 0.35 - i * h * 0.42, h * (0.3 + 0.08 * (i % 3))), h * 0.55, -30 + i * 23,
             QColor::fromHsv((hue + 20 * i) % 360, 120, 170, 150));
  p.setPen(QColor::fromHsv(hue, 200, 70));
  p.setFont(TextFont(qMax(12, h * 2 / 7), true));
  p.drawText(QRect(h / 5, h / 10, w, h / 2), Qt::AlignLeft | Qt::AlignVCenter, title);
  p.setFont(TextFont(qMax(10, h / 6)));
  p.drawText(QRect(h / 5, h / 2, w, h / 3), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
  p.setPen(QColor::fromHsv(hue, 160, 120));
  p.drawLine(0, h - 1, w, h - 1);
  return image;
}

QImage Icon(int size, const QString& letter, int hue) {
  QImage image(size, size, QImage::Format_ARGB32);
  // A new QImage holds uninitialised memory, so the corners outside the rounded square must be
  // cleared explicitly.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor::fromHsv(hue, 150, 190));
  p.setPen(QPen(QColor::fromHsv(hue, 200, 90), qMax(1, size / 16)));
  // The pen is centred on the outline, hence the inset: at size 32 it is 2 pixels wide and covers
  // pixels 0 to 2 from the edge.
  p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 5.0, size / 5.0);
  p.setPen(Qt::white);
  p.setFont(TextFont(size * 5 / 8, true));
  p.drawText(image.rect(), Qt::AlignCenter, letter);
  return image;
}

QImage Photo(int w, int h, const QString& caption, int hue) {
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, h);
  ground.setColorAt(0, QColor::fromHsv(hue, 25, 252));
  ground.setColorAt(1, QColor::fromHsv(hue, 70, 225));
  p.fillRect(image.rect(), ground);
  // Scaling by the shorter side keeps the leaves in proportion in both tall and wide pictures.
  const qreal unit = qMin(w, h);
  // The hue also sets the tilt, so pictures differ in more than colour: hue 120 gives angles of -5
  // and 40 degrees.
  DrawLeaf(p, QPointF(w * 0.45, h * 0.42), unit * 0.55, -25 + hue % 50, QColor::fromHsv((hue + 90) % 360, 140, 160));
  DrawLeaf(p, QPointF(w * 0.62, h * 0.52), unit * 0.38, 40 + hue % 30, QColor::fromHsv((hue + 110) % 360, 120, 150));
  p.setPen(QColor::fromHsv(hue, 180, 60));
  p.setFont(TextFont(qMax(10, int(unit / 9))));
  p.drawText(QRect(0, int(h * 0.78), w, int(h * 0.2)), Qt::AlignCenter, caption);
  p.setPen(QColor::fromHsv(hue, 90, 150));
  p.setBrush(Qt::NoBrush);
  // A one-pixel outline extends one pixel beyond the given width and height, so the -1 keeps the
  // right and bottom edges inside the image.
  p.drawRect(0, 0, w - 1, h - 1);
  return image;
}

// Text that does not start with a number gives 0. A width or height of 0 makes a null image, which
// Save reports as a failed write.
int Number(const char* text) { return std::atoi(text); }

int Run(int argc, char** argv) {
  const QString command = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
  auto arg = [&](int i) { return QString::fromUtf8(argv[i]); };
  if (command == "banner" && argc == 8)
    return Save(Banner(Number(argv[3]), Number(argv[4]), arg(5), arg(6), Number(argv[7])), arg(2)) ? 0 : 1;
  if (command == "icon" && argc == 6) return Save(Icon(Number(argv[3]), arg(4), Number(argv[5])), arg(2)) ? 0 : 1;
  if (command == "photo" && argc == 7)
    return Save(Photo(Number(argv[3]), Number(argv[4]), arg(5), Number(argv[6])), arg(2)) ? 0 : 1;
  if (command == "herbs" && argc == 7) {
    const QDir folder(arg(2));
    if (!QDir().mkpath(folder.path())) return 1;
    for (int n = Number(argv[3]); n <= Number(argv[4]); ++n) {
      const QString caption = QStringLiteral("图 %1").arg(n);
      if (!Save(Photo(Number(argv[5]), Number(argv[6]), caption, (n * 37) % 360),
                folder.filePath(QStringLiteral("pic%1.jpg").arg(n))))
        return 1;
    }
    return 0;
  }
  std::fprintf(stderr,
               "usage: imagegen banner <out> <w> <h> <title> <subtitle> <hue>\n"
               "       imagegen icon <out> <size> <letter> <hue>\n"
               "       imagegen photo <out> <w> <h> <caption> <hue>\n"
               "       imagegen herbs <folder> <first> <last> <w> <h>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawn without a screen: text needs the font system, which needs a GUI application.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt picks its platform plugin while this object is constructed, so the variable must be set
  // before it. Fonts need the object alive for the whole of Run.
  QGuiApplication app(argc, argv);
  return Run(argc, argv);
}
