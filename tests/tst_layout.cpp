/*
 * Tests the score window's fixed layout, its colours and the pixels it draws, on the light scheme
 * and on desktop schemes that Qt is handed. Each test opens a fresh window through makeForm. It
 * then reads widget properties, walks the widget tree or compares pixels from QWidget::grab. The
 * palette snapshots taken in initTestCase are shared by every test: cleanup restores the desktop
 * one after each test. The scheme tests switch the application palette mid-test, and switchScheme
 * pumps events so the window has followed before anything is read.
 */
#include "app/application.h"
#include "app/program.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "ui/scorewindow.h"

#include "testdata.h"
#include "testmain.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>

// Needed so Qt::Alignment can be a QTest data column and be fetched with QFETCH in controls().
Q_DECLARE_METATYPE(Qt::Alignment)

namespace {

// The title bar's fill, expected in Label5's palette and in pixel rows 0 and 1 of every grab.
const QColor bar(112, 139, 222);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

// A dark scheme as a desktop hands it to Qt: the colours of Qt's GTK platform theme under a
// dark GTK theme.
QPalette darkDesktopPalette()
{
    const QColor window(0x32, 0x32, 0x32);
    const QColor text(0xf0, 0xf0, 0xf0);
    const QColor base(0x24, 0x24, 0x24);
    // Qt's nine-colour constructor takes windowText, button, light, dark, mid, text, bright text,
    // base and window in that order, so button and window share one colour and the three shades
    // are derived from it.
    QPalette palette(text, window, window.lighter(), window.darker(), window.darker(120), text,
        white, base, window);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, text);
    const QColor disabledText(0x82, 0x82, 0x82);
    // Only the text roles and Base get disabled colours; the other disabled roles keep what the
    // constructor set.
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

// A light scheme of a desktop's own, not Qt's.
QPalette tintedLightPalette()
{
    // Same nine-colour argument order as in darkDesktopPalette: here every role gets its own
    // colour, so a test can tell which role a control took.
    QPalette palette(QColor(0x30, 0x30, 0x30), QColor(0xee, 0xe8, 0xd5), QColor(0xff, 0xfb, 0xf0),
        QColor(0x93, 0xa1, 0xa1), QColor(0xc0, 0xb8, 0xa0), QColor(0x1c, 0x2b, 0x33), white,
        QColor(0xfd, 0xf6, 0xe3), QColor(0xee, 0xe8, 0xd5));
    // ButtonText differs from Text so that systemColours can tell the title strip's role apart
    // from the list heading's.
    palette.setColor(QPalette::ButtonText, QColor(0x20, 0x20, 0x60));
    return palette;
}

// WCAG 2 contrast ratio of two colours.
double contrast(const QColor &a, const QColor &b)
{
    // Relative luminance: each sRGB channel in 0..1 is linearised, then weighted by how bright
    // that primary looks.
    auto luminance = [](const QColor &colour) {
        auto channel = [](double value) {
            // Small values are on the linear toe of the sRGB curve, and the rest follow the 2.4
            // power segment.
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
            + 0.0722 * channel(colour.blueF());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    // The lighter colour's luminance goes on top, so the ratio is at least 1. Black against white
    // gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The desktop hands Qt another scheme; Qt tells the windows by a posted event.
void switchScheme(const QPalette &desktop)
{
    QApplication::setPalette(desktop);
    // Delivers the palette-change events now, so the caller's grabs and palette reads already see
    // the new scheme.
    QCoreApplication::processEvents();
}

} // namespace

// Needed for the QPalette data column of systemColours_data.
Q_DECLARE_METATYPE(QPalette)

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void window();
    void controls_data();
    void controls();
    void stackingAndTabOrder();
    void imagesStretchTheirPictures();
    void listShowsTwoRowsAndScrollsForMore();
    void renderedWindow();
    void hotSpotFrameHiddenUnderTheBar();
    void denseScreen();
    void systemColours_data();
    void systemColours();
    void followsTheDesktopWhenItChangesScheme();
    void darkSchemeShowsTheLightOnesWindow();

private:
    // The window as the program opens it.
    std::unique_ptr<App::Program> makeForm();

    // Taken before any dark palette is set, so it stays the baseline that selection contrast and
    // Highlight colours are measured against.
    QPalette m_lightPalette; // Qt's own, on a desktop that hands it no colours
    // The palette the suite runs under, dark or light. cleanup puts it back after every test.
    QPalette m_desktopPalette;
};

void TestLayout::initTestCase()
{
    App::configure(*qApp);
    // Read after App::configure, so the snapshot includes whatever the application sets on qApp.
    m_lightPalette = QApplication::palette();
    // The whole suite runs a second time on a desktop with a dark scheme, and must pass
    // unchanged there.
    if (qgetenv("TST_LAYOUT_SCHEME") == "dark")
        QApplication::setPalette(darkDesktopPalette());
    m_desktopPalette = QApplication::palette();
}

void TestLayout::cleanup()
{
    // systemColours and the scheme-switching tests change the application palette, and this stops
    // it from leaking into the next test.
    QApplication::setPalette(m_desktopPalette);
}

std::unique_ptr<App::Program> TestLayout::makeForm()
{
    // Both URLs point at the loopback interface, and the feed path comes from testdata.h.
    auto program = std::make_unique<App::Program>(
        QUrl("http://127.0.0.1:1" + feedPath), QUrl("http://127.0.0.1:1/"));
    program->start();
    // Aborts the whole run rather than failing one test, because no later check can read an
    // unexposed window.
    if (!QTest::qWaitForWindowExposed(&program->window()))
        qFatal("window not shown");
    return program;
}

void TestLayout::window()
{
    const auto program = makeForm();
    Ui::ScoreWindow *const form = &program->window();
    QCOMPARE(form->windowTitle(), "Stumpticker");
    // Minimum and maximum equal to the size mean the window cannot be resized.
    QCOMPARE(form->size(), QSize(548, 193));
    QCOMPARE(form->minimumSize(), QSize(548, 193));
    QCOMPARE(form->maximumSize(), QSize(548, 193));
    QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!form->windowIcon().isNull());
    // The icon's first available size is checked. value(0) yields an invalid size when the list is
    // empty, so a sizeless icon fails here too.
    QCOMPARE(form->windowIcon().availableSizes().value(0), QSize(32, 32));
    // The background picture is one row taller than the 193-pixel window.
    QCOMPARE(form->picture().size(), QSize(548, 194));
    const QRect screen = form->screen()->availableGeometry();
    // A tolerance of one pixel absorbs integer rounding of the centres, since 193 is odd.
    QVERIFY(qAbs(form->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(form->geometry().center().y() - screen.center().y()) <= 1);
}

void TestLayout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QColor>("background"); // invalid: transparent
    QTest::addColumn<QColor>("textColor");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    // The system colours are these on Qt's own light scheme, and on every dark one.
    const QColor none;
    const QColor windowBackground = white;
    const QColor windowText = black;
    const QColor buttonText = black;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    const QString standard = "DejaVu Sans Condensed";
    const QString arial = "Liberation Sans";

    // Streams the values in the order the columns were added above. A mismatch would make QFETCH
    // read the wrong type.
    auto row = [&](const char *name, QRect geometry, QString text, QString toolTip,
                   QColor background, QColor textColor, bool framed, Qt::Alignment alignment,
                   QString family, int pixelSize, bool bold) {
        QTest::newRow(name) << QString(name) << geometry << text << toolTip << background
                            << textColor << framed << alignment << family << pixelSize << bold;
    };
    // Rows use the window's own coordinates, so a frame line may start at -1 or -2 and be clipped
    // by the window edge.
    row("Label9", { 138, 158, 339, 19 }, "Scores from the live feed, refreshed every 30 seconds",
        "", none, buttonText, false, left, standard, 11, false);
    row("lblBr", { 5, 178, 484, 12 }, "", "", none, QColor(0, 0, 128), false, left, standard, 11,
        false);
    row("Label10", { 203, 75, 99, 15 }, "LIVE SCORE CARD", "", none, windowText, true, left,
        standard, 11, false);
    row("lblTotGame", { 472, 47, 74, 17 }, "", "Total Number of Matches available Today", none,
        windowText, false, left, arial, 11, true);
    // The right border covers x 547 and y -1..192, which is visible as rows 0..192: the pixels
    // renderedWindow samples at x 547.
    row("Label8", { 547, -1, 1, 194 }, "", "", black, black, false, left, standard, 11, false);
    // The left border covers x 0 and y 2..191, matching renderedWindow's samples at y 2, 100 and
    // 191.
    row("Label7", { 0, 2, 1, 190 }, "", "", black, black, false, left, standard, 11, false);
    // The bottom border covers y 192 across x -1..548, which fills the whole visible bottom row.
    row("Label6", { -1, 192, 550, 1 }, "", "", black, black, false, left, standard, 11, false);
    // The title bar spans y -2..1, so only rows 0 and 1 show its colour, as renderedWindow and
    // denseScreen expect.
    row("Label5", { -1, -2, 548, 4 }, "", "", bar, black, false, left, standard, 11, false);
    row("Label4", { 54, 20, 453, 14 },
        " Your Front Row Seat to Major Cricket Matches Around The Globe", "", none, buttonText,
        false, centre, "Liberation Serif", 11, false);
    row("Label3", { 11, 46, 116, 16 }, "Today's Live Matches", "", none, windowText, false, left,
        arial, 11, false);
    row("Label2", { 525, 0, 20, 18 }, "", "Terminate Stumpticker", none, black, false, left,
        standard, 11, false);
    row("Label1", { 18, 3, 502, 14 }, "Stumpticker 1.1", "", none, buttonText, false, centre,
        "Liberation Mono", 11, true);
    // Spans x 10..539 and y 89..152, which are the frame lines renderedWindow finds. Its top row
    // 89 is also Label10's bottom row (75 + 15 - 1).
    row("lblStatus", { 10, 89, 530, 64 }, "", "", windowBackground, QColor(0, 0, 192), true, left,
        arial, 12, false);
}

void TestLayout::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QColor, background);
    QFETCH(QColor, textColor);
    QFETCH(bool, framed);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);

    const auto program = makeForm();
    Ui::ScoreWindow *const form = &program->window();
    // Found by object name, so renaming a control in the window breaks this lookup.
    const auto *label = form->findChild<Toolkit::Label *>(name);
    QVERIFY(label);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->caption(), text);
    QCOMPARE(label->toolTip(), toolTip);
    QCOMPARE(label->accessibleDescription(), toolTip);
    // An invalid colour in the table stands for a transparent label, so only a valid one turns
    // background filling on and is compared.
    QCOMPARE(label->autoFillBackground(), background.isValid());
    if (background.isValid())
        QCOMPARE(label->palette().color(QPalette::Window), background);
    QCOMPARE(label->palette().color(QPalette::WindowText), textColor);
    // The table's flag maps to border style 1 when framed and to 0 when not.
    QCOMPARE(label->borderStyle(), framed ? 1 : 0);
    QCOMPARE(label->alignment(), alignment);
    // QFontInfo reports the family actually resolved, so this fails if the font is substituted on
    // the test machine.
    QCOMPARE(QFontInfo(label->font()).family(), family);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QVERIFY(!label->font().italic() && !label->font().underline() && !label->font().strikeOut());
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->wordWrap());
}

