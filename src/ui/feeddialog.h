#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {

// Asks for the feed's address in one field. OK is offered only for an address that the
// window can read (http, https or a feed: link), and the message beside the field says why
// not; OK hands the address over at once. When it could not be saved for next time, the
// dialog stays open to say so, with only Close left to press.
class FeedDialog : public QDialog
{
    Q_OBJECT

public:
    // Takes a chosen address into use; gives back why it was not saved, empty when it was.
    using UseAddress = std::function<QString(const QUrl &)>;

    FeedDialog(UseAddress useAddress, QWidget *parent);

    // Opens, window-modal, with the address in use (empty: none) in the field.
    void start(const QUrl &addressInUse);
    // Says that an address, in use already, could not be saved, and why; opens if it is not
    // open, with only Close left to press.
    void reportNotSaved(const QUrl &address, const QString &reason);

    QLineEdit &field() const { return *m_field; }
    QLabel &message() const { return *m_message; }
    QPushButton *okButton() const;

    void accept() override;

private:
    // The field's text as an address the window can read, or an empty one.
    QUrl chosenAddress() const;
    void check();
    void say(const QString &text);

    UseAddress m_useAddress;
    QLineEdit *m_field;
    QLabel *m_message;
    QDialogButtonBox *m_buttons;
};

} // namespace Ui
