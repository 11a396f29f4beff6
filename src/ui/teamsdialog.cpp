/*
 * Builds the field, message line and buttons once, and start puts them back to their asking state
 * at each opening. accept turns the field's text into a list of teams and hands it to the
 * callback: an empty answer closes the dialog, while any other answer leaves it open with the
 * field read-only, the message shown and Close as the only button, until start opens it again.
 */
#include "ui/teamsdialog.h"

#include "feed/followedteams.h"
#include "texts/texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ui {

namespace {

// The buttons start shows again; accept replaces them with Close alone when the teams were not
// saved.
constexpr QDialogButtonBox::StandardButtons askButtons
    = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;

} // namespace

TeamsDialog::TeamsDialog(UseTeams useTeams, QWidget *parent)
    : QDialog(parent)
    , m_useTeams(std::move(useTeams))
    , m_field(new QLineEdit(this))
    , m_message(new QLabel(this))
    , m_buttons(new QDialogButtonBox(askButtons, this))
{
    setWindowTitle(Texts::teamsDialogTitle);
    setObjectName(QStringLiteral("teamsDialog"));
    auto *prompt = new QLabel(Texts::teamsDialogPrompt, this);
    prompt->setBuddy(m_field);
    auto *hint = new QLabel(Texts::teamsDialogHint, this);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    m_field->setObjectName(QStringLiteral("followedTeams"));
    m_field->setAccessibleName(Texts::teamsDialogPrompt);
    // Room for about 56 average characters of the dialog's own font.
    m_field->setMinimumWidth(fontMetrics().averageCharWidth() * 56);
    m_field->setClearButtonEnabled(true);
    m_message->setObjectName(QStringLiteral("followedTeamsMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setVisible(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_field);
    layout->addWidget(hint);
    layout->addWidget(m_message);
    layout->addWidget(m_buttons);
    // The dialog takes its layout's size, and resizes itself as the message line shows or hides.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &TeamsDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &TeamsDialog::reject);
}

void TeamsDialog::start(const QStringList &teamsFollowed)
{
    // Undoes what a failed save left behind: OK and Cancel come back and the field can be edited
    // again.
    m_buttons->setStandardButtons(askButtons);
    m_field->setReadOnly(false);
    m_field->setText(Feed::followedTeamsText(teamsFollowed));
    m_field->selectAll();
    m_field->setFocus();
    say(QString());
    open();
}

QPushButton *TeamsDialog::okButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

void TeamsDialog::say(const QString &text)
{
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
    // A screen reader reads it with the field, where the user is.
    m_field->setAccessibleDescription(text.isEmpty() ? Texts::teamsDialogHint : text);
}

void TeamsDialog::accept()
{
    // Return in the field presses OK; once the teams are in use, only Close is left.
    if (!okButton())
        return;
    const QStringList teams = Feed::followedTeams(m_field->text());
    const QString notSaved = m_useTeams(teams);
    // The callback has taken the teams into use either way; empty means they were saved too.
    if (notSaved.isEmpty()) {
        QDialog::accept();
        return;
    }
    // In use already: what is left is to tell the user, and let them close the dialog.
    m_field->setText(Feed::followedTeamsText(teams));
    m_field->setReadOnly(true);
    // Replacing the buttons removes OK, so okButton is null from here and accept does nothing
    // until start.
    m_buttons->setStandardButtons(QDialogButtonBox::Close);
    say(Texts::teamsNotSavedText(notSaved));
    m_buttons->button(QDialogButtonBox::Close)->setFocus();
}

} // namespace Ui
