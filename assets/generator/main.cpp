// Draws Stumpticker's pictures from code so they can be rebuilt and tweaked at any time:
// the faded match scene behind the window, the publisher logo and the application icon
// (the window's, plus PNGs for the desktop icon theme). The background and the logo also
// come at twice the size, drawn by the same code, for screens with a device pixel ratio of 2.
//
// Every picture is a PNG, which the program reads with the reader built into Qt, without an
// image plugin or a library of its own loaded at start. The background and the logo keep the
// look they had as JPEGs (quality 90) and the window icon that of a 16-colour .ico: each is
// encoded so, decoded again, and stored losslessly, pixel for pixel what the program showed.
//
// Usage: generate-assets <output-directory>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Small helpers

// Our own tiny generator, so the crowd comes out identical on every machine and Qt version.
class Dice
{
public:
    explicit Dice(uint32_t seed) : m_state(seed) { }

    uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    double uniform(double lo, double hi) { return lo + (hi - lo) * (next() % 10000) / 10000.0; }
    int below(int n) { return int(next() % uint32_t(n)); }

private:
    uint32_t m_state;
};

bool fail(const QString &message)
{
    std::fprintf(stderr, "generate-assets: %s\n", qPrintable(message));
    return false;
}

// compression: Qt's scale, 0 to 100; the default unless given.
bool writePng(const QImage &image, const QString &path, int compression = -1)
{
    QImageWriter writer(path, "png");
    writer.setCompression(compression);
    if (!writer.write(image))
        return fail(path + ": " + writer.errorString());
    return true;
}

// The smallest PNG file, for the pictures compiled into the program: it reads them whole.
constexpr int smallest = 100;

// The picture as a file in the given format, read back: what a program showed of that file.
QImage throughFile(const QByteArray &file, const char *format)
{
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, format);
    const QImage image = reader.read();
    if (image.isNull())
        fail(QString("cannot read back a %1 file: %2").arg(format, reader.errorString()));
    return image;
}

