#pragma once

#include <QDialog>
#include <QList>
#include <QUrl>

#include <functional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Ui {

// The feeds the window reads, in the order it lists them: a list of their addresses, a field
// in which an address is typed or the chosen one edited, and Add, Change, Remove, Move Up and
// Move Down. The field takes only an address the window can read (http, https or a feed:
// link), and the message beside it says why not, as for one feed; a feed is listed once. OK
// hands the list over at once. Every control is reached by Tab and by its underlined letter.
// When the list could not be saved for next time, the dialog stays open to say so, with only
// Close left to press.
class FeedsDialog : public QDialog
{
    Q_OBJECT

public:
    // Takes the chosen feeds into use; gives back why they were not saved, empty when they were.
    using UseAddresses = std::function<QString(const QList<QUrl> &)>;

    FeedsDialog(UseAddresses useAddresses, QWidget *parent);

    // Opens, window-modal, with the feeds in use listed and the field empty.
    void start(const QList<QUrl> &addressesInUse);
    // Says that these feeds, in use already, could not be saved, and why; opens if it is not
    // open, with only Close left to press.
    void reportNotSaved(const QList<QUrl> &addresses, const QString &reason);

    // The feeds listed now, in order.
    QList<QUrl> addresses() const { return m_addresses; }

    QListWidget &list() const { return *m_list; }
    QLineEdit &field() const { return *m_field; }
    QLabel &message() const { return *m_message; }
    QPushButton &addButton() const { return *m_add; }
    QPushButton &changeButton() const { return *m_change; }
    QPushButton &removeButton() const { return *m_remove; }
    QPushButton &upButton() const { return *m_up; }
    QPushButton &downButton() const { return *m_down; }
    QPushButton *okButton() const;

    void accept() override;

private:
    // The field's text as an address the window can read, or an empty one.
    QUrl typedAddress() const;
    // The row chosen in the list; -1: none.
    int chosenRow() const;
    void add();
    void change();
    void remove();
    void move(int by);
    // Lists the addresses again, with this row chosen.
    void show(int row);
    // Offers what may be done now and says why the field's address may not be added.
    void check();
    void say(const QString &text);

    UseAddresses m_useAddresses;
    QList<QUrl> m_addresses;
    QListWidget *m_list;
    QLineEdit *m_field;
    QLabel *m_message;
    QPushButton *m_add;
    QPushButton *m_change;
    QPushButton *m_remove;
    QPushButton *m_up;
    QPushButton *m_down;
    QDialogButtonBox *m_buttons;
};

} // namespace Ui