void TestLayout::stackingAndTabOrder()
{
    const auto program = makeForm();
    Ui::ScoreWindow *const form = &program->window();
    QStringList bottomUp;
    // Qt moves a raised widget to the end of children(), so prepending puts the topmost widget
    // first. Label5 then sits ahead of Label2, which is why the bar covers the close spot's top
    // rows in hotSpotFrameHiddenUnderTheBar.
    for (const QObject *child : form->children()) {
        if (child->isWidgetType())
            bottomUp.prepend(child->objectName());
    }
    QCOMPARE(bottomUp,
        QStringList({ "lstGames", "Image2", "Label9", "lblBr", "Label10", "lblTotGame", "Label8",
            "Label7", "Label6", "Label5", "Label4", "Image1", "Label3", "Label2", "Label1",
            "lblStatus" }));
    // The list is the only control that takes the keyboard focus.
    QList<QWidget *> focusable;
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        // The direct-parent check leaves out the list's own viewport and scroll bars, which are
        // children of the list, not of the window.
        if (widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(form)
            && widget->parentWidget() == form)
            focusable << widget;
    }
    QCOMPARE(focusable.size(), 1);
    QCOMPARE(focusable.first()->objectName(), "lstGames");
    const auto *list = form->controls().matchList;
    QCOMPARE(list->toolTip(), "Watch Live Score of a Selected Match");
    QCOMPARE(list->accessibleDescription(), list->toolTip());
    QCOMPARE(list->accessibleName(), "Today's Live Matches");
    // A 335x28 list with a one-pixel border leaves the 333x26 viewport that the scrolling test
    // checks.
    QCOMPARE(list->geometry(), QRect(133, 40, 335, 28));
    QCOMPARE(QFontInfo(list->font()).family(), "DejaVu Sans");
    QVERIFY(list->font().bold());
    QCOMPARE(list->font().pixelSize(), 11);
    QVERIFY(!list->isSortingEnabled());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
}