// The look of a progressive JPEG of quality 90, kept as a PNG.
bool writeJpegLook(const QImage &image, const QString &path)
{
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    QImageWriter writer(&jpeg, "jpg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(true);
    writer.setOptimizedWrite(true);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return fail(path + ": " + writer.errorString());
    const QImage decoded = throughFile(jpeg.data(), "jpg");
    return !decoded.isNull() && writePng(decoded, path, smallest);
}

// Blends every pixel toward white; amountForRow(y) gives the share of white for that row.
template<typename AmountForRow> void fadeTowardWhite(QImage &image, AmountForRow amountForRow)
{
    for (int y = 0; y < image.height(); ++y) {
        const double amount = amountForRow(y);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            auto blend = [amount](int c) { return int(c + (255 - c) * amount + 0.5); };
            line[x] = qRgb(blend(qRed(line[x])), blend(qGreen(line[x])), blend(qBlue(line[x])));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Background: a pale match scene, seen side-on from high in the stands.

constexpr int SceneWidth = 548;
constexpr int SceneHeight = 194;

// The playing area; the pitch sits near the bottom edge, the one band of the window that the
// score boxes leave uncovered over its full width.
const QRectF FieldOval(274 - 340, 174 - 130, 680, 260);

struct Pose
{
    QPointF head;
    QPointF neck;
    QPointF hip;
    QPointF backKnee, backFoot;
    QPointF frontKnee, frontFoot;
    QPointF backElbow, backHand;
    QPointF frontElbow, frontHand;
    // The bat is held in both hands and runs from them to this point.
    std::optional<QPointF> batTip = std::nullopt;
};

// Poses are in units of body height, feet on y = 0, facing right (+x).
const Pose Standing {
    .head = {0.0, -0.90},
    .neck = {0.0, -0.79},
    .hip = {0.0, -0.47},
    .backKnee = {-0.04, -0.24},
    .backFoot = {-0.06, 0.0},
    .frontKnee = {0.04, -0.24},
    .frontFoot = {0.06, 0.0},
    .backElbow = {-0.07, -0.62},
    .backHand = {-0.06, -0.45},
    .frontElbow = {0.07, -0.62},
    .frontHand = {0.08, -0.45},
};
const Pose ReadyFielder {
    .head = {0.05, -0.86},
    .neck = {0.02, -0.75},
    .hip = {-0.03, -0.46},
    .backKnee = {-0.06, -0.23},
    .backFoot = {-0.12, 0.0},
    .frontKnee = {0.08, -0.24},
    .frontFoot = {0.11, 0.0},
    .backElbow = {0.03, -0.58},
    .backHand = {0.11, -0.47},
    .frontElbow = {0.10, -0.59},
    .frontHand = {0.17, -0.49},
};
const Pose SlipCrouch {
    .head = {0.11, -0.76},
    .neck = {0.07, -0.66},
    .hip = {-0.06, -0.40},
    .backKnee = {0.03, -0.22},
    .backFoot = {-0.07, 0.0},
    .frontKnee = {0.10, -0.22},
    .frontFoot = {0.14, 0.0},
    .backElbow = {0.12, -0.50},
    .backHand = {0.19, -0.37},
    .frontElbow = {0.16, -0.52},
    .frontHand = {0.24, -0.40},
};
const Pose KeeperCrouch {
    .head = {0.09, -0.68},
    .neck = {0.05, -0.58},
    .hip = {-0.08, -0.32},
    .backKnee = {0.06, -0.30},
    .backFoot = {0.0, 0.0},
    .frontKnee = {0.11, -0.28},
    .frontFoot = {0.07, 0.0},
    .backElbow = {0.12, -0.42},
    .backHand = {0.20, -0.30},
    .frontElbow = {0.15, -0.44},
    .frontHand = {0.23, -0.33},
};
const Pose BatsmanBacklift {
    .head = {0.07, -0.87},
    .neck = {0.03, -0.77},
    .hip = {-0.03, -0.47},
    .backKnee = {-0.08, -0.23},
    .backFoot = {-0.12, 0.0},
    .frontKnee = {0.10, -0.24},
    .frontFoot = {0.15, 0.0},
    .backElbow = {-0.09, -0.62},
    .backHand = {-0.12, -0.72},
    .frontElbow = {-0.01, -0.64},
    .frontHand = {-0.10, -0.71},
    .batTip = QPointF {-0.50, -0.98},
};
const Pose BatsmanBackingUp {
    .head = {0.03, -0.89},
    .neck = {0.01, -0.78},
    .hip = {-0.02, -0.47},
    .backKnee = {-0.06, -0.24},
    .backFoot = {-0.10, 0.0},
    .frontKnee = {0.07, -0.24},
    .frontFoot = {0.12, 0.0},
    .backElbow = {-0.06, -0.62},
    .backHand = {-0.04, -0.46},
    .frontElbow = {0.10, -0.60},
    .frontHand = {0.17, -0.46},
    .batTip = QPointF {0.32, -0.04},
};
const Pose BowlerDelivery {
    .head = {-0.08, -0.89},
    .neck = {-0.06, -0.78},
    .hip = {-0.02, -0.46},
    .backKnee = {-0.16, -0.22},
    .backFoot = {-0.30, -0.04},
    .frontKnee = {0.16, -0.26},
    .frontFoot = {0.28, 0.0},
    .backElbow = {-0.07, -0.98},
    .backHand = {-0.05, -1.15},
    .frontElbow = {0.08, -0.82},
    .frontHand = {0.21, -0.88},
};

enum class Headwear { Cap, Helmet, SunHat };

struct Kit
{
    QColor shirt;
    QColor trousers;
    QColor headwear;
    Headwear style;
    bool gloves = false;
};

const QColor Cream(246, 244, 236);
const QColor CreamShade(236, 233, 222);
const Kit BattingKit {Cream, CreamShade, QColor(28, 42, 92), Headwear::Helmet};
const Kit FieldingKit {Cream, CreamShade, QColor(122, 32, 44), Headwear::Cap};
const Kit KeeperKit {Cream, CreamShade, QColor(122, 32, 44), Headwear::Cap, true};
const Kit UmpireKit {QColor(196, 212, 228), QColor(58, 60, 72), QColor(250, 250, 246),
                     Headwear::SunHat};

struct Player
{
    const Pose *pose;
    const Kit *kit;
    QPointF feet;
    bool facingLeft;
    QColor skin;
};

// Things further up the picture are further away, so people shrink with their y.
qreal heightAt(qreal feetY)
{
    return 0.14 * feetY - 2.4;
}

void drawHead(QPainter &p, const Player &player)
{
    const Pose &pose = *player.pose;
    const Kit &kit = *player.kit;
    const QPointF h = pose.head;
    const qreal r = 0.085;

    p.setPen(QPen(QColor(70, 76, 70), 0.03));
    p.setBrush(player.skin);
    p.drawEllipse(h, r, r);

    p.setBrush(kit.headwear);
    switch (kit.style) {
    case Headwear::Cap: {
        QPainterPath crown;
        crown.moveTo(h + QPointF(-r, -0.01));
        crown.arcTo(QRectF(h.x() - r, h.y() - r - 0.01, 2 * r, 2 * r), 180, -180);
        crown.lineTo(h + QPointF(r + 0.06, -0.01)); // peak
        crown.closeSubpath();
        p.drawPath(crown);
        break;
    }
    case Headwear::Helmet: {
        QPainterPath shell;
        shell.moveTo(h + QPointF(-r - 0.01, 0.02));
        shell.arcTo(QRectF(h.x() - r - 0.01, h.y() - r - 0.02, 2 * r + 0.02, 2 * r + 0.02), 200,
                    -200);
        shell.closeSubpath();
        p.drawPath(shell);
        p.setPen(QPen(QColor(150, 150, 150), 0.025)); // grille
        p.drawLine(h + QPointF(r + 0.01, -0.01), h + QPointF(r + 0.01, 0.07));
        break;
    }
    case Headwear::SunHat:
        p.drawRect(QRectF(h.x() - 0.07, h.y() - 0.13, 0.14, 0.08));
        p.drawEllipse(QPointF(h.x(), h.y() - 0.05), 0.16, 0.03);
        break;
    }
}

void drawPlayer(QPainter &p, const Player &player)
{
    const Pose &pose = *player.pose;
    const Kit &kit = *player.kit;
    const qreal height = heightAt(player.feet.y());

    p.save();
    p.translate(player.feet);
    p.scale(player.facingLeft ? -height : height, height);

    // Soft shadow under the feet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 20, 70));
    p.drawEllipse(QPointF(0.0, 0.0), 0.24, 0.045);

    const QPointF shoulder = pose.neck + (pose.hip - pose.neck) * 0.08;

    struct Stroke
    {
        std::vector<QPointF> points;
        qreal width;
        QColor colour;
    };
    std::vector<Stroke> strokes {
        {{pose.hip, pose.backKnee, pose.backFoot}, 0.10, kit.trousers},
        {{shoulder, pose.backElbow, pose.backHand}, 0.075, kit.shirt},
        {{pose.neck, pose.hip}, 0.17, kit.shirt},
        {{pose.hip, pose.frontKnee, pose.frontFoot}, 0.10, kit.trousers},
        {{shoulder, pose.frontElbow, pose.frontHand}, 0.075, kit.shirt},
    };
    if (pose.batTip) {
        const QPointF grip = (pose.backHand + pose.frontHand) / 2;
        const QPointF shoulderOfBlade = grip + (*pose.batTip - grip) * 0.3;
        strokes.push_back({{grip, shoulderOfBlade}, 0.035, QColor(60, 60, 60)});
        strokes.push_back({{shoulderOfBlade, *pose.batTip}, 0.075, QColor(226, 202, 150)});
    }

    auto strokePath = [&p](const Stroke &stroke, qreal width, const QColor &colour) {
        QPainterPath path(stroke.points.front());
        for (size_t i = 1; i < stroke.points.size(); ++i)
            path.lineTo(stroke.points[i]);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
    // Outline everything first, then fill: the figure reads as one silhouette with a thin rim,
    // which keeps white kit visible on the pale grass.
    for (const Stroke &stroke : strokes)
        strokePath(stroke, stroke.width + 0.05, QColor(70, 76, 70));
    for (const Stroke &stroke : strokes)
        strokePath(stroke, stroke.width, stroke.colour);

    if (kit.gloves) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(226, 140, 56));
        p.drawEllipse(pose.backHand, 0.05, 0.05);
        p.drawEllipse(pose.frontHand, 0.05, 0.05);
    }

    drawHead(p, player);
    p.restore();
}

void drawSky(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, 30);
    sky.setColorAt(0.0, QColor(150, 190, 232));
    sky.setColorAt(1.0, QColor(206, 226, 244));
    p.fillRect(QRectF(0, 0, SceneWidth, 30), sky);
}

void drawStands(QPainter &p, Dice &dice)
{
    p.fillRect(QRectF(0, 22, SceneWidth, 110), QColor(118, 122, 136));

    // Shade under the roof.
    QLinearGradient roof(0, 22, 0, 32);
    roof.setColorAt(0.0, QColor(64, 70, 86));
    roof.setColorAt(1.0, QColor(118, 122, 136, 0));
    p.fillRect(QRectF(0, 22, SceneWidth, 10), roof);

    // The crowd: rows of little heads in shirts of every colour.
    const std::array<QColor, 9> shirts {
        QColor(230, 230, 225), QColor(40, 70, 150),   QColor(200, 60, 50),
        QColor(240, 200, 60),  QColor(60, 130, 80),   QColor(240, 150, 60),
        QColor(90, 90, 100),   QColor(150, 190, 230), QColor(170, 60, 120)};
    p.setPen(Qt::NoPen);
    int rowIndex = 0;
    for (qreal y = 27; y < 130; y += 3.4, ++rowIndex) {
        for (qreal x = (rowIndex % 2) * 1.6; x < SceneWidth + 2; x += dice.uniform(2.6, 3.6)) {
            if (dice.below(9) == 0)
                continue; // an empty seat now and then
            p.setBrush(shirts[size_t(dice.below(int(shirts.size())))]);
            p.drawEllipse(QPointF(x + dice.uniform(-0.4, 0.4), y + dice.uniform(-0.4, 0.4)), 1.3,
                          1.3);
        }
        if (rowIndex % 5 == 4) // walkway between tiers
            p.fillRect(QRectF(0, y + 1.6, SceneWidth, 0.9), QColor(170, 172, 180));
    }
}

void drawField(QPainter &p)
{
    // Advertising boards just outside the rope.
    const std::array<QColor, 3> boards {QColor(30, 60, 140), QColor(200, 50, 50),
                                        QColor(240, 240, 236)};
    const QRectF boardRing = FieldOval.adjusted(-3, -3, 3, 3);
    for (int i = 0; i < 360 / 6; ++i) {
        p.setPen(QPen(boards[size_t(i) % boards.size()], 5, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(boardRing, i * 6 * 16, 6 * 16);
    }

    QPainterPath oval;
    oval.addEllipse(FieldOval);
    p.fillPath(oval, QColor(88, 166, 76));

    // Mowing stripes.
    p.save();
    p.setClipPath(oval);
    for (int x = -40, i = 0; x < SceneWidth + 40; x += 34, ++i) {
        if (i % 2)
            p.fillRect(QRectF(x, 0, 34, SceneHeight), QColor(100, 178, 86));
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 210), 1.2));
    p.drawEllipse(FieldOval.adjusted(6, 6, -6, -6)); // boundary rope

    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0, Qt::DashLine));
    p.drawEllipse(QPointF(274, 176), 190, 60); // fielding circle
}

