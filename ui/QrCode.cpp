#include "ui/QrCode.h"

#include "motion/Errors.h"

#include <algorithm>
#include <memory>
#include <qrencode.h>

namespace velomat {
namespace {

constexpr int kQuietZoneModules = 4;

struct QrCodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};
using QrCodePtr = std::unique_ptr<QRcode, QrCodeDeleter>;

QrCodePtr Encode(const QByteArray& text) {
    // Byte mode with the text's exact bytes: the address must come back unchanged, letter case
    // included. Version 0 lets the library pick the smallest code that holds the text.
    QrCodePtr code(QRcode_encodeData(static_cast<int>(text.size()),
                                     reinterpret_cast<const unsigned char*>(text.constData()), 0,
                                     QR_ECLEVEL_M));
    if (!code)
        throw Exception("Can not make the two-dimensional code");
    return code;
}

bool IsDark(const QRcode& code, int row, int column) {
    // Bit 0 of each module byte tells dark (1) from light (0).
    return (code.data[row * code.width + column] & 1) != 0;
}

} // namespace

QImage QrCodeImage(const QByteArray& text, int side) {
    const QrCodePtr code = Encode(text);
    const int modules = code->width;
    const int scale = side / (modules + 2 * kQuietZoneModules);
    if (scale < 1)
        throw Exception("Can not make the two-dimensional code");

    QImage image(side, side, QImage::Format_RGB888);
    image.fill(Qt::white);
    const int margin = (side - scale * modules) / 2;
    for (int row = 0; row < modules; ++row) {
        for (int column = 0; column < modules; ++column) {
            if (!IsDark(*code, row, column))
                continue;
            for (int y = 0; y < scale; ++y) {
                uchar* line = image.scanLine(margin + row * scale + y);
                std::fill_n(line + 3 * (margin + column * scale), 3 * scale, uchar{0});
            }
        }
    }
    return image;
}

} // namespace velomat
