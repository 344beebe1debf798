// The graph window's pictures: PNG, PNG 2×, SVG and PDF files through its export dialog, and
// failed writes that keep what was there.

#include "ReplaceQuestion.h"
#include "support/FileSizeLimit.h"
#include "test_GraphFixture.h"
#include "ui/RememberingFileDialog.h"
#include "ui/UGraphAxisTitle.h"
#include "ui/UGraphMenu.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QUrl>
#include <sys/stat.h>

namespace velomat::testing {
namespace {

// Fixture that opens a graph window over a finished run and drives its export dialog;
// shownFilter_, shownFolder_ and shownOver_ hold what the last file dialog showed when it
// appeared, so tests can check what the dialog remembered between exports.
class GraphExport : public GraphWindows {
protected:
    // The boxes are set and the run made before OpenGraph, because the graph window is opened from
    // the result area's context menu and needs rows there to draw.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GraphWindows::SetUp());
        SetBoxes(Motion(QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("0.5")));
        Run();
        graph_ = OpenGraph();
        ASSERT_NE(graph_, nullptr);
    }

    // The dialog is found by object name among the main window's children, so this returns it only
    // while it is parented to the main window.
    RememberingFileDialog* Dialog() {
        return Window().findChild<RememberingFileDialog*>(QStringLiteral("GraphDlg"));
    }

    /// Clicks BtnExport; the dialog gets `filter` chosen (unless empty) and `name` typed, and
    /// is confirmed; the question whether to replace a file is answered yes, every other modal
    /// is dismissed. What showed modally, in order.
    std::vector<SeenModal> ExportAs(const QString& name, const QString& filter) {
        // Each modal is handled by kind: a message box with a Yes button gets Yes, any other modal
        // that is not a file dialog is dismissed, and the file dialog is filled in and accepted;
        // name and filter are captured by copy.
        ModalCatcher catcher([=, this](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box != nullptr && box->button(QMessageBox::Yes) != nullptr) {
                box->button(QMessageBox::Yes)->click();
                return;
            }
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog == nullptr) {
                ModalCatcher::Dismiss(modal);
                return;
            }
            // Recorded before any filter is chosen, so shownFilter_ is the type the dialog offered
            // by itself, which the folder-remembering test checks.
            shownFilter_ = dialog->selectedNameFilter();
            shownFolder_ = dialog->directory().absolutePath();
            shownOver_ = dialog->parentWidget();
            if (!filter.isEmpty()) {
                dialog->selectNameFilter(filter);
                emit dialog->filterSelected(filter); // as a choice in the type box does
            }
            // The name goes into the dialog's own line edit, so the dialog receives it as typed
            // text rather than as a preset selection.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // processEvents after the click lets queued work run, so every modal the export raises is
        // in the list before Seen is read.
        QTest::mouseClick(graph_->BtnExport, Qt::LeftButton);
        QApplication::processEvents();
        return catcher.Seen();
    }

    // A failed load is a non-fatal failure naming the path; the image returned is then null, so
    // the size checks that follow fail as well.
    QImage Png(const QString& path) {
        QImage image;
        EXPECT_TRUE(image.load(path, "PNG")) << path.toStdString();
        return image;
    }

    // The charts widget's size in logical pixels; every exported size is compared against it.
    QSize Canvas() const { return graph_->Charts->size(); }