void drawStumps(QPainter &p, qreal x, qreal baseY)
{
    const qreal height = 10;
    for (qreal dx : {-1.6, 0.0, 1.6}) {
        p.setPen(QPen(QColor(90, 80, 60), 1.9, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x + dx, baseY), QPointF(x + dx, baseY - height - 0.3));
        p.setPen(QPen(QColor(238, 226, 190), 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x + dx, baseY), QPointF(x + dx, baseY - height));
    }
    p.setPen(QPen(QColor(90, 80, 60), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - 2.6, baseY - height - 0.6), QPointF(x + 2.6, baseY - height - 0.6));
}

void drawPitch(QPainter &p)
{
    const QRectF pitch(176, 171, 196, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(216, 196, 146));
    p.drawRect(pitch);
    // Worn patches where the bowlers land and the batsmen stand.
    p.setBrush(QColor(200, 176, 124));
    for (qreal x : {198.0, 350.0})
        p.drawEllipse(QPointF(x, 177), 12, 4.5);

    p.setPen(QPen(QColor(255, 255, 255), 1.0));
    for (qreal x : {192.0, 356.0}) // popping creases
        p.drawLine(QPointF(x, 169), QPointF(x, 185));
    for (qreal x : {184.0, 364.0}) // bowling creases
        p.drawLine(QPointF(x, 172), QPointF(x, 182));
}

