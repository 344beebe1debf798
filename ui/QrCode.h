#pragma once
// Two-dimensional (QR) code pictures, drawn by libqrencode.

#include <QByteArray>
#include <QImage>

namespace velomat {

/// A side x side picture (QImage::Format_RGB888: 24-bit colour) of the QR code of text: black
/// modules on white, with at least the four-module quiet zone that readers need all round.
/// Every module is the same whole number of pixels, so the code stays sharp; the pixels left
/// over widen the quiet zone. Throws Exception when the text does not fit into a QR code or
/// into side pixels.
QImage QrCodeImage(const QByteArray& text, int side);

} // namespace velomat