    TFrmGraph* graph_ = nullptr;
    QString shownFilter_;
    QString shownFolder_;
    QWidget* shownOver_ = nullptr;
};

/// Where a poppler-utils program is installed, or an empty text.
QString Poppler(const char* tool) {
    // Empty when the tool is not on the search path; the PDF test skips on that.
    return QStandardPaths::findExecutable(QString::fromLatin1(tool));
}

/// What `program` with `arguments` writes to its standard output.
QString Output(const QString& program, const QStringList& arguments) {
    // Waits at most 30 s; a timeout or a non-zero exit is a non-fatal failure, and whatever output
    // arrived is still returned.
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Hidden files are listed too, so a dot-named temporary file left beside the target would be
// counted.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

TEST_F(GraphExport, PngAtTheScreensRatioAndTwiceAsFine) {
    const QString once = home_.filePath(QStringLiteral("运动 graph.png"));
    const auto seen = ExportAs(once, QStringLiteral("PNG (*.png)"));
    // One modal only, the file dialog; an error or a replace question would make two.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].objectName, QStringLiteral("GraphDlg"));
    EXPECT_EQ(shownOver_, graph_) << "the dialog shows over the graph window";
    const double ratio = graph_->devicePixelRatioF();
    // The 1× picture follows the window's device pixel ratio through a rounded QSizeF, e.g. a
    // 601×400 canvas at ratio 1.25 gives 751×500, while the 2× picture is always twice the logical
    // size.
    EXPECT_EQ(Png(once).size(), (QSizeF(Canvas()) * ratio).toSize());

    const QString twice = home_.filePath(QStringLiteral("fine.png"));
    ASSERT_EQ(ExportAs(twice, QStringLiteral("PNG 2× (*.png)")).size(), 1u);
    EXPECT_EQ(Png(twice).size(), Canvas() * 2);
    EXPECT_EQ(graph_->StatusBar1->currentMessage(), QStringLiteral("已导出 fine.png"));
    // The picture is the charts', not an empty canvas: the curve's colour is in it.
    const QImage image = Png(twice);
    // Every second pixel in both directions is sampled, and a sample counts when its hue is within
    // 10 of the curve colour's and its saturation is above 100; grey background and axes have hue
    // -1 and low saturation, so they never count.
    int coloured = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            coloured += qAbs(image.pixelColor(x, y).hue() - QColor(0x1f77b4).hue()) < 10 &&
                        image.pixelColor(x, y).saturation() > 100;
    // More than 50 samples means a stretch of curve, not a few stray pixels.
    EXPECT_GT(coloured, 50);
}

TEST_F(GraphExport, SvgIsVectorDrawingThatLoads) {
    const QString path = home_.filePath(QStringLiteral("graph.svg"));
    ASSERT_EQ(ExportAs(path, QStringLiteral("SVG (*.svg)")).size(), 1u);
    QSvgRenderer svg(path);
    EXPECT_TRUE(svg.isValid());
    // The viewBox is the canvas in logical pixels, so the SVG's size does not depend on the
    // screen's pixel ratio.
    EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), Canvas()));
    const QByteArray text = ReadTestFile(path);
    EXPECT_TRUE(text.contains("<polyline")) << "curves as lines";
    EXPECT_TRUE(text.contains("运动图像Motion Graph"));
    EXPECT_FALSE(text.contains("<image")) << "no picture of pixels inside";
}