// Everything is drawn in 1x units; scale multiplies the pixels, never the layout.
QImage drawBackground(int scale)
{
    QImage image(SceneWidth * scale, SceneHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    Dice dice(20240611);

    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        drawSky(p);
        drawStands(p, dice);
        drawField(p);
        drawPitch(p);

        const QColor skins[] = {QColor(236, 196, 160), QColor(198, 150, 108), QColor(150, 104, 70),
                                QColor(112, 74, 50)};
        // Everyone stays clear of the score boxes; the near players stand in the bottom band,
        // the outfielders in the strip just under the list.
        std::vector<Player> players {
            {&KeeperCrouch, &KeeperKit, {166, 180}, false, skins[0]},
            {&SlipCrouch, &FieldingKit, {140, 177}, false, skins[2]},
            {&BatsmanBacklift, &BattingKit, {198, 180}, false, skins[1]},
            {&BowlerDelivery, &FieldingKit, {344, 181}, true, skins[3]},
            {&ReadyFielder, &UmpireKit, {394, 176}, true, skins[0]},
            {&BatsmanBackingUp, &BattingKit, {380, 190}, true, skins[2]},
            {&ReadyFielder, &FieldingKit, {64, 187}, false, skins[1]},
            {&ReadyFielder, &FieldingKit, {476, 190}, true, skins[0]},
            {&Standing, &FieldingKit, {524, 172}, true, skins[2]},
            {&ReadyFielder, &FieldingKit, {52, 87}, false, skins[0]},
            {&Standing, &FieldingKit, {112, 70}, false, skins[3]},
            {&ReadyFielder, &FieldingKit, {190, 84}, false, skins[1]},
            {&Standing, &FieldingKit, {298, 80}, true, skins[0]},
            {&ReadyFielder, &FieldingKit, {414, 85}, true, skins[2]},
            {&Standing, &FieldingKit, {510, 87}, true, skins[1]},
        };
        std::stable_sort(players.begin(), players.end(),
                         [](const Player &a, const Player &b) { return a.feet.y() < b.feet.y(); });

        bool stumpsDrawn = false;
        for (const Player &player : players) {
            // Stumps stand at the middle of the pitch; players nearer the camera cover them.
            if (!stumpsDrawn && player.feet.y() > 178) {
                drawStumps(p, 184, 178);
                drawStumps(p, 364, 178);
                stumpsDrawn = true;
            }
            drawPlayer(p, player);
        }

        // The ball, on its way down the pitch.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 30, 30));
        p.drawEllipse(QPointF(262, 169), 1.4, 1.4);
    }

    // Fade the whole scene far back so dark text stays readable on it, and even more under the
    // title along the top, where it is nearly white.
    fadeTowardWhite(image, [scale](int row) {
        const double scene = 0.83;
        const double title = 0.96;
        // The 1x row whose centre matches this row's, so a dense row fades like its 1x row.
        const double y = (row + 0.5) / scale - 0.5;
        if (y <= 19)
            return title;
        if (y >= 23)
            return scene;
        return title + (scene - title) * (y - 19) / 4.0;
    });

    // Close glyph, centred in the button area x 525..544, y 0..17, clear of the top two rows.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(QPen(QColor(72, 72, 72), 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(531, 5), QPointF(539, 13));
    p.drawLine(QPointF(539, 5), QPointF(531, 13));
    return image;
}

