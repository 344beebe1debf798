// The real program as a process: whatever its command line holds, it starts, shows its main
// window, and when that window is closed it tears its windows down in reverse order, writes
// its settings beside itself and ends with exit code 0. A probe preloaded into the program
// closes the window and reports what it saw.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ProcessRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QStringList report;
    QString folder;
};

class ProgramProcess : public ::testing::TestWithParam<const char*> {
protected:
    // Starts a copy of the program in a folder of its own, so its settings file lands there.
    ProcessRun Start(const QStringList& arguments) {
        ProcessRun run;
        EXPECT_TRUE(home_.isValid());
        run.folder = home_.path();
        const QString program = home_.filePath(QStringLiteral("velomat"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(VELOMAT_EXE), program));
        const QString probe = QFileInfo(QStringLiteral(VELOMAT_EXE))
                                  .dir()
                                  .filePath(QStringLiteral("libvelomat_program_probe.so"));
        EXPECT_TRUE(QFile::exists(probe)) << probe.toStdString();
        const QString report = home_.filePath(QStringLiteral("report.txt"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LD_PRELOAD"), probe);
        env.insert(QStringLiteral("VELOMAT_PROBE_REPORT"), report);
        env.insert(QStringLiteral("VELOMAT_PROBE_ROUTE"), QString::fromLatin1(GetParam()));
        // The sanitizers' runtime has to come first among the libraries; the probe goes first.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(home_.path());
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForStarted());
        EXPECT_TRUE(process.waitForFinished(120000)) << "the program did not end";
        run.exitCode = process.exitCode();
        run.status = process.exitStatus();
        QFile lines(report);
        if (lines.open(QIODevice::ReadOnly | QIODevice::Text))
            run.report =
                QString::fromUtf8(lines.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return run;
    }

    QTemporaryDir home_;
};

TEST_P(ProgramProcess, EndsWithCodeZeroAfterAnOrderlyTeardown) {
    // Options that Qt itself would act on, and one it would die of: the program reads none.
    const ProcessRun run = Start({QStringLiteral("-platform"), QStringLiteral("no-such-platform"),
                                  QStringLiteral("-reverse"), QStringLiteral("--help")});
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    const QStringList expected = {
        QStringLiteral("title Velomat运动学计算器2023"),
        QStringLiteral("direction ltr"),
        QStringLiteral("arguments 1"),
        QStringLiteral("still visible 1"),
        QStringLiteral("destroyed AboutBox visible 0"),
        QStringLiteral("destroyed FrmVisitePhone visible 0"),
        QStringLiteral("destroyed FrmMain visible 0"),
    };
    EXPECT_EQ(run.report, expected) << run.report.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFile::exists(QDir(run.folder).filePath(QStringLiteral("velomat.ini"))));
}

INSTANTIATE_TEST_SUITE_P(Routes, ProgramProcess,
                         ::testing::Values("MnuExit", "CloseButton", "CloseCall"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
