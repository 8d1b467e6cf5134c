// Writes the fixture pictures the vcl tests embed: a PNG and a JPEG of known sizes and colours.
#include <QGuiApplication>
#include <QImage>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  QImage png(40, 30, QImage::Format_RGB32);
  png.fill(QColor(200, 30, 30));
  QImage jpeg(20, 10, QImage::Format_RGB32);
  jpeg.fill(QColor(30, 30, 200));
  return png.save(QString::fromLocal8Bit(argv[1]), "PNG") && jpeg.save(QString::fromLocal8Bit(argv[2]), "JPEG") ? 0 : 1;
}