// ---------------------------------------------------------------------------------------------
// Logo: a blue badge with a white cricket ball. It is shown squeezed to 25 x 25, i.e. halved
// across but only cut to 5/8 down, so it is drawn 1.25 times wider than tall to look round there.

QImage drawLogo(int scale)
{
    QImage image(50 * scale, 40 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    QLinearGradient badge(0, 1, 0, 39);
    badge.setColorAt(0.0, QColor(112, 139, 222));
    badge.setColorAt(1.0, QColor(28, 48, 124));
    p.setPen(QPen(QColor(22, 36, 96), 1.0));
    p.setBrush(badge);
    p.drawRoundedRect(QRectF(0.5, 0.5, 49, 39), 9, 7);

    p.translate(25, 20.5);
    p.scale(1.25, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 26, 74, 110));
    p.drawEllipse(QPointF(0.6, 1.2), 12.5, 12.5); // shadow
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 12.5, 12.5);

    // Seam: two stitched lines curving across the ball.
    QPainterPath ball;
    ball.addEllipse(QPointF(0, 0), 12.5, 12.5);
    p.setClipPath(ball);
    p.rotate(-35);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(44, 70, 160), 1.6, Qt::SolidLine, Qt::FlatCap));
    for (qreal offset : {-1.9, 1.9}) {
        QPainterPath seam;
        seam.moveTo(-14, offset - 2.5);
        seam.quadTo(0, offset + 3.5, 14, offset - 2.5);
        p.drawPath(seam);
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Icon: stumps, bails and a ball on grass, drawn pixel-exact in four flat colours so it also
// fits a 16-colour .ico.

constexpr QRgb IconGrass = qRgb(51, 204, 102);
constexpr QRgb IconStump = qRgb(220, 229, 45);
constexpr QRgb IconBailEnd = qRgb(229, 177, 45);
constexpr QRgb IconBall = qRgb(204, 51, 51);
constexpr std::array<QRgb, 4> IconColours {IconGrass, IconStump, IconBailEnd, IconBall};

QImage drawIcon()
{
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(IconGrass);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing, false);

    for (int left : {15, 20, 25}) // three stumps, rows 9..28
        p.fillRect(QRect(left, 9, 3, 20), QColor(IconStump));

    // Two bails bridging the stumps, overhanging a pixel at the outer sides.
    for (auto [left, right] : {std::pair {14, 20}, std::pair {22, 28}}) {
        p.fillRect(QRect(left, 7, right - left + 1, 2), QColor(IconStump));
        p.fillRect(QRect(left, 7, 1, 2), QColor(IconBailEnd));
        p.fillRect(QRect(right, 7, 1, 2), QColor(IconBailEnd));
    }

    // Ball: 7 px across, centred on pixel (7, 24); filled row by row to stay crisp.
    const int cx = 7, cy = 24;
    for (int dy = -3; dy <= 3; ++dy) {
        int half = 0;
        while ((half + 1) * (half + 1) + dy * dy <= 12) // radius 3.5 squared, rounded down
            ++half;
        p.fillRect(QRect(cx - half, cy + dy, 2 * half + 1, 1), QColor(IconBall));
    }
    return icon;
}