/// The rows of `image` inside `area` holding dark (text) pixels: the first and the last.
std::pair<int, int> InkRows(const QImage& image, QRect area) {
    // -1 means no dark pixel was found; callers assert on it before using the rows.
    int first = -1;
    int last = -1;
    // Clipping keeps a title rectangle reaching past the image from reading outside it.
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // A pixel with qGray below 110 counts as ink; at the first one the row is recorded and
            // the scan moves to the next row.
            if (qGray(image.pixel(x, y)) < 110) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

TEST_F(GraphExport, SvgNamesRealFontsAndABrowserDrawsItsTextsAsTheWindowDoes) {
    const QString path = home_.filePath(QStringLiteral("graph.svg"));
    ASSERT_EQ(ExportAs(path, QStringLiteral("SVG (*.svg)")).size(), 1u);
    const QString svg = QString::fromUtf8(ReadTestFile(path));
    // fc-list with ": family" prints the family names of each face, comma-separated, one face per
    // line; both splits flatten them into one list.
    const QString installed = Output(QStandardPaths::findExecutable(QStringLiteral("fc-list")),
                                     {QStringLiteral(":"), QStringLiteral("family")});
    QStringList families;
    for (const QString& line : installed.split(QLatin1Char('\n')))
        families += line.split(QLatin1Char(','));
    // Every font-family value must end in the generic sans-serif, and every name before it, with
    // quotes removed, must be a family fc-list reported.
    static const QRegularExpression attribute(QStringLiteral("font-family=\"([^\"]*)\""));
    int seen = 0;
    for (const auto& match : attribute.globalMatch(svg)) {
        ++seen;
        const QStringList names = match.captured(1).split(QLatin1Char(','));
        EXPECT_EQ(names.back().trimmed(), QStringLiteral("sans-serif")) << "a generic family last";
        // i + 1 < size leaves out the last, generic entry.
        for (qsizetype i = 0; i + 1 < names.size(); ++i) {
            const QString name = QString(names[i]).remove(QLatin1Char('\'')).trimmed();
            EXPECT_TRUE(families.contains(name)) << name.toStdString() << " is no installed face";
        }
    }
    // At least one attribute must exist, or the loop above checked nothing.
    EXPECT_GT(seen, 0);

    // Drawn by a browser, the axis titles, Chinese part included, are as long as the window
    // draws them.
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    ASSERT_FALSE(chromium.isEmpty()) << "chromium draws the SVG";
    const QString drawn = home_.filePath(QStringLiteral("drawn.png"));
    QProcess browser;
    // The browser screenshots the file at exactly the canvas size; its profile folder lies under
    // home_, so it writes nowhere else.
    browser.start(
        chromium,
        {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
         QStringLiteral("--disable-gpu"), QStringLiteral("--hide-scrollbars"),
         QStringLiteral("--user-data-dir=") + home_.filePath(QStringLiteral("browser")),
         QStringLiteral("--screenshot=") + drawn,
         QStringLiteral("--window-size=%1,%2").arg(Canvas().width()).arg(Canvas().height()),
         QUrl::fromLocalFile(path).toString()});
    ASSERT_TRUE(browser.waitForFinished(60000));
    const QImage byBrowser = Png(drawn);
    // Equal sizes let the title rectangles, in the charts' coordinates, index both images alike.
    ASSERT_EQ(byBrowser.size(), Canvas());
    const QImage byWindow = graph_->Charts->grab().toImage();
    for (GraphAxisTitle* title : {graph_->TitleVt, graph_->TitleSt}) {
        SCOPED_TRACE(title->Text().toStdString());
        // A title's length is taken as the span of rows holding ink inside its rectangle, top to
        // bottom.
        const auto [top, bottom] = InkRows(byWindow, title->geometry());
        const auto [browserTop, browserBottom] = InkRows(byBrowser, title->geometry());
        ASSERT_GE(top, 0);
        ASSERT_GE(browserTop, 0) << "the browser drew the title";
        const int length = bottom - top;
        // The spans may differ by a tenth of the window's, e.g. 200 px in the window allows 180 to
        // 220 px in the browser.
        EXPECT_LE(std::abs((browserBottom - browserTop) - length), length / 10)
            << "window " << length << " px, browser " << browserBottom - browserTop << " px";
    }
}

TEST_F(GraphExport, PdfIsOnePageOfTheChartsSize) {
    const QString path = home_.filePath(QStringLiteral("graph.pdf"));
    ASSERT_EQ(ExportAs(path, QStringLiteral("PDF (*.pdf)")).size(), 1u);
    // The PDF header is checked before the optional poppler checks, so this much runs even where
    // they are skipped.
    EXPECT_TRUE(ReadTestFile(path).startsWith("%PDF-"));
    if (Poppler("pdfinfo").isEmpty() || Poppler("pdftotext").isEmpty())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) not installed";
    const QString info = Output(Poppler("pdfinfo"), {path});
    // Reads a "Name:   value" line of pdfinfo's output; a field that is absent gives an empty
    // text.
    const auto field = [&info](const char* name) {
        const QRegularExpression line(QStringLiteral("^%1:\\s+(.*)$").arg(QLatin1String(name)),
                                      QRegularExpression::MultilineOption);
        return line.match(info).captured(1).trimmed();
    };
    EXPECT_EQ(field("Pages"), QStringLiteral("1")) << info.toStdString();
    EXPECT_EQ(field("Title"), QStringLiteral("运动图像Motion Graph"));
    // 96 logical pixels to the inch, 72 points to the inch; pdfinfo rounds to whole points.
    EXPECT_EQ(field("Page size"), QStringLiteral("%1 x %2 pts")
                                      .arg(qRound(Canvas().width() * 0.75))
                                      .arg(qRound(Canvas().height() * 0.75)));
    // "-" sends the text to standard output; the axis title must come back as text, which a page
    // drawn as a picture would not give.
    const QString text = Output(Poppler("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("位置St(m)")))
        << "text as text: " << text.toStdString();
}

TEST_F(GraphExport, TheDialogRemembersFolderAndTypeAndAddsTheTypesSuffix) {
    // The folder is made beforehand; the missing-folder test shows an export does not create one.
    QDir(home_.path()).mkdir(QStringLiteral("pictures"));
    const QString folder = home_.filePath(QStringLiteral("pictures"));
    // "first" has no suffix; the file must appear as first.svg, the suffix of the chosen type.
    ASSERT_EQ(ExportAs(folder + QStringLiteral("/first"), QStringLiteral("SVG (*.svg)")).size(),
              1u);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/first.svg")));

    // The next export, from another graph window, starts where this one ended.
    graph_->close();
    // Deferred deletions run now, so a closed window scheduled for deletion is gone before the
    // next graph window opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    graph_ = OpenGraph();
    ASSERT_NE(graph_, nullptr);
    // An empty filter leaves the dialog's own choice, so shownFilter_ shows the remembered type.
    ASSERT_EQ(ExportAs(QStringLiteral("second"), QString()).size(), 1u);
    EXPECT_EQ(shownFilter_, QStringLiteral("SVG (*.svg)"));
    EXPECT_EQ(shownFolder_, folder);
    EXPECT_TRUE(QSvgRenderer(folder + QStringLiteral("/second.svg")).isValid());
    // Dialog() searches the main window's children, so this holds only if the dialog went back to
    // the main window after the graph window used it.
    EXPECT_EQ(Dialog()->parentWidget(), &Window()) << "back with the main window";
}

TEST_F(GraphExport, TheDialogSuggestsANameAndAsksBeforeReplacingAFile) {
    const QString path = home_.filePath(QStringLiteral("old.png"));
    // Refusing comes first, so the suggested name is seen before any export has been made.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "refused");
        // The old text is written again on each pass, so the replace pass starts from the same
        // file.
        ASSERT_NO_FATAL_FAILURE(WriteTestFile(path, "the old picture"));
        const SaveOverFile saved =
            SaveOver([&] { QTest::mouseClick(graph_->BtnExport, Qt::LeftButton); }, path, replace);
        const auto& seen = saved.seen;
        ASSERT_GE(seen.size(), 2u);
        EXPECT_EQ(seen[0].title, QStringLiteral("导出图像Export Graph"));
        EXPECT_EQ(seen[1].className, QStringLiteral("QMessageBox"));
        EXPECT_TRUE(seen[1].text.contains(QStringLiteral("old.png"))) << seen[1].text.toStdString();
        if (replace) {
            // After replacing, the file loads as a PNG image, no longer the old text.
            EXPECT_FALSE(Png(path).isNull());
        } else {
            // The suggestion is checked only on the refusing pass, when no export has yet been
            // remembered.
            EXPECT_EQ(saved.offered, QStringLiteral("motion-graph.png")) << "before any export";
            EXPECT_EQ(ReadTestFile(path), QByteArray("the old picture"));
        }
    }
}

TEST_F(GraphExport, CtrlSOpensTheDialog) {
    // The window is made active and waited for, since the key click must reach the active window
    // for Ctrl+S to trigger.
    graph_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(graph_));
    ModalCatcher catcher;
    QTest::keyClick(graph_, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(catcher.WaitFor(1));
    EXPECT_EQ(catcher.Seen()[0].objectName, QStringLiteral("GraphDlg"));
}

// "Once" means exactly two modals: the file dialog and one message; no folder is created on the
// way.
TEST_F(GraphExport, AMissingFolderGivesTheErrorOnce) {
    const QString path = home_.filePath(QStringLiteral("missing/graph.png"));
    const auto seen = ExportAs(path, QStringLiteral("PNG (*.png)"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].className, QStringLiteral("QMessageBox"));
    EXPECT_EQ(seen[1].text, QStringLiteral("Cannot create file ") + path + QLatin1Char('.'));
    EXPECT_FALSE(QDir(home_.filePath(QStringLiteral("missing"))).exists());
}

TEST_F(GraphExport, AReadOnlyFolderGivesTheErrorAndLeavesNothingBehind) {
    // Root is not held back by permission bits, so the write would succeed and the test would mean
    // nothing.
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into read-only folders";
    QDir(home_.path()).mkdir(QStringLiteral("locked"));
    const QString folder = home_.filePath(QStringLiteral("locked"));
    // 0555 leaves reading and entering the folder but no writing.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const QString path = folder + QStringLiteral("/graph.pdf");
    // The mode is set back to 0755 right after the export, before any ASSERT can return, so the
    // folder can still be cleaned up.
    const auto seen = ExportAs(path, QStringLiteral("PDF (*.pdf)"));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].text, QStringLiteral("Cannot create file ") + path + QLatin1Char('.'));
    // Nothing at all is left, neither a partial file nor a temporary one.
    EXPECT_TRUE(FilesIn(folder).isEmpty());
}

