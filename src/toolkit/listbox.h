#pragma once

#include <QListWidget>

namespace Toolkit {

// A single-column, unsorted list with one selected row at most. Row numbers and counts are
// 16-bit, as the window's code keeps them. Click is raised only when the user changes the
// selection, by mouse or keyboard: whatever the program does to the rows or the selection,
// through this class or QListWidget's own members, raises none.
// The user chooses rows with the left button or the keyboard and can move the selection but
// never clear it, not even with a click below the last row; other buttons leave it alone
// (the list has no context menu of its own: it asks for its window's).
class ListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent);

    // Removes every row and the selection.
    void clearRows();
    void addRow(const QString &text);
    // Appends many rows at once; the view lays them out once instead of row by row. Rows
    // past the 16-bit count are refused, and then none is added.
    void addRows(const QStringList &texts);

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
    // The user clicked the row that was already selected: no Click, since the selection
    // stays, but the user has chosen that row all the same.
    void selectedRowClicked();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex &index, const QEvent *event) const override;
    bool viewportEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Selection changes count as the user's only while the list handles the user's input.
    int m_userInput = 0;
    // The row under the latest left press, when it was already selected then; else -1.
    int m_pressedSelectedRow = -1;
};

} // namespace Toolkit