void TestLayout::imagesStretchTheirPictures()
{
    const auto program = makeForm();
    Ui::ScoreWindow *const form = &program->window();
    const Ui::WindowControls &c = form->controls();
    // Both pictures are stretched to these boxes: 32x32 to 14x14, and 50x40 to 25x25 with a
    // different aspect ratio.
    QCOMPARE(c.titleIcon->geometry(), QRect(4, 4, 14, 14));
    QCOMPARE(c.publisherLogo->geometry(), QRect(498, 154, 25, 25));
    QVERIFY(c.titleIcon->hasScaledContents() && c.publisherLogo->hasScaledContents());
    QCOMPARE(c.titleIcon->picture().size(), QSize(32, 32));
    QCOMPARE(c.publisherLogo->picture().size(), QSize(50, 40));
    QCOMPARE(c.publisherLogo->toolTip(), "Visit Delvelopers Website");
    QCOMPARE(c.publisherLogo->accessibleDescription(), "Visit Delvelopers Website");
    QCOMPARE(c.titleIcon->toolTip(), "");
}

void TestLayout::listShowsTwoRowsAndScrollsForMore()
{
    const auto program = makeForm();
    Ui::ScoreWindow *const form = &program->window();
    auto *list = form->controls().matchList;
    list->addRows({ "Australia v India ", "England v Pakistan " });
    QTest::qWait(20); // proves no scroll bar shows once the list has laid out its rows
    QVERIFY(!list->verticalScrollBar()->isVisible());
    // Rows are 13 pixels high, so row 0 covers y 0..12 and row 1 covers y 13..25. Two rows fill
    // the 26-pixel viewport exactly.
    QCOMPARE(list->visualItemRect(list->item(0)), QRect(0, 0, list->viewport()->width(), 13));
    QCOMPARE(list->visualItemRect(list->item(1)).bottom(), 25);
    // The viewport is inset by the one-pixel border on every side: 335 - 2 = 333 and 28 - 2 = 26.
    QCOMPARE(list->viewport()->geometry(), QRect(1, 1, 333, 26));

    list->addRow("South Africa v New Zealand");
    // Polls, because the scroll bar appears only after the list lays out its third row.
    QTRY_VERIFY(list->verticalScrollBar()->isVisible());
    // Inside the border, along the right edge.
    const QScrollBar *scrollBar = list->verticalScrollBar();
    // Maps the scroll bar's origin into list coordinates, so it can be compared with the viewport
    // rectangle.
    const QRect inList(scrollBar->mapTo(list, QPoint(0, 0)), scrollBar->size());
    QVERIFY(QRect(1, 1, 333, 26).contains(inList));
    // x 333 is the last column inside the border of a list 335 wide, which shows the bar is flush
    // with the right edge.
    QCOMPARE(inList.right(), 333);
}

