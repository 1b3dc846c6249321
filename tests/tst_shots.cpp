#include "CheckedBuild.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// A game after ten wrong letters, the gallows drawn whole.
const QStringList steps{u"tap:Spill"_s, u"tap:Dyr"_s, u"tap:X"_s, u"tap:Q"_s, u"tap:Z"_s,       u"tap:J"_s,
                        u"tap:W"_s,     u"tap:V"_s,   u"tap:C"_s, u"tap:F"_s, u"advance:9000"_s};

// The share of pixels of two pictures of one size that differ by more than antialiasing does.
qreal differing(const QImage &a, const QImage &b)
{
    qsizetype count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 48 || qAbs(qGreen(p) - qGreen(q)) > 48 || qAbs(qBlue(p) - qBlue(q)) > 48)
                ++count;
        }
    return qreal(count) / (qreal(a.width()) * a.height());
}
} // namespace

// The screenshot tool draws the same picture on the GPU as with the software renderer, at
// device pixel ratios 2 and 3, in a window of a private X server; it refuses, rather than
// saving memory nothing drew, where the offscreen platform cannot draw a GPU frame whole.
class ShotsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QProcess> xvfb;
    QString display;
    QTemporaryDir dir;

    // Runs the tool; its exit code, and what it said.
    int shoot(const QProcessEnvironment &environment, const QStringList &arguments, QByteArray *output = nullptr)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(QStringLiteral(QUIBBET_SHOTS), arguments);
        if (!tool.waitForFinished(120000))
            return -1;
        if (output)
            *output = tool.readAll();
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }

    QProcessEnvironment base() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
        environment.remove(QStringLiteral("QSG_RHI_BACKEND"));
        environment.remove(QStringLiteral("DISPLAY"));
        return environment;
    }

private slots:
    void initTestCase()
    {
#ifdef QUIBBET_CHECKED_BUILD
        // Every case here draws with OpenGL.
        QSKIP("Mesa's software OpenGL deadlocks under the sanitizers");
#endif
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("no Xvfb");
        // Xvfb picks a free display and writes its number to standard output.
        xvfb = std::make_unique<QProcess>();
        xvfb->start(QStringLiteral("Xvfb"),
                    {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"2200x2200x24"_s, u"-nolisten"_s, u"tcp"_s});
        QVERIFY(xvfb->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(xvfb->canReadLine(), 20000);
        display = u':' + QString::fromLatin1(xvfb->readLine().trimmed());
    }
    void cleanupTestCase()
    {
        if (xvfb) {
            xvfb->terminate();
            xvfb->waitForFinished(5000);
        }
    }

    void theGpuShotIsTheSoftwareShot_data()
    {
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("size");
        QTest::newRow("phone at 2") << u"2"_s << u"360x640"_s;
        QTest::newRow("phone at 3") << u"3"_s << u"360x640"_s;
        QTest::newRow("phone on its side at 2") << u"2"_s << u"640x360"_s;
    }
    void theGpuShotIsTheSoftwareShot()
    {
        QFETCH(QString, ratio);
        QFETCH(QString, size);
        QProcessEnvironment software = base();
        software.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        software.insert(QStringLiteral("QT_SCALE_FACTOR"), ratio);
        const QString drawn = dir.filePath(u"software.png"_s);
        QCOMPARE(shoot(software, QStringList{size, drawn} + steps), 0);

        QProcessEnvironment gpu = base();
        gpu.insert(QStringLiteral("DISPLAY"), display);
        gpu.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("rhi"));
        gpu.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
        gpu.insert(QStringLiteral("QSG_INFO"), QStringLiteral("1"));
        gpu.insert(QStringLiteral("QT_SCALE_FACTOR"), ratio);
        const QString onGpu = dir.filePath(u"gpu.png"_s);
        QByteArray said;
        const int code = shoot(gpu, QStringList{size, onGpu} + steps, &said);
        if (!said.contains("backend OpenGL"))
            QSKIP("no OpenGL on this display");
        // The tool says why it failed last, after the renderer's own report; a message is cut at 1 KiB.
        QVERIFY2(code == 0, said.right(900).constData());

        const QImage a(drawn);
        const QImage b(onGpu);
        const QStringList sides = size.split(u'x');
        QCOMPARE(a.size(), QSize(sides.at(0).toInt(), sides.at(1).toInt()) * ratio.toInt());
        QCOMPARE(b.size(), a.size());
        // Text and curves are smoothed a little differently; a corner of a frame with the
        // rest left undrawn differs over most of the picture.
        const qreal share = differing(a, b);
        QVERIFY2(share < 0.03, qPrintable(QString::number(share)));
    }

    void theOffscreenGpuShotAtARatioIsRefused()
    {
        QProcessEnvironment gpu = base();
        gpu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        gpu.insert(QStringLiteral("DISPLAY"), display);
        gpu.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("rhi"));
        gpu.insert(QStringLiteral("QSG_INFO"), QStringLiteral("1"));
        gpu.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        const QString out = dir.filePath(u"refused.png"_s);
        QByteArray said;
        const int code = shoot(gpu, {u"360x640"_s, out, u"tap:Spill"_s}, &said);
        if (!said.contains("backend OpenGL"))
            QSKIP("no OpenGL offscreen here");
        QCOMPARE(code, 1);
        QVERIFY(!QFile::exists(out));
        QVERIFY2(said.contains("draws the GPU's frame only at ratio 1"), said.constData());
    }
};

QTEST_GUILESS_MAIN(ShotsTest)
#include "tst_shots.moc"
