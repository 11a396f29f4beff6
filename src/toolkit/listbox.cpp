#include "toolkit/listbox.h"

#include "toolkit/operationerror.h"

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
    connect(this, &QListWidget::currentRowChanged, this, [this] {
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
    const int row = currentRow();
    if (row < 0 || !item(row)->isSelected())
        return -1;
    return static_cast<qint16>(row);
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

} // namespace Toolkit
