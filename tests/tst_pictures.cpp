#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"

#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>

#include <algorithm>

namespace {

// The shared objects this process has mapped: its libraries and plugins.
QStringList mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    QStringList files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (const qsizetype slash = line.indexOf('/'); slash >= 0)
            files << QString::fromUtf8(line.mid(slash));
    }
    files.removeDuplicates();
    return files;
}

// The names of this process's threads.
QStringList threadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll().trimmed());
    }
    return names;
}

bool isImagePlugin(const QString &file)
{
    return file.contains(u"/imageformats/");
}

} // namespace

// Reading and painting the window's pictures costs no more than it must: no image plugin
// loaded, and no pool of threads started, for the rest of the run.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void pngReadWithoutAPlugin();
    void backgroundPaintedWithoutThreads();
};

void TestPictures::pngReadWithoutAPlugin()
{
    const QStringList before = mappedFiles();
    QVERIFY(!before.isEmpty());
    QVERIFY(std::none_of(before.cbegin(), before.cend(), isImagePlugin));
    const QImage picture
        = Toolkit::pngPicture(QStringLiteral(STUMPTICKER_TEST_DATA "/picture.png")).toImage();
    QCOMPARE(picture.size(), QSize(6, 4));
    QCOMPARE(picture.pixelColor(0, 0), QColor(0x20, 0x60, 0xa0));
    QCOMPARE(picture.pixelColor(1, 2), QColor(0xff, 0x80, 0x00));
    const QStringList mapped = mappedFiles();
    const auto plugin = std::find_if(mapped.cbegin(), mapped.cend(), isImagePlugin);
    QVERIFY2(plugin == mapped.cend(), qPrintable(*plugin));
    // What is not a PNG is not read, rather than handed to whatever plugin reads it.
    QVERIFY(Toolkit::pngPicture(QStringLiteral(STUMPTICKER_TEST_DATA "/not-rss.xml")).isNull());
    QVERIFY(Toolkit::pngPicture(QStringLiteral(STUMPTICKER_TEST_DATA "/missing.png")).isNull());
}

void TestPictures::backgroundPaintedWithoutThreads()
{
    // The window's size and a picture as large, under opaque controls, which leave the form
    // a region of many rectangles to paint.
    QImage picture(548, 193, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y, (x + y) % 256));
    }
    Toolkit::Form form(nullptr);
    form.setFixedSize(picture.size());
    form.setPicture(QPixmap::fromImage(picture));
    for (const QRect place : { QRect(10, 10, 100, 20), QRect(130, 30, 340, 120),
             QRect(20, 160, 60, 20), QRect(300, 170, 200, 15) }) {
        auto *control = new Toolkit::Label(&form);
        control->setGeometry(place);
        control->setAutoFillBackground(true);
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.repaint();

    const QStringList threads = threadNames();
    QVERIFY2(!threads.contains(u"Thread (pooled)"), qPrintable(threads.join(u", ")));
    // And the picture is there, around the controls.
    const QImage shown = form.grab().toImage();
    for (const QPoint at :
        { QPoint(0, 0), QPoint(120, 25), QPoint(547, 192), QPoint(5, 100), QPoint(490, 100) })
        QCOMPARE(shown.pixelColor(at), picture.pixelColor(at));
}

STUMPTICKER_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
