#include "toolkit/accessibility.h"

#include "toolkit/control.h"
#include "toolkit/image.h"

#include <QAccessibleWidget>

namespace Toolkit {

namespace {

// A label or a picture, its text and its hint; one that something answers the click of can
// be pressed too. Whether it can is asked at each look, since the interface is made as soon
// as the control is, before anything is connected to it.
class ControlAccessible : public QAccessibleWidget
{
public:
    explicit ControlAccessible(Control *control)
        : QAccessibleWidget(control,
            qobject_cast<Image *>(control) ? QAccessible::Graphic : QAccessible::StaticText)
    { }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = control()->text();
        return text;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (control()->isClickable())
            names << pressAction();
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && control()->isClickable())
            emit control()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Control *control() const { return static_cast<Control *>(widget()); }
};

QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    auto *control = qobject_cast<Control *>(object);
    return control ? new ControlAccessible(control) : nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleFor);
}

} // namespace Toolkit
