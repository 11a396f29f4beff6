#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {

// Asks for the teams the user follows in one field, separated by commas; empty follows none.
// OK hands them over at once. When they could not be saved for next time, the dialog stays
// open to say so, with only Close left to press.
class TeamsDialog : public QDialog
{
    Q_OBJECT

public:
    // Takes the teams into use; gives back why they were not saved, empty when they were.
    using UseTeams = std::function<QString(const QStringList &)>;

    TeamsDialog(UseTeams useTeams, QWidget *parent);

    // Opens, window-modal, with the teams followed now in the field.
    void start(const QStringList &teamsFollowed);

    QLineEdit &field() const { return *m_field; }
    QLabel &message() const { return *m_message; }
    QPushButton *okButton() const;

    void accept() override;

private:
    void say(const QString &text);

    UseTeams m_useTeams;
    QLineEdit *m_field;
    QLabel *m_message;
    QDialogButtonBox *m_buttons;
};

} // namespace Ui
