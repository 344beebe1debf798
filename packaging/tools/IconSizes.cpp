// Build tool: turns the program's 32 x 32 icon picture into the PNG files of the desktop's
// icon theme, one per size, laid out as the theme wants them:
//   velomat_icon_sizes <picture> <output folder> <name> <size>...
// writes <output folder>/<size>x<size>/apps/<name>.png for every size.
//
// The icon is pixel art: whole multiples and halves of its size are scaled pixel by pixel so
// that its edges stay sharp; the other sizes are filtered so that no row or column of pixels
// is doubled unevenly.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace velomat {
namespace {

bool scalesPixelByPixel(int from, int to) {
    return to % from == 0 || from % to == 0;
}

bool writeSize(const QImage& icon, const QString& folder, const QString& name, int size) {
    const Qt::TransformationMode mode =
        scalesPixelByPixel(icon.width(), size) ? Qt::FastTransformation : Qt::SmoothTransformation;
    const QImage scaled = icon.scaled(size, size, Qt::IgnoreAspectRatio, mode);
    const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(sizeFolder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(sizeFolder));
        return false;
    }
    const QString path = QStringLiteral("%1/%2.png").arg(sizeFolder, name);
    if (!scaled.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

int run(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <picture> <output folder> <name> <size>...\n", argv[0]);
        return 2;
    }
    QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull() || icon.width() != icon.height()) {
        std::fprintf(stderr, "%s is not a square picture\n", argv[1]);
        return 1;
    }
    icon = icon.convertToFormat(QImage::Format_ARGB32);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "bad icon size %s\n", argv[i]);
            return 2;
        }
        if (!writeSize(icon, folder, name, size)) {
            return 1;
        }
    }
    return 0;
}

} // namespace
} // namespace velomat

int main(int argc, char** argv) {
    return velomat::run(argc, argv);
}