void appendLe16(QByteArray &out, uint16_t value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

void appendLe32(QByteArray &out, uint32_t value)
{
    appendLe16(out, uint16_t(value & 0xffff));
    appendLe16(out, uint16_t(value >> 16));
}

// The window icon as a 16-colour .ico shows it, kept as a PNG. Qt's ico writer only does
// 32 bpp, so the 4 bpp container is made by hand: ICONDIR, one ICONDIRENTRY, then a
// BITMAPINFOHEADER (double height: colour + mask), a 16-entry BGRA palette, the 4 bpp colour
// rows and the 1 bpp AND mask, both bottom-up.
bool writeIco4bppLook(const QImage &icon, const QString &path)
{
    const int size = icon.width();
    const int colourStride = (size * 4 + 31) / 32 * 4;
    const int maskStride = (size + 31) / 32 * 4;
    const uint32_t imageBytes = uint32_t((colourStride + maskStride) * size);
    const uint32_t headerBytes = 40 + 16 * 4;

    QByteArray out;
    appendLe16(out, 0); // reserved
    appendLe16(out, 1); // type: icon
    appendLe16(out, 1); // one image

    out.append(char(size));
    out.append(char(size));
    out.append(char(16)); // palette size
    out.append(char(0));
    appendLe16(out, 1); // planes
    appendLe16(out, 4); // bits per pixel
    appendLe32(out, headerBytes + imageBytes);
    appendLe32(out, 6 + 16); // image data follows this one entry

    appendLe32(out, 40);
    appendLe32(out, uint32_t(size));
    appendLe32(out, uint32_t(size * 2));
    appendLe16(out, 1);
    appendLe16(out, 4);
    appendLe32(out, 0); // BI_RGB
    appendLe32(out, imageBytes);
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 16);
    appendLe32(out, 0);

    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < int(IconColours.size()) ? IconColours[size_t(i)] : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }

    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(colourStride, 0);
        for (int x = 0; x < size; ++x) {
            const QRgb c = icon.pixel(x, y) | 0xff000000;
            const auto found = std::find(IconColours.begin(), IconColours.end(), c);
            if (found == IconColours.end())
                return fail(QString("icon pixel %1,%2 is not a palette colour").arg(x).arg(y));
            const int index = int(found - IconColours.begin());
            row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        out.append(row);
    }
    out.append(QByteArray(maskStride * size, 0)); // nothing transparent

    const QImage decoded = throughFile(out, "ico");
    return !decoded.isNull() && writePng(decoded, path, smallest);
}

// ---------------------------------------------------------------------------------------------
// Read everything back the way the program will, to catch a broken file before it is committed.