void TestLayout::renderedWindow()
{
    const auto program = makeForm();
    Ui::ScoreWindow *const form = &program->window();
    // Renders the window offscreen at its logical size, with no desktop frame, since the window is
    // frameless.
    const QImage image = form->grab().toImage();
    QCOMPARE(image.size(), QSize(548, 193));
    auto at = [&image](int x, int y) { return image.pixelColor(x, y); };

    // The sampled points cover the bar, then the left, right and bottom border lines from
    // controls_data.
    for (int x : { 0, 10, 300, 546 }) {
        QCOMPARE(at(x, 0), bar);
        QCOMPARE(at(x, 1), bar);
    }
    for (int y : { 2, 100, 191 })
        QCOMPARE(at(0, y), black);
    for (int y : { 0, 1, 100, 192 })
        QCOMPARE(at(547, y), black);
    for (int x : { 0, 1, 300, 547 })
        QCOMPARE(at(x, 192), black);

    // The detail box: white inside a black frame, its top line shared with the caption tab.
    for (int x : { 10, 100, 539 }) {
        // Rows 89 and 152 are lblStatus's top and bottom rows, from y 89 with a height of 64.
        QCOMPARE(at(x, 89), black);
        QCOMPARE(at(x, 152), black);
    }
    QCOMPARE(at(10, 120), black);
    QCOMPARE(at(539, 120), black);
    QCOMPARE(at(400, 130), white);
    // Label10's framed tab runs from (203, 75) to (301, 89). Its bottom row is the detail box's
    // top row.
    QCOMPARE(at(203, 75), black);
    QCOMPARE(at(301, 80), black);
    QCOMPARE(at(203, 89), black);

    // The list's flat border and white inside.
    QCOMPARE(at(133, 40), black);
    QCOMPARE(at(467, 67), black);
    QCOMPARE(at(300, 60), white);

    // The icon in the title strip and the squeezed logo.
    const QImage icon = form->windowIcon()
                            .pixmap(32, 32)
                            .scaled(14, 14, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .toImage();
    QCOMPARE(at(4 + 7, 4 + 7), icon.pixelColor(7, 7));
    QCOMPARE(at(4, 4), icon.pixelColor(0, 0));
    const QImage logo = form->controls()
                            .publisherLogo->picture()
                            .scaled(25, 25, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .toImage();
    // Offsets of 12 in the 25x25 box hit the logo's middle pixel.
    QCOMPARE(at(498 + 12, 154 + 12), logo.pixelColor(12, 12));
    QCOMPARE(at(498, 154), logo.pixelColor(0, 0));
}

void TestLayout::hotSpotFrameHiddenUnderTheBar()
{
    const auto program = makeForm();
    Ui::ScoreWindow *const form = &program->window();
    // Grabbed before the frame is set, so the last check can show the frame really changes the
    // picture.
    const QImage plain = form->grab().toImage();
    form->controls().closeSpot->setBorderStyle(1);
    const QImage framed = form->grab().toImage();
    // The columns 525..544 and rows 0..17 are Label2's rectangle, 20x18 at (525, 0). Rows 0 and 1
    // must stay the bar's colour because Label5 is stacked above the framed spot.
    for (int x = 525; x <= 544; ++x) {
        QCOMPARE(framed.pixelColor(x, 0), bar);
        QCOMPARE(framed.pixelColor(x, 1), bar);
        QCOMPARE(framed.pixelColor(x, 17), black);
    }
    for (int y = 2; y <= 17; ++y) {
        QCOMPARE(framed.pixelColor(525, y), black);
        QCOMPARE(framed.pixelColor(544, y), black);
    }
    QVERIFY(plain.pixelColor(525, 10) != black);
}

void TestLayout::denseScreen()
{
    // Scaling is set from outside, through the environment, so under any other ratio this test is
    // skipped.
    if (qApp->devicePixelRatio() != 2.0)
        QSKIP("runs with QT_SCALE_FACTOR=2");
    const auto program = makeForm();
    Ui::ScoreWindow *const form = &program->window();
    // Pictures drawn for the density, not stretched.
    QCOMPARE(form->picture().devicePixelRatio(), 2.0);
    // Twice the 548x194 logical picture. The logo is likewise 50x40 doubled to 100x80.
    QCOMPARE(form->picture().size(), QSize(1096, 388));
    QCOMPARE(form->controls().publisherLogo->picture().size(), QSize(100, 80));
    // Lines stay one logical pixel wide: two device pixels.
    const QImage image = form->grab().toImage();
    // The grab is twice the 548x193 window, in device pixels.
    QCOMPARE(image.size(), QSize(1096, 386));
    // Logical x 10 becomes device columns 20 and 21, and column 22 already belongs to the box's
    // inside.
    for (int x : { 20, 21 }) // the detail box's left frame, at logical x 10
        QCOMPARE(image.pixelColor(x, 240), black);
    QVERIFY(image.pixelColor(22, 240) != black);
    for (int y : { 178, 179 }) // its top frame, at logical y 89
        QCOMPARE(image.pixelColor(400, y), black);
    // The bar's logical rows 0..1 become device rows 0..3, so row 4 must be another colour.
    QCOMPARE(image.pixelColor(600, 2), bar);
    QCOMPARE(image.pixelColor(600, 3), bar);
    QVERIFY(image.pixelColor(600, 4) != bar);
}

void TestLayout::systemColours_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QColor>("windowBackground");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<QColor>("buttonText");

    // On a light desktop scheme, the window takes the desktop's Base, Text and ButtonText colours.
    const QPalette tinted = tintedLightPalette();
    QTest::newRow("light: the desktop's own colours")
        << tinted << tinted.color(QPalette::Base) << tinted.color(QPalette::Text)
        << tinted.color(QPalette::ButtonText);
    // On a dark scheme, the window keeps the light scheme's white and black instead of the
    // desktop's colours.
    QTest::newRow("dark: the light scheme's") << darkDesktopPalette() << white << black << black;
    // A scheme with white text on black and a yellow ButtonText and Highlight. It is treated as
    // dark, so the light colours apply.
    QPalette highContrast(white, black, white, white, white, white, white, black, black);
    highContrast.setColor(QPalette::ButtonText, Qt::yellow);
    highContrast.setColor(QPalette::Highlight, Qt::yellow);
    highContrast.setColor(QPalette::HighlightedText, black);
    QTest::newRow("dark, high contrast: the light scheme's")
        << highContrast << white << black << black;
}

void TestLayout::systemColours()
{
    QFETCH(QPalette, desktop);
    QFETCH(QColor, windowBackground);
    QFETCH(QColor, windowText);
    QFETCH(QColor, buttonText);

    // Set before the window is made, so this covers the colours the window picks at creation.
    // followsTheDesktopWhenItChangesScheme covers later changes.
    QApplication::setPalette(desktop);
    const auto program = makeForm();
    Ui::ScoreWindow *const form = &program->window();
    const Ui::WindowControls &c = form->controls();
    QCOMPARE(form->palette().color(QPalette::Window), windowBackground);
    QCOMPARE(c.scoreDetails->palette().color(QPalette::Window), windowBackground);
    QCOMPARE(c.listHeading->palette().color(QPalette::WindowText), windowText);
    QCOMPARE(c.titleStrip->palette().color(QPalette::WindowText), buttonText);
    // The detail text keeps its fixed blue in every scheme.
    QCOMPARE(c.scoreDetails->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    const QPalette list = c.matchList->palette();
    // All three colour groups are checked, so a disabled list does not fall back to the desktop's
    // colours.
    for (QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        QCOMPARE(list.color(group, QPalette::Base), windowBackground);
        QCOMPARE(list.color(group, QPalette::Text), windowText);
    }
    QCOMPARE(list.color(QPalette::WindowText), black);
    // The selected row reads at least as well as on the usual light scheme.
    const double lightSelection = contrast(
        m_lightPalette.color(QPalette::Highlight), m_lightPalette.color(QPalette::HighlightedText));
    // Qt's own light selection must itself reach 3:1, so that the baseline below is meaningful.
    QVERIFY(lightSelection >= 3.0);
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        const double selection = contrast(
            list.color(group, QPalette::Highlight), list.color(group, QPalette::HighlightedText));
        // Active and inactive selections must reach at least the light scheme's ratio. The failure
        // message prints the ratio measured.
        QVERIFY2(selection >= lightSelection, qPrintable(QString::number(selection)));
    }
}

void TestLayout::followsTheDesktopWhenItChangesScheme()
{
    const auto program = makeForm();
    Ui::ScoreWindow *const form = &program->window();
    const Ui::WindowControls &c = form->controls();
    // Taken under the suite's scheme and compared with the final grab after the round trip.
    const QImage before = form->grab().toImage();
    // Compared by QCOMPARE, which returns from this lambda only.
    auto shows = [&](const QColor &background, const QColor &text, const QColor &button) {
        // (400, 130) lies inside the detail box and (300, 60) inside the list, so both show the
        // background actually painted.
        const QImage image = form->grab().toImage();
        QCOMPARE(form->palette().color(QPalette::Window), background);
        QCOMPARE(image.pixelColor(400, 130), background);
        QCOMPARE(image.pixelColor(300, 60), background);
        QCOMPARE(c.listHeading->palette().color(QPalette::WindowText), text);
        QCOMPARE(c.matchList->palette().color(QPalette::Text), text);
        QCOMPARE(c.titleStrip->palette().color(QPalette::WindowText), button);
    };

    const QPalette tinted = tintedLightPalette();
    switchScheme(tinted);
    shows(tinted.color(QPalette::Base), tinted.color(QPalette::Text),
        tinted.color(QPalette::ButtonText));
    // Stops at the first failing step, because later steps would only repeat its failure.
    if (QTest::currentTestFailed())
        return;
    switchScheme(darkDesktopPalette());
    shows(white, black, black);
    if (QTest::currentTestFailed())
        return;
    // Under the dark scheme, the selection colour comes from Qt's own light palette.
    QCOMPARE(c.matchList->palette().color(QPalette::Active, QPalette::Highlight),
        m_lightPalette.color(QPalette::Active, QPalette::Highlight));
    switchScheme(tinted);
    shows(tinted.color(QPalette::Base), tinted.color(QPalette::Text),
        tinted.color(QPalette::ButtonText));
    if (QTest::currentTestFailed())
        return;
    // Under a light scheme, the selection colour follows the application's current palette.
    QCOMPARE(c.matchList->palette().color(QPalette::Active, QPalette::Highlight),
        QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    // Back on the desktop's first scheme, the window is what it was.
    switchScheme(m_desktopPalette);
    // Compares every pixel: any colour left over from the other schemes fails.
    QCOMPARE(form->grab().toImage(), before);
}

void TestLayout::darkSchemeShowsTheLightOnesWindow()
{
    const auto program = makeForm();
    Ui::ScoreWindow *const form = &program->window();
    auto *list = form->controls().matchList;
    // Enabled, with three rows and a selection, so that the selection, the text and the scroll bar
    // are all in the compared picture.
    list->setEnabled(true);
    list->addRows({ "Australia v India ", "England v Pakistan ", "South Africa v West Indies " });
    list->setListIndex(0);
    form->controls().scoreDetails->setCaption("Australia 261/6 (71.3 ov)");
    // Switches to Qt's light palette explicitly, because the suite may be running under the dark
    // one.
    switchScheme(m_lightPalette);
    const QImage light = form->grab().toImage();
    switchScheme(darkDesktopPalette());
    // Three rows exceed the two that fit, so the scroll bar has to be in both pictures.
    QVERIFY(list->verticalScrollBar()->isVisible());
    // The dark desktop scheme must not change a single pixel of what the light scheme drew.
    QCOMPARE(form->grab().toImage(), light);
}

STUMPTICKER_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
