#include "toolkit/listbox.h"

#include "toolkit/form.h"
#include "toolkit/operationerror.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <limits>

namespace Toolkit {

namespace {

auto during(int &depth)
{
    ++depth;
    return qScopeGuard([&depth] { --depth; });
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
    // the keyboard selects before it moves the current row. Only a change that the user's
    // own input makes is the user's choice, so no call of the program's can pass for one.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_userInput > 0)
            emit click();
    });
    // Qt reports a left click, press and release on one row, once however many clicks a
    // double click holds.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.row() == m_pressedSelectedRow && index.row() == listIndex())
            emit selectedRowClicked();
    });
}

void ListBox::clearRows()
{
    clear();
}

void ListBox::addRow(const QString &text)
{
    addRows(QStringList { text });
}

void ListBox::addRows(const QStringList &texts)
{
    if (count() + texts.size() > std::numeric_limits<qint16>::max())
        throw OperationError("list is full");
    addItems(texts);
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
    // Qt's single selection lets Ctrl+click and Ctrl+Space clear the selected row, and a
    // release below the last row select "nothing" in its place; the user may move the
    // selection, never leave the list without one.
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid()
        || (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::NoUpdate;
    return command;
}

bool ListBox::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        // Right and middle buttons choose nothing: Qt's views select with any button.
        if (event->type() != QEvent::MouseMove && mouse->button() != Qt::LeftButton) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            const QModelIndex pressed = indexAt(mouse->position().toPoint());
            m_pressedSelectedRow
                = pressed.isValid() && selectionModel()->isSelected(pressed) ? pressed.row() : -1;
        }
        const auto input = during(m_userInput);
        return QListWidget::viewportEvent(event);
    }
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

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const auto input = during(m_userInput);
    QListWidget::keyPressEvent(event);
}

void ListBox::contextMenuEvent(QContextMenuEvent *event)
{
    passContextMenuToWindow(*this, event);
}

} // namespace Toolkit