// Mean per-channel difference (0..255) allowed between a halved dense picture and its 1x one;
// they differ only by antialiasing and the JPEG look's noise, about 4 on the small logo.
constexpr double MaxDenseDifference = 8.0;

bool checkPicture(const QString &path, QSize expected)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return fail(path + ": cannot read back: " + reader.errorString());
    if (image.size() != expected)
        return fail(QString("%1: %2 x %3, expected %4 x %5")
                        .arg(path)
                        .arg(image.width())
                        .arg(image.height())
                        .arg(expected.width())
                        .arg(expected.height()));
    return true;
}

// The dense picture, halved, must look like the 1x one: same drawing, only sharper.
bool checkDenseMatches(const QString &densePath, const QString &path)
{
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QImage halved
        = QImage(densePath)
              .convertToFormat(QImage::Format_RGB32)
              .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull() || halved.size() != image.size())
        return fail(densePath + ": cannot compare with " + path);
    double total = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = halved.pixel(x, y);
            total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                + std::abs(qBlue(a) - qBlue(b));
        }
    }
    const double mean = total / (3.0 * image.width() * image.height());
    if (mean > MaxDenseDifference)
        return fail(QString("%1: halved, differs from %2 by %3 per channel on average")
                        .arg(densePath, path)
                        .arg(mean, 0, 'f', 2));
    return true;
}

// The window's close button is the area x 525..544, y 0..17; the glyph must be drawn there
// and nowhere else along the title, and leave the top rows light.
bool checkCloseGlyph(const QString &path, int scale)
{
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QRect button(525 * scale, 0, 20 * scale, 18 * scale);
    bool glyphFound = false;
    for (int y = 0; y < button.bottom() + 1; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (y < 4 * scale && grey < 220)
                return fail(
                    QString("%1: dark pixel at %2,%3 in the top rows").arg(path).arg(x).arg(y));
            if (grey >= 160)
                continue;
            if (!button.contains(x, y))
                return fail(QString("%1: dark pixel at %2,%3 outside the close button")
                                .arg(path)
                                .arg(x)
                                .arg(y));
            glyphFound = true;
        }
    }
    if (!glyphFound)
        return fail(path + ": no close glyph");
    return true;
}

bool checkIconColours(const QString &path, QSize expected)
{
    if (!checkPicture(path, expected))
        return false;
    const QImage image(path);
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    const QSet<QRgb> wanted(IconColours.begin(), IconColours.end());
    if (seen != wanted)
        return fail(QString("%1: has %2 colours, not exactly the four icon colours")
                        .arg(path)
                        .arg(seen.size()));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate-assets <output-directory>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        fail(out.path() + ": cannot create");
        return 1;
    }

    const QImage icon = drawIcon();
    const QImage bigIcon = icon.transformed(QTransform::fromScale(4, 4), Qt::FastTransformation);

    const bool ok = writeJpegLook(drawBackground(1), out.filePath("background.png"))
        && writeJpegLook(drawBackground(2), out.filePath("background@2x.png"))
        && writeJpegLook(drawLogo(1), out.filePath("logo.png"))
        && writeJpegLook(drawLogo(2), out.filePath("logo@2x.png"))
        && writeIco4bppLook(icon, out.filePath("icon.png"))
        && writePng(icon, out.filePath("stumpticker-32.png"))
        && writePng(bigIcon, out.filePath("stumpticker-128.png"))
        && checkPicture(out.filePath("background.png"), QSize(548, 194))
        && checkPicture(out.filePath("background@2x.png"), QSize(1096, 388))
        && checkPicture(out.filePath("logo.png"), QSize(50, 40))
        && checkPicture(out.filePath("logo@2x.png"), QSize(100, 80))
        && checkDenseMatches(out.filePath("background@2x.png"), out.filePath("background.png"))
        && checkDenseMatches(out.filePath("logo@2x.png"), out.filePath("logo.png"))
        && checkCloseGlyph(out.filePath("background.png"), 1)
        && checkCloseGlyph(out.filePath("background@2x.png"), 2)
        && checkIconColours(out.filePath("icon.png"), QSize(32, 32))
        && checkIconColours(out.filePath("stumpticker-32.png"), QSize(32, 32))
        && checkIconColours(out.filePath("stumpticker-128.png"), QSize(128, 128));
    if (!ok)
        return 1;
    std::printf("generate-assets: wrote and checked 7 pictures in %s\n", qPrintable(out.path()));
    return 0;
}