// One case per export type; name becomes the test instance's name.
struct FailedWrite {
    const char* name;
    const char* file;
    const char* filter;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const FailedWrite& c, std::ostream* out) {
    *out << c.name;
}

// The filters hold "×", so they are read as UTF-8, while the plain file names are read as Latin-1.
const FailedWrite kFailedWrites[] = {
    {"Png", "graph.png", "PNG 2× (*.png)"},
    {"Svg", "graph.svg", "SVG (*.svg)"},
    {"Pdf", "graph.pdf", "PDF (*.pdf)"},
};

class GraphExportFailure : public GraphExport, public ::testing::WithParamInterface<FailedWrite> {};

TEST_P(GraphExportFailure, AWriteThatFailsPartWayKeepsTheOldFile) {
    const QString folder = home_.filePath(QStringLiteral("out"));
    QDir(home_.path()).mkdir(QStringLiteral("out"));
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(GetParam().file);
    ASSERT_NO_FATAL_FAILURE(WriteTestFile(path, "the old picture"));
    std::vector<SeenModal> seen;
    {
        // The limit lasts only for the export; the block ends it before the file is read back and
        // the folder listed.
        FileSizeLimit limit(512);
        seen = ExportAs(path, QString::fromUtf8(GetParam().filter));
    }
    ASSERT_EQ(seen.size(), 3u) << "the dialog, the question whether to replace, the error";
    EXPECT_EQ(seen[2].text, QStringLiteral("Failed to Save Stream."));
    EXPECT_EQ(ReadTestFile(path), QByteArray("the old picture"));
    // Only the old file remains, so no temporary or partial file is left beside it after the
    // failure.
    EXPECT_EQ(FilesIn(folder), QStringList{QString::fromLatin1(GetParam().file)})
        << "no temporary file left";
}

// Instances are named Png, Svg and Pdf after the cases' names.
INSTANTIATE_TEST_SUITE_P(Types, GraphExportFailure, ::testing::ValuesIn(kFailedWrites),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velomat::testing
