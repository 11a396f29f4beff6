/*
 * Asks the user for a feed's web address and hands it to the given function to put in use. start
 * fills the field from the address in use and opens the dialog, and each edit re-checks the text,
 * enabling OK and showing why an address will not do. accept passes the chosen address to
 * m_useAddress: an empty answer closes the dialog, and any other answer turns it into a read-only
 * report that offers only Close.
 */
#include "ui/feeddialog.h"

#include "feed/feedaddress.h"
#include "texts/texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ui {

namespace {

constexpr QDialogButtonBox::StandardButtons askButtons
    = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;

} // namespace

FeedDialog::FeedDialog(UseAddress useAddress, QWidget *parent)
    : QDialog(parent)
    , m_useAddress(std::move(useAddress))
    , m_field(new QLineEdit(this))
    , m_message(new QLabel(this))
    , m_buttons(new QDialogButtonBox(askButtons, this))
{
    setWindowTitle(Texts::feedDialogTitle);
    setObjectName(QStringLiteral("feedDialog"));
    auto *prompt = new QLabel(Texts::feedDialogPrompt, this);
    prompt->setBuddy(m_field);
    m_field->setObjectName(QStringLiteral("feedAddress"));
    m_field->setAccessibleName(Texts::feedDialogPrompt);
    m_field->setMinimumWidth(fontMetrics().averageCharWidth() * 56);
    m_field->setClearButtonEnabled(true);
    m_message->setObjectName(QStringLiteral("feedAddressMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_field);
    layout->addWidget(m_message);
    layout->addWidget(m_buttons);
    // The dialog takes its contents' size, so it grows and shrinks as the message shows and hides.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_field, &QLineEdit::textChanged, this, &FeedDialog::check);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &FeedDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &FeedDialog::reject);
}

void FeedDialog::start(const QUrl &addressInUse)
{
    // A start after reportNotSaved finds only Close and a read-only field, so both are put back
    // here.
    m_buttons->setStandardButtons(askButtons);
    m_field->setReadOnly(false);
    m_field->setText(Feed::editableAddress(addressInUse));
    m_field->selectAll();
    m_field->setFocus();
    // setText emits no textChanged when the text is unchanged, so the check runs here too, before
    // the dialog shows.
    check();
    open();
}

QPushButton *FeedDialog::okButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

QUrl FeedDialog::chosenAddress() const
{
    const QUrl address = Feed::webAddressFrom(m_field->text());
    // An empty URL means no usable address, which both check and accept test for.
    return Feed::isWebAddress(address) ? address : QUrl();
}

void FeedDialog::check()
{
    const bool usable = !chosenAddress().isEmpty();
    // While only Close is offered there is no OK button, so this can be null.
    if (QPushButton *ok = okButton())
        ok->setEnabled(usable);
    if (usable)
        say(QString());
    else
        say(m_field->text().trimmed().isEmpty() ? Texts::feedDialogEmpty : Texts::feedDialogNotWeb);
}

void FeedDialog::say(const QString &text)
{
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
    // A screen reader reads it with the field, where the user is.
    m_field->setAccessibleDescription(text);
}

void FeedDialog::accept()
{
    const QUrl address = chosenAddress();
    // Return in the field presses OK, even while OK is not offered.
    if (address.isEmpty() || !okButton())
        return;
    // An empty reason means the address was saved.
    const QString notSaved = m_useAddress(address);
    if (notSaved.isEmpty())
        QDialog::accept();
    else
        reportNotSaved(address, notSaved);
}

void FeedDialog::reportNotSaved(const QUrl &address, const QString &reason)
{
    // In use already: what is left is to tell the user, and let them close the dialog.
    m_field->setText(Feed::editableAddress(address));
    m_field->setReadOnly(true);
    m_buttons->setStandardButtons(QDialogButtonBox::Close);
    say(Texts::settingsNotSavedText(reason));
    // The report shows even when accept ran while the dialog was hidden.
    if (!isVisible())
        open();
    m_buttons->button(QDialogButtonBox::Close)->setFocus();
}

} // namespace Ui
