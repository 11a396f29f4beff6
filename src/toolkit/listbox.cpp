#include "toolkit/listbox.h"

#include "toolkit/form.h"
#include "toolkit/operationerror.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <limits>

namespace Toolkit {

namespace {

auto programmatic(int &changes)
{
    ++changes;
    return qScopeGuard([&changes] { --changes; });
}

} // namespace

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setAttribute(Qt::WA_NoMousePropagation);
    // Selection, not the current row: a mouse press moves the current row before it selects,
    // the keyboard selects before it moves the current row.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_programmaticChanges == 0)
            emit click();
    });
}

void ListBox::clear()
{
    const auto guard = programmatic(m_programmaticChanges);
    QListWidget::clear();
}

void ListBox::addItem(const QString &text)
{
    addItems(QStringList { text });
}

void ListBox::addItems(const QStringList &texts)
{
    if (count() + texts.size() > std::numeric_limits<qint16>::max())
        throw OperationError("list is full");
    const auto guard = programmatic(m_programmaticChanges);
    QListWidget::addItems(texts);
}

qint16 ListBox::listCount() const
{
    return static_cast<qint16>(count());
}

qint16 ListBox::listIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? qint16(-1) : static_cast<qint16>(selected.first().row());
}

void ListBox::setListIndex(int row)
{
    if (row < -1 || row >= count())
        throw OperationError("invalid list row");
    const auto guard = programmatic(m_programmaticChanges);
    if (row == -1) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

QString ListBox::currentText() const
{
    const int row = listIndex();
    return row < 0 ? QString() : item(row)->text();
}

bool ListBox::isActiveControl() const
{
    return window()->focusWidget() == this;
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(
    const QModelIndex &index, const QEvent *event) const
{
    // Qt's single selection lets Ctrl+click and Ctrl+Space clear the selected row; the user
    // may move the selection, never leave the list without one.
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

bool ListBox::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Right and middle buttons choose nothing: Qt's views select with any button.
        if (static_cast<const QMouseEvent *>(event)->button() != Qt::LeftButton) {
            event->accept();
            return true;
        }
        break;
    case QEvent::ContextMenu:
        // Straight from the rows, as a disabled list (before the first load, during each
        // load) would drop the request.
        passContextMenuToWindow(*viewport(), static_cast<QContextMenuEvent *>(event));
        return true;
    default:
        break;
    }
    return QListWidget::viewportEvent(event);
}

void ListBox::contextMenuEvent(QContextMenuEvent *event)
{
    passContextMenuToWindow(*this, event);
}

} // namespace Toolkit
