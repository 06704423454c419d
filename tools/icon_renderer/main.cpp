// Renders the program icon as PNG files for the desktop's icon theme: the 32 x 32
// picture enlarged by whole pixels, so it stays as sharp as the original. A size that
// is no whole multiple of 32 gets the largest whole enlargement that fits, centred on a
// transparent square. Does not draw anything of its own; the pixels all come from the
// icon file that the program itself uses.
//
// Usage: velsora_icon_renderer OUTPUT_DIR SIZE...   writes OUTPUT_DIR/velsora-SIZE.png

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "app/program_icon.h"

namespace {

QImage DecodeIcon() {
  const auto& file = app::ProgramIconFile();
  const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()),
                                             static_cast<qsizetype>(file.size()));
  return QImage::fromData(bytes, "ICO").convertToFormat(QImage::Format_ARGB32);
}

// Nearest-neighbour scaling by a whole factor repeats every pixel factor x factor times.
QImage Render(const QImage& icon, int size) {
  const int factor = size / icon.width();
  const QImage enlarged =
      icon.scaled(icon.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const int margin = (size - enlarged.width()) / 2;
  // Pixels outside the enlarged picture come out as 0: transparent.
  return enlarged.copy(-margin, -margin, size, size);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);  // finds the image format plugins
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR SIZE...\n", argv[0]);
    return 2;
  }
  const QImage icon = DecodeIcon();
  if (icon.isNull()) {
    std::fprintf(stderr, "%s: the program icon does not decode\n", argv[0]);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    bool ok = false;
    const int size = QString(argv[i]).toInt(&ok);
    if (!ok || size < icon.width()) {
      std::fprintf(stderr, "%s: size %s is no whole number of at least %d\n", argv[0], argv[i],
                   icon.width());
      return 2;
    }
    const QString path = QString("%1/velsora-%2.png").arg(argv[1]).arg(size);
    if (!Render(icon, size).save(path, "PNG")) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
      return 1;
    }
  }
  return 0;
}
