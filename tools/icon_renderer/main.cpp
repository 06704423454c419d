// Renders the program icon as PNG files for the desktop's icon theme. A size that one
// of the icon's drawings (32 or 48 pixels) divides gets the largest such drawing,
// enlarged by whole pixels so it stays as sharp as drawn; any other size gets the
// 32-pixel drawing by the largest whole factor that fits, centred on a transparent
// square. Does not draw anything of its own; the pixels all come from the drawings the
// program itself uses.
//
// Usage: velsora_icon_renderer OUTPUT_DIR SIZE...   writes OUTPUT_DIR/velsora-SIZE.png

#include <QImage>
#include <QString>
#include <cstdio>

#include "app/program_icon.h"

namespace {

QImage ImageOf(const app::IconPixels& icon) {
  return QImage(reinterpret_cast<const uchar*>(icon.argb.data()), icon.size, icon.size,
                static_cast<qsizetype>(icon.size * sizeof(std::uint32_t)), QImage::Format_ARGB32);
}

app::IconPixels DrawingFor(int size) {
  const app::IconPixels large = app::LargeProgramIcon();
  return size % large.size == 0 ? large : app::ProgramIcon();
}

// Nearest-neighbour scaling by a whole factor repeats every pixel factor x factor times.
QImage Render(int size) {
  const QImage icon = ImageOf(DrawingFor(size));
  const int factor = size / icon.width();
  const QImage enlarged =
      icon.scaled(icon.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const int margin = (size - enlarged.width()) / 2;
  // Pixels outside the enlarged picture come out as 0: transparent.
  return enlarged.copy(-margin, -margin, size, size);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR SIZE...\n", argv[0]);
    return 2;
  }
  const int smallest = app::ProgramIcon().size;
  for (int i = 2; i < argc; ++i) {
    bool ok = false;
    const int size = QString(argv[i]).toInt(&ok);
    if (!ok || size < smallest) {
      std::fprintf(stderr, "%s: size %s is no whole number of at least %d\n", argv[0], argv[i],
                   smallest);
      return 2;
    }
    const QString path = QString("%1/velsora-%2.png").arg(argv[1]).arg(size);
    if (!Render(size).save(path, "PNG")) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
      return 1;
    }
  }
  return 0;
}
