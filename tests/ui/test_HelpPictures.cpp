// The program's pictures: the icon and the three button glyphs, as the windows load them.
#include "resources/Resources.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct PictureCase {
    const char* name;
    QString (*path)();
    QSize size;
    int maxColours;
    bool transparentBackground;
};

// The icon: 32 x 32 in 16 colours. The glyphs: 16 x 15, whose background (the colour of the
// bottom-left pixel) must not show on the buttons.
const PictureCase kPictures[] = {
    {"ProgramIcon", velomat::images::ProgramIcon, QSize(32, 32), 16, false},
    {"ClearGlyph", velomat::images::ClearGlyph, QSize(16, 15), 256, true},
    {"SaveGlyph", velomat::images::SaveGlyph, QSize(16, 15), 256, true},
    {"LoadGlyph", velomat::images::LoadGlyph, QSize(16, 15), 256, true},
};

class Picture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Picture, HasItsSizeAndColours) {
    const PictureCase& c = GetParam();
    const QImage image(c.path());
    ASSERT_FALSE(image.isNull()) << c.path().toStdString();
    EXPECT_EQ(image.size(), c.size);

    QSet<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            opaque += qAlpha(pixel) == 255 ? 1 : 0;
        }
    }
    EXPECT_LE(colours.size(), c.maxColours);
    EXPECT_GE(opaque, image.width() * image.height() / 3) << "a picture, not an empty square";
    if (c.transparentBackground) {
        EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0);
    }
}

TEST_P(Picture, StaysCrispOnHighDensityScreens) {
    const PictureCase& c = GetParam();
    const QImage design = QImage(c.path()).convertToFormat(QImage::Format_ARGB32);
    const QIcon icon = velomat::images::CrispIcon(c.path());
    // At ratio 1 the design itself; at 2 and 3 each of its pixels as a square, no blending.
    const QImage one = icon.pixmap(c.size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(one, design);
    for (const int scale : {2, 3}) {
        const QPixmap pixmap = icon.pixmap(c.size, scale);
        EXPECT_EQ(pixmap.devicePixelRatio(), scale);
        const QImage big = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(big.size(), c.size * scale);
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                ASSERT_EQ(big.pixel(x, y), design.pixel(x / scale, y / scale)) << x << "," << y;
        EXPECT_EQ(velomat::images::CrispPixmap(c.path(), scale)
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32),
                  big);
    }
    EXPECT_EQ(velomat::images::CrispPixmap(c.path(), 1.5).devicePixelRatio(), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Resources, Picture, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
