// The phone-code window: its layout, its modal showing, and a code picture that a real decoder
// reads back as the program's web address.
#include "HelpWindowsFixture.h"
#include "motion/Errors.h"
#include "ui/QrCode.h"
#include "ui/WebAddress.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <string>
#include <zbar.h>

namespace {

using velomat::FrmMain;
using velomat::FrmVisitePhone;
using velomat::TFrmVisitePhone;
using velomat::testing::HelpWindows;
using velomat::testing::ModalCatcher;

// Every QR code the zbar library finds in a picture, as "type:data".
std::vector<std::string> Decode(const QImage& picture) {
    using namespace zbar; // the C interface, which zbar.h declares in a namespace for C++
    // Converts to 8-bit grey so that each pixel is one byte, which is the layout the Y800 format
    // given to zbar below expects.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const int width = grey.width();
    const int height = grey.height();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height);
    // Copies row by row because a QImage line may be padded: at a width of 210 a grey line takes
    // 212 bytes, and zbar needs the rows packed with no gaps.
    for (int y = 0; y < height; ++y)
        std::copy_n(grey.constScanLine(y), width, pixels.begin() + std::ptrdiff_t{y} * width);

    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    // Turns every symbology off, then only QR back on, so that the scan reports only QR codes.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // The null cleanup handler means zbar never frees the buffer; `pixels` owns it and lives until
    // the end of this function, past the scan.
    zbar_image_set_data(image, pixels.data(), pixels.size(), nullptr);
    zbar_scan_image(scanner, image);

    std::vector<std::string> found;
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(image); symbol != nullptr;
         symbol = zbar_symbol_next(symbol)) {
        // The tests expect each entry to start with "QR-Code:", so they depend on the name zbar
        // gives the QR symbol type.
        found.push_back(std::string(zbar_get_symbol_name(zbar_symbol_get_type(symbol))) + ":" +
                        zbar_symbol_get_data(symbol));
    }
    // Destroying the image also releases its symbols, so their data must already be copied into
    // `found` as std::string.
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return found;
}

// A missing label gives an empty QImage, so a comparison fails rather than a null pointer being
// dereferenced.
QImage ShownPicture() {
    auto* label = FrmVisitePhone->findChild<QLabel*>(QStringLiteral("Img2DimsCode"));
    return label == nullptr ? QImage() : label->pixmap().toImage();
}

// Returns a std::string so that it can be joined to "QR-Code:" with operator+.
std::string WebAddress() {
    return velomat::kWebAddress;
}

using VisitePhone = HelpWindows;

