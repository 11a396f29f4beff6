#include "ui/panelpicture.h"

#include "testmain.h"

#include <QColor>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include <array>

using Ui::PanelState;

Q_DECLARE_METATYPE(PanelState)

namespace {

constexpr std::array states { PanelState::Normal, PanelState::FeedFailing,
    PanelState::ScoreChanged };

// The share of pixels that a person sees as changed from one picture to the other.
double changedShare(const QImage &a, const QImage &b)
{
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int difference = qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q))
                + qAbs(qBlue(p) - qBlue(q)) + qAbs(qAlpha(p) - qAlpha(q));
            if (difference > 96)
                ++changed;
        }
    }
    return double(changed) / (a.width() * a.height());
}

// The share of the opaque pixels that carry a colour (not a grey).
double colourfulShare(const QImage &image)
{
    int opaque = 0;
    int colourful = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 255)
                continue;
            ++opaque;
            if (pixel.hsvSaturation() > 30)
                ++colourful;
        }
    }
    return double(colourful) / opaque;
}

// Rows crossing the three stumps on nothing but the tile, within its edge: three colours
// only (edge, tile, stump), changing eight times. Edges between pixels would blend them into
// others.
int sharpStumpRows(const QImage &image)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        QSet<QRgb> colours;
        int changes = 0;
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
            if (x > 0 && image.pixel(x, y) != image.pixel(x - 1, y))
                ++changes;
        }
        if (colours.size() == 3 && changes == 8)
            ++rows;
    }
    return rows;
}

// The image as drawn for one device pixel ratio, to compare with a drawing of its size.
QImage pixelsOf(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

class TestPanelPicture : public QObject
{
    Q_OBJECT

private slots:
    void drawnAtItsSize_data();
    void drawnAtItsSize();
    void statesTellApart_data();
    void statesTellApart();
    void iconHoldsEverySize_data();
    void iconHoldsEverySize();
    void denseScreensGetTheirOwnDrawing();
};

void TestPanelPicture::drawnAtItsSize_data()
{
    QTest::addColumn<int>("pixels");
    for (const int pixels : Ui::panelPixelSizes)
        QTest::addRow("%d px", pixels) << pixels;
}

void TestPanelPicture::drawnAtItsSize()
{
    QFETCH(const int, pixels);
    const QImage picture = Ui::panelPicture(PanelState::Normal, pixels);
    QCOMPARE(picture.size(), QSize(pixels, pixels));
    // A tile with rounded corners, which lets the panel's own colour through.
    QVERIFY(qAlpha(picture.pixel(0, 0)) < 32);
    QVERIFY(qAlpha(picture.pixel(pixels - 1, pixels - 1)) < 32);
    QCOMPARE(qAlpha(picture.pixel(pixels / 2, pixels / 2)), 255);
    // The stumps are sharp along a good part of their height, at the smallest size too.
    QVERIFY2(sharpStumpRows(picture) >= pixels / 5,
        qPrintable(QStringLiteral("%1 sharp rows").arg(sharpStumpRows(picture))));
    // The same picture every time.
    QCOMPARE(Ui::panelPicture(PanelState::Normal, pixels), picture);
}

void TestPanelPicture::statesTellApart_data()
{
    drawnAtItsSize_data();
}

void TestPanelPicture::statesTellApart()
{
    QFETCH(const int, pixels);
    const QImage normal = Ui::panelPicture(PanelState::Normal, pixels);
    const QImage failing = Ui::panelPicture(PanelState::FeedFailing, pixels);
    const QImage changed = Ui::panelPicture(PanelState::ScoreChanged, pixels);

    // Each state stands out from the others in a good share of the picture.
    QVERIFY2(changedShare(normal, failing) > 0.3,
        qPrintable(QString::number(changedShare(normal, failing))));
    QVERIFY2(changedShare(normal, changed) > 0.08,
        qPrintable(QString::number(changedShare(normal, changed))));
    QVERIFY2(changedShare(failing, changed) > 0.3,
        qPrintable(QString::number(changedShare(failing, changed))));
    // A failing feed greys the picture, all but its mark; the other states are in colour.
    QVERIFY(colourfulShare(normal) > 0.8);
    QVERIFY(colourfulShare(changed) > 0.8);
    QVERIFY2(colourfulShare(failing) < 0.3, qPrintable(QString::number(colourfulShare(failing))));
    QVERIFY(colourfulShare(failing) > 0.02);
    // The marks take the top right-hand corner and leave the rest as it was.
    const QRect rest(0, pixels / 2, pixels, pixels / 2);
    QCOMPARE(changed.copy(rest), normal.copy(rest));
    QVERIFY(changedShare(changed.copy(QRect(pixels / 2, 0, pixels / 2, pixels / 2)),
                normal.copy(QRect(pixels / 2, 0, pixels / 2, pixels / 2)))
        > 0.3);
}

void TestPanelPicture::iconHoldsEverySize_data()
{
    QTest::addColumn<PanelState>("state");
    QTest::newRow("normal") << PanelState::Normal;
    QTest::newRow("feed failing") << PanelState::FeedFailing;
    QTest::newRow("score changed") << PanelState::ScoreChanged;
}

void TestPanelPicture::iconHoldsEverySize()
{
    QFETCH(const PanelState, state);
    const QIcon icon = Ui::panelIcon(state);
    QList<QSize> expected;
    for (const int pixels : Ui::panelPixelSizes)
        expected.append(QSize(pixels, pixels));
    QCOMPARE(icon.availableSizes(), expected);
    // Each size asked for is its own drawing, not a scaling of another.
    for (const int pixels : Ui::panelPixelSizes) {
        const QPixmap pixmap = icon.pixmap(QSize(pixels, pixels), 1.0);
        QCOMPARE(pixmap.size(), QSize(pixels, pixels));
        QCOMPARE(pixelsOf(pixmap), Ui::panelPicture(state, pixels));
    }
}

void TestPanelPicture::denseScreensGetTheirOwnDrawing()
{
    // A 22 and a 24 px panel, a 16 px menu and a 48 px dock on a screen of twice the density.
    for (const PanelState state : states) {
        const QIcon icon = Ui::panelIcon(state);
        for (const int logical : { 16, 22, 24, 48 }) {
            const QPixmap pixmap = icon.pixmap(QSize(logical, logical), 2.0);
            QCOMPARE(pixmap.size(), QSize(logical * 2, logical * 2));
            QCOMPARE(pixmap.devicePixelRatio(), 2.0);
            QCOMPARE(pixelsOf(pixmap), Ui::panelPicture(state, logical * 2));
        }
    }
}

STUMPTICKER_TEST_MAIN(TestPanelPicture)
#include "tst_panelpicture.moc"
