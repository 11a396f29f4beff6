#pragma once

#include <QListWidget>

namespace Toolkit {

// A single-column, unsorted list with one selected row at most. Row numbers and counts are
// 16-bit, as the window's code keeps them. Click is raised only when the user changes the
// selection, by mouse or keyboard; clearing, adding rows and setting the row raise none.
// The user chooses rows with the left button or the keyboard and can move the selection but
// never clear it; other buttons leave it alone (the list has no context menu of its own: it
// asks for its window's).
class ListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent);

    void clear();
    void addItem(const QString &text);
    // Appends many rows at once; the view lays them out once instead of row by row.
    void addItems(const QStringList &texts);

    qint16 listCount() const;
    qint16 listIndex() const;
    // Selects a row, or none with -1; a row the list does not have is refused.
    void setListIndex(int row);
    // The selected row's text, empty when none is selected.
    QString currentText() const;
    // True when the list holds its window's keyboard focus, active window or not.
    bool isActiveControl() const;

signals:
    void click();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex &index, const QEvent *event) const override;
    bool viewportEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Programmatic changes must not look like the user's choice.
    int m_programmaticChanges = 0;
};

} // namespace Toolkit