TEST_F(VisitePhone, WindowHasItsCaptionSizeAndFont) {
    ASSERT_NE(FrmVisitePhone, nullptr);
    EXPECT_EQ(FrmVisitePhone->objectName(), QStringLiteral("FrmVisitePhone"));
    EXPECT_EQ(FrmVisitePhone->windowTitle(),
              QStringLiteral("手机二维码访问本软件网站Visite with 2-Dims Code"));
    EXPECT_TRUE(FrmVisitePhone->isHidden()) << "created hidden";
    // The window cannot be resized: its size, minimum and maximum are all 211 by 247.
    EXPECT_EQ(FrmVisitePhone->size(), QSize(211, 247));
    EXPECT_EQ(FrmVisitePhone->minimumSize(), QSize(211, 247));
    EXPECT_EQ(FrmVisitePhone->maximumSize(), QSize(211, 247));
    const Qt::WindowFlags flags = FrmVisitePhone->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(FrmVisitePhone->font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(FrmVisitePhone->font().pixelSize(), 15);
}

// The 210-pixel picture fills the top of the window, and the close button sits 6 pixels below it,
// at 210 + 6 = 216.
TEST_F(VisitePhone, PictureAndCloseButtonSitWhereTheyBelong) {
    auto* picture = FrmVisitePhone->findChild<QLabel*>(QStringLiteral("Img2DimsCode"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 210, 210));
    EXPECT_EQ(picture->pixmap().size(), QSize(210, 210));

    auto* close = FrmVisitePhone->findChild<QPushButton*>(QStringLiteral("BtnClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("关闭&Close"));
    EXPECT_EQ(close->geometry(), QRect(0, 216, 209, 25));
}

// Checks the whole path end to end: the pixmap the window actually shows must decode to the
// address, not just the one QrCodeImage returns.
TEST_F(VisitePhone, ShownPictureDecodesToTheWebAddress) {
    EXPECT_EQ(Decode(ShownPicture()), std::vector<std::string>{"QR-Code:" + WebAddress()});
}

TEST_F(VisitePhone, CodePictureIsCrispBlackOnWhiteWithAQuietZone) {
    const QImage code = velomat::QrCodeImage(QByteArray(velomat::kWebAddress), 210);
    ASSERT_EQ(code.format(), QImage::Format_RGB888) << "24-bit colour";
    ASSERT_EQ(code.size(), QSize(210, 210));

    int firstDarkRow = -1;
    for (int y = 0; y < code.height(); ++y) {
        for (int x = 0; x < code.width(); ++x) {
            // The mask drops the alpha byte, so only the colour is compared with black (0) and
            // white (0xFFFFFF).
            const QRgb pixel = code.pixel(x, y) & 0xFFFFFF;
            // Any grey pixel means smoothed scaling, which would blur the module edges.
            ASSERT_TRUE(pixel == 0 || pixel == 0xFFFFFF) << "grey at " << x << "," << y;
            if (pixel == 0 && firstDarkRow < 0)
                firstDarkRow = y;
        }
    }
    ASSERT_GE(firstDarkRow, 0);
    // The top row of the upper-left finder pattern is seven modules of black: it gives the
    // module size, and four modules of white must lie above and left of it.
    int left = 0;
    // Walks right along the first dark row until the first black pixel, the left edge of the
    // upper-left finder pattern.
    while ((code.pixel(left, firstDarkRow) & 0xFFFFFF) != 0)
        ++left;
    int run = 0;
    while ((code.pixel(left + run, firstDarkRow) & 0xFFFFFF) == 0)
        ++run;
    // For example, a run of 42 black pixels gives modules of 6 pixels, so at least 24 white pixels
    // must lie to the left and above.
    ASSERT_EQ(run % 7, 0);
    const int module = run / 7;
    EXPECT_GE(module, 2) << "a phone needs modules it can see";
    EXPECT_GE(left, 4 * module);
    EXPECT_GE(firstDarkRow, 4 * module);
    EXPECT_EQ(Decode(code), std::vector<std::string>{"QR-Code:" + WebAddress()});
}

// Spaces, "=", ",", "/", "?" and "-" all have to come back byte for byte.
TEST(QrCodeImage, KeepsEveryByteOfTheText) {
    const QByteArray text("Velomat 2023: V0=1.5, A=-9.8 / ok?");
    EXPECT_EQ(Decode(velomat::QrCodeImage(text, 210)),
              std::vector<std::string>{"QR-Code:" + text.toStdString()});
}

TEST(QrCodeImage, TextTooLongForAnyCodeIsAnError) {
    // 4000 bytes is more than the largest QR version can hold in byte mode, so no version fits.
    EXPECT_THROW(velomat::QrCodeImage(QByteArray(4000, 'x'), 210), velomat::Exception);
}

TEST(QrCodeImage, PictureTooSmallForTheCodeIsAnError) {
    // The smallest QR code is 21 modules wide, so 20 pixels cannot give each module even one
    // pixel.
    EXPECT_THROW(velomat::QrCodeImage(QByteArray(velomat::kWebAddress), 20), velomat::Exception);
}

TEST_F(VisitePhone, ShownModallyInTheScreenCentreUntilClosed) {
    // The starting values are chosen so that the test fails if the callback never runs: (99, 99)
    // is 198 away from the centre.
    bool visible = false;
    bool mainTookClick = true;
    QPoint offCentre(99, 99);
    const auto seen =
        WhileModal([] { FrmMain->MnuPhoneClick(); },
                   [&](QWidget* window) {
                       visible = window->isVisible();
                       mainTookClick = MainTakesClick();
                       const QRect screen = window->screen()->availableGeometry();
                       // Compares the centre of the frame, decorations included, with the screen's
                       // available area; a tolerance of 2 pixels allows for rounding.
                       offCentre = window->frameGeometry().center() - screen.center();
                       auto* close = window->findChild<QPushButton*>(QStringLiteral("BtnClose"));
                       ASSERT_NE(close, nullptr);
                       QTest::mouseClick(close, Qt::LeftButton);
                   });

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].objectName, QStringLiteral("FrmVisitePhone"));
    EXPECT_TRUE(visible);
    EXPECT_FALSE(mainTookClick) << "the main window must take no input meanwhile";
    EXPECT_LE(offCentre.manhattanLength(), 2);
    EXPECT_TRUE(FrmVisitePhone->isHidden());
    // Closing with the button leaves the dialog result Rejected.
    EXPECT_EQ(FrmVisitePhone->result(), QDialog::Rejected);
    // Once the window is closed, the main window must accept clicks again.
    EXPECT_TRUE(MainTakesClick());
}

TEST_F(VisitePhone, ClosingOnlyHidesAndTheWindowShowsAgainUnchanged) {
    const QPointer<TFrmVisitePhone> window = FrmVisitePhone;
    const QImage first = ShownPicture();
    const auto byCloseBox = [](QWidget* w) { w->close(); };

    // Three showings in a row, so a second or later showing must behave like the first.
    for (int showing = 1; showing <= 3; ++showing) {
        const auto seen = WhileModal([] { FrmMain->MnuPhoneClick(); }, byCloseBox);
        ASSERT_EQ(seen.size(), 1u) << "showing " << showing;
        EXPECT_EQ(seen[0].title, QStringLiteral("手机二维码访问本软件网站Visite with 2-Dims Code"));
        // Runs any pending deleteLater first, so a window scheduled for deletion on close would
        // already be null at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(window.isNull()) << "closing must not destroy the window";
        EXPECT_TRUE(window->isHidden());
        EXPECT_EQ(ShownPicture(), first);
    }
}

// Switching the main window to English must leave this window's texts as they are, since they
// already carry both languages.
TEST_F(VisitePhone, TextsStayTheSameInEnglish) {
    FrmMain->MnuEnglishClick();

    EXPECT_EQ(FrmVisitePhone->windowTitle(),
              QStringLiteral("手机二维码访问本软件网站Visite with 2-Dims Code"));
    auto* close = FrmVisitePhone->findChild<QPushButton*>(QStringLiteral("BtnClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("关闭&Close"));
}

} // namespace
