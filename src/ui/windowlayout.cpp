#include "ui/windowlayout.h"

#include "texts/texts.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/timer.h"
#include "ui/fonts.h"
#include "ui/schemecolours.h"
#include "ui/schemefollower.h"

#include <QApplication>
#include <QStyledItemDelegate>

#include <optional>
#include <variant>

namespace Ui {

namespace {

// A colour a control is drawn in: fixed by the design, or one of the desktop's scheme.
using Colour = std::variant<QColor, SystemColour>;

// Sets a role of a control's palette; a system colour follows the desktop's scheme.
void paint(SchemeFollower &scheme, QWidget &control, QPalette::ColorRole role, Colour colour)
{
    auto set = [widget = &control, role](const QColor &value) {
        QPalette palette = widget->palette();
        palette.setColor(role, value);
        widget->setPalette(palette);
    };
    if (const auto *fixed = std::get_if<QColor>(&colour)) {
        set(*fixed);
        return;
    }
    scheme.follow([set, which = std::get<SystemColour>(colour)](
                      const SchemeColours &colours) { set(colours.colour(which)); });
}

enum class Mirror
{
    No,
    Yes,
};

// Pictures come in the design's size and, for dense screens, at twice that; the one that
// suits the screen is used, so the window stays crisp at a device pixel ratio of 2.
QPixmap loadPicture(const QString &name, Mirror mirror = Mirror::No)
{
    const auto load = [mirror](const QString &path) {
        const QPixmap picture = Toolkit::pngPicture(path);
        if (mirror == Mirror::No || picture.isNull())
            return picture;
        return QPixmap::fromImage(picture.toImage().mirrored(true, false));
    };
    const QString base = QStringLiteral(":/assets/") + name;
    if (qApp->devicePixelRatio() > 1.0) {
        QPixmap dense = load(base + QStringLiteral("@2x.png"));
        if (!dense.isNull()) {
            dense.setDevicePixelRatio(2.0);
            return dense;
        }
    }
    return load(base + QStringLiteral(".png"));
}

// A right-to-left reader's window is this one seen in a mirror: each control's box moves
// across the window's width, and the background with it, so that the close glyph stays under
// the close spot. Labels then align to the right by themselves, and the list puts its rows
// on the right and its scroll bar on the left. The logo is a picture of a name, kept as it is.

void mirrorControls(Toolkit::Form &form)
{
    for (QWidget *control : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect box = control->geometry();
        control->move(formWidth - box.x() - box.width(), box.y());
    }
}

struct LabelLook
{
    QRect geometry;
    QString caption;
    QString toolTip;
    std::optional<Colour> background; // none: transparent
    Colour text;
    bool framed;
    Qt::Alignment alignment;
    QFont font;
};

// Controls are made topmost first, so each new one goes under those made before it.
template <typename Control> Control *makeControl(Toolkit::Form &form, const char *name)
{
    auto *control = new Control(&form);
    control->setObjectName(QLatin1String(name));
    control->lower();
    return control;
}

Toolkit::Label *makeLabel(
    Toolkit::Form &form, SchemeFollower &scheme, const char *name, const LabelLook &look)
{
    auto *label = makeControl<Toolkit::Label>(form, name);
    label->setGeometry(look.geometry);
    paint(scheme, *label, QPalette::WindowText, look.text);
    if (look.background) {
        paint(scheme, *label, QPalette::Window, *look.background);
        label->setAutoFillBackground(true);
    }
    label->setFont(look.font);
    label->setAlignment(look.alignment | Qt::AlignTop);
    label->setCaption(look.caption);
    label->setBorderStyle(look.framed ? Toolkit::Label::FixedSingle : Toolkit::Label::NoBorder);
    label->setToolTip(look.toolTip);
    // Screen readers announce the same hint that the pointer shows.
    label->setAccessibleDescription(look.toolTip);
    return label;
}

Toolkit::Image *makeImage(
    Toolkit::Form &form, const char *name, QRect geometry, const QString &toolTip)
{
    auto *image = makeControl<Toolkit::Image>(form, name);
    image->setGeometry(geometry);
    image->setToolTip(toolTip);
    image->setAccessibleDescription(toolTip);
    return image;
}

// Rows exactly one line of the list's font high, so its box shows two of them.
class FixedRowDelegate : public QStyledItemDelegate
{
public:
    FixedRowDelegate(int rowHeight, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_rowHeight(rowHeight)
    { }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return { QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight };
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // A row shows one line of a narrow box; measuring and drawing all of a megabyte-long
        // title would stall the window for seconds at every paint.
        option->text.truncate(maxShownRowCharacters);
    }

private:
    static constexpr qsizetype maxShownRowCharacters = 1024;
    int m_rowHeight;
};

Toolkit::ListBox *makeList(Toolkit::Form &form, SchemeFollower &scheme)
{
    auto *list = makeControl<Toolkit::ListBox>(form, "lstGames");
    list->setGeometry(133, 40, 335, 28);
    list->setFont(designFont(QStringLiteral("Verdana"), 8.25, true));
    list->setFrameStyle(QFrame::Box | QFrame::Plain);
    list->setLineWidth(1);
    scheme.follow([list](const SchemeColours &colours) {
        QPalette palette = colours.listPalette();
        palette.setColor(QPalette::WindowText, Qt::black); // the border
        list->setPalette(palette);
    });
    list->setItemDelegate(new FixedRowDelegate((28 - 2) / 2, list));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    list->setFocusPolicy(Qt::StrongFocus);
    const QString toolTip = Texts::listHint;
    list->setToolTip(toolTip);
    list->setAccessibleDescription(toolTip);
    list->setEnabled(false);
    return list;
}

} // namespace

WindowControls buildWindowLayout(Toolkit::Form &form)
{
    form.setObjectName(QStringLiteral("Form1"));
    form.setWindowTitle(QStringLiteral("Stumpticker"));
    form.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    form.setFixedSize(formWidth, formHeight);
    form.setFont(defaultFont());
    auto *scheme = new SchemeFollower(form);
    paint(*scheme, form, QPalette::Window, SystemColour::WindowBackground);
    form.setWindowIcon(QIcon(Toolkit::pngPicture(QStringLiteral(":/assets/icon.png"))));
    form.setPicture(
        loadPicture(QStringLiteral("background"), form.isRightToLeft() ? Mirror::Yes : Mirror::No));

    const QFont plain = defaultFont();
    const QColor black(0, 0, 0);
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment centre = Qt::AlignHCenter;

    WindowControls c {};
    c.startupTimer = new Toolkit::Timer(Texts::startDelayMs, false, &form);
    c.startupTimer->setObjectName(QStringLiteral("Timer2"));
    c.refreshTimer = new Toolkit::Timer(Texts::refreshIntervalMs, true, &form);
    c.refreshTimer->setObjectName(QStringLiteral("Timer1"));
    c.matchList = makeList(form, *scheme);
    c.publisherLogo = makeImage(form, "Image2", { 498, 154, 25, 25 }, Texts::logoHint);
    c.publisherLogo->setPicture(loadPicture(QStringLiteral("logo")));
    c.creditLine = makeLabel(form, *scheme, "Label9",
        { { 138, 158, 339, 19 }, Texts::creditLine, {}, {}, SystemColour::ButtonText, false, left,
            plain });
    c.progressLine = makeLabel(form, *scheme, "lblBr",
        { { 5, 178, 484, 12 }, {}, {}, {}, QColor(0, 0, 128), false, left,
            designFont(QStringLiteral("Trebuchet MS"), 8.25) });
    c.detailsCaption = makeLabel(form, *scheme, "Label10",
        { { 203, 75, 99, 15 }, Texts::detailsCaption, {}, {}, SystemColour::WindowText, true, left,
            plain });
    c.matchCount = makeLabel(form, *scheme, "lblTotGame",
        { { 472, 47, 74, 17 }, {}, Texts::countHint, {}, SystemColour::WindowText, false, left,
            designFont(QStringLiteral("Arial"), 8.25, true) });
    c.rightEdge = makeLabel(
        form, *scheme, "Label8", { { 547, -1, 1, 194 }, {}, {}, black, black, false, left, plain });
    c.leftEdge = makeLabel(
        form, *scheme, "Label7", { { 0, 2, 1, 190 }, {}, {}, black, black, false, left, plain });
    c.bottomEdge = makeLabel(
        form, *scheme, "Label6", { { -1, 192, 550, 1 }, {}, {}, black, black, false, left, plain });
    c.topBar = makeLabel(form, *scheme, "Label5",
        { { -1, -2, 548, 4 }, {}, {}, QColor(112, 139, 222), black, false, left, plain });
    c.tagline = makeLabel(form, *scheme, "Label4",
        { { 54, 20, 453, 14 }, Texts::tagline, {}, {}, SystemColour::ButtonText, false, centre,
            designFont(QStringLiteral("Times New Roman"), 8.25) });
    c.titleIcon = makeImage(form, "Image1", { 4, 4, 14, 14 }, {});
    c.listHeading = makeLabel(form, *scheme, "Label3",
        { { 11, 46, 116, 16 }, Texts::listHeading, {}, {}, SystemColour::WindowText, false, left,
            designFont(QStringLiteral("Arial"), 8.25) });
    c.closeSpot = makeLabel(form, *scheme, "Label2",
        { { 525, 0, 20, 18 }, {}, Texts::closeSpotHint, {}, black, false, left, plain });
    c.titleStrip = makeLabel(form, *scheme, "Label1",
        { { 18, 3, 502, 14 }, QStringLiteral("Stumpticker 1.1"), {}, {}, SystemColour::ButtonText,
            false, centre, designFont(QStringLiteral("Courier New"), 8.25, true) });
    // Screen readers name the list by the heading beside it, and the two spots that act on a
    // click but show no words by what they do.
    c.matchList->setAccessibleName(c.listHeading->caption());
    c.closeSpot->setAccessibleName(Texts::closeSpotName);
    c.publisherLogo->setAccessibleName(Texts::logoName);
    c.scoreDetails = makeLabel(form, *scheme, "lblStatus",
        { { 10, 89, 530, 64 }, {}, {}, SystemColour::WindowBackground, QColor(0, 0, 192), true,
            left, designFont(QStringLiteral("Arial"), 9) });
    if (form.isRightToLeft())
        mirrorControls(form);

    return c;
}

} // namespace Ui
