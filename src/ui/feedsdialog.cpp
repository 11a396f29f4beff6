#include "ui/feedsdialog.h"

#include "feed/feedaddress.h"
#include "texts/texts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ui {

namespace {

constexpr QDialogButtonBox::StandardButtons askButtons
    = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;

QPushButton *button(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // The accessible name is the text without its mnemonic's ampersand.
    button->setAccessibleName(QString(text).remove(u'&'));
    // Return belongs to OK: these act only when pressed themselves.
    button->setAutoDefault(false);
    return button;
}

} // namespace

FeedsDialog::FeedsDialog(UseAddresses useAddresses, QWidget *parent)
    : QDialog(parent)
    , m_useAddresses(std::move(useAddresses))
    , m_list(new QListWidget(this))
    , m_field(new QLineEdit(this))
    , m_message(new QLabel(this))
    , m_add(button(Texts::feedsDialogAdd, QStringLiteral("addFeed"), this))
    , m_change(button(Texts::feedsDialogChange, QStringLiteral("changeFeed"), this))
    , m_remove(button(Texts::feedsDialogRemove, QStringLiteral("removeFeed"), this))
    , m_up(button(Texts::feedsDialogUp, QStringLiteral("moveFeedUp"), this))
    , m_down(button(Texts::feedsDialogDown, QStringLiteral("moveFeedDown"), this))
    , m_buttons(new QDialogButtonBox(askButtons, this))
{
    setWindowTitle(Texts::feedsDialogTitle);
    setObjectName(QStringLiteral("feedsDialog"));
    auto *listLabel = new QLabel(Texts::feedsDialogList, this);
    listLabel->setBuddy(m_list);
    m_list->setObjectName(QStringLiteral("feedList"));
    m_list->setAccessibleName(QString(Texts::feedsDialogList).remove(u'&'));
    m_list->setMinimumWidth(fontMetrics().averageCharWidth() * 56);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *prompt = new QLabel(Texts::feedsDialogPrompt, this);
    prompt->setBuddy(m_field);
    m_field->setObjectName(QStringLiteral("feedAddress"));
    m_field->setAccessibleName(QString(Texts::feedsDialogPrompt).remove(u'&'));
    m_field->setClearButtonEnabled(true);
    m_message->setObjectName(QStringLiteral("feedAddressMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);

    auto *side = new QVBoxLayout;
    for (QPushButton *b : { m_up, m_down, m_remove })
        side->addWidget(b);
    side->addStretch();
    auto *fieldButtons = new QHBoxLayout;
    fieldButtons->addWidget(m_add);
    fieldButtons->addWidget(m_change);
    fieldButtons->addStretch();

    auto *layout = new QGridLayout(this);
    layout->addWidget(listLabel, 0, 0);
    layout->addWidget(m_list, 1, 0);
    layout->addLayout(side, 1, 1);
    layout->addWidget(prompt, 2, 0, 1, 2);
    layout->addWidget(m_field, 3, 0, 1, 2);
    layout->addLayout(fieldButtons, 4, 0, 1, 2);
    layout->addWidget(m_message, 5, 0, 1, 2);
    layout->addWidget(m_buttons, 6, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Tab follows the reading order: the list and what acts on it, then the field and its.
    setTabOrder(m_list, m_up);
    setTabOrder(m_up, m_down);
    setTabOrder(m_down, m_remove);
    setTabOrder(m_remove, m_field);
    setTabOrder(m_field, m_add);
    setTabOrder(m_add, m_change);

    connect(m_field, &QLineEdit::textChanged, this, &FeedsDialog::check);
    // A feed chosen in the list is put in the field, to be changed; the list taking the focus
    // chooses none.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        if (const int row = chosenRow(); row >= 0)
            m_field->setText(Feed::editableAddress(m_addresses.at(row)));
        check();
    });
    connect(m_add, &QPushButton::clicked, this, &FeedsDialog::add);
    connect(m_change, &QPushButton::clicked, this, &FeedsDialog::change);
    connect(m_remove, &QPushButton::clicked, this, &FeedsDialog::remove);
    connect(m_up, &QPushButton::clicked, this, [this] { move(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { move(1); });
    connect(m_buttons, &QDialogButtonBox::accepted, this, &FeedsDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &FeedsDialog::reject);
}

void FeedsDialog::start(const QList<QUrl> &addressesInUse)
{
    m_buttons->setStandardButtons(askButtons);
    m_list->setEnabled(true);
    m_field->setReadOnly(false);
    m_addresses = addressesInUse;
    show(-1);
    m_field->clear();
    // With no feed yet, the field is where to begin.
    if (m_addresses.isEmpty())
        m_field->setFocus();
    else
        m_list->setFocus();
    check();
    open();
}

QPushButton *FeedsDialog::okButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

QUrl FeedsDialog::typedAddress() const
{
    const QUrl address = Feed::webAddressFrom(m_field->text());
    return Feed::isWebAddress(address) ? address : QUrl();
}

int FeedsDialog::chosenRow() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_addresses.size() && m_list->currentItem()->isSelected() ? row : -1;
}

void FeedsDialog::show(int row)
{
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const QUrl &address : std::as_const(m_addresses))
        m_list->addItem(address.toDisplayString());
    if (row >= 0) {
        m_list->setCurrentRow(row);
        m_list->item(row)->setSelected(true);
    }
}

void FeedsDialog::add()
{
    const QUrl address = typedAddress();
    if (address.isEmpty() || m_addresses.contains(address))
        return;
    m_addresses.append(address);
    show(int(m_addresses.size()) - 1);
    // The feed added is chosen, its address in the field selected whole: what is typed next
    // replaces it, to add another.
    m_field->setText(Feed::editableAddress(address));
    m_field->selectAll();
    m_field->setFocus();
    check();
}

void FeedsDialog::change()
{
    const int row = chosenRow();
    const QUrl address = typedAddress();
    if (row < 0 || address.isEmpty())
        return;
    const qsizetype listed = m_addresses.indexOf(address);
    if (listed >= 0 && listed != row)
        return;
    m_addresses[row] = address;
    show(row);
    check();
}

void FeedsDialog::remove()
{
    const int row = chosenRow();
    if (row < 0)
        return;
    m_addresses.removeAt(row);
    // The next feed is chosen in its place, so that Remove pressed again goes on down the list.
    const int next = std::min(row, int(m_addresses.size()) - 1);
    show(next);
    if (next < 0) {
        m_field->clear();
        m_field->setFocus();
    } else {
        m_field->setText(Feed::editableAddress(m_addresses.at(next)));
    }
    check();
}

void FeedsDialog::move(int by)
{
    const int row = chosenRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= m_addresses.size())
        return;
    m_addresses.move(row, to);
    show(to);
    check();
    // The button may have just become unavailable: the moved feed stays where the user is.
    if (!focusWidget() || !focusWidget()->isEnabled())
        m_list->setFocus();
}

void FeedsDialog::check()
{
    const bool asking = !m_field->isReadOnly();
    const int row = chosenRow();
    const QUrl address = typedAddress();
    const qsizetype listed = address.isEmpty() ? -1 : m_addresses.indexOf(address);
    m_add->setEnabled(asking && !address.isEmpty() && listed < 0);
    m_change->setEnabled(asking && row >= 0 && !address.isEmpty() && listed < 0);
    m_remove->setEnabled(asking && row >= 0);
    m_up->setEnabled(asking && row > 0);
    m_down->setEnabled(asking && row >= 0 && row + 1 < m_addresses.size());
    if (!asking)
        return;
    if (m_field->text().trimmed().isEmpty())
        say(m_addresses.isEmpty() ? Texts::feedDialogEmpty : QString());
    else if (address.isEmpty())
        say(Texts::feedDialogNotWeb);
    else if (listed >= 0 && listed != row)
        say(Texts::feedsDialogListed);
    else
        say(QString());
}

void FeedsDialog::say(const QString &text)
{
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
    // A screen reader reads it with the field, where the user is.
    m_field->setAccessibleDescription(text);
}

void FeedsDialog::accept()
{
    if (!okButton())
        return;
    // An address typed and not yet added is what the user came to add: Return in the field,
    // or OK, adds it before the list is taken.
    if (m_add->isEnabled())
        add();
    const QString notSaved = m_useAddresses(m_addresses);
    if (notSaved.isEmpty())
        QDialog::accept();
    else
        reportNotSaved(m_addresses, notSaved);
}

void FeedsDialog::reportNotSaved(const QList<QUrl> &addresses, const QString &reason)
{
    // In use already: what is left is to tell the user, and let them close the dialog.
    m_addresses = addresses;
    show(-1);
    m_field->clear();
    m_field->setReadOnly(true);
    m_buttons->setStandardButtons(QDialogButtonBox::Close);
    check();
    say(Texts::settingsNotSavedText(reason));
    if (!isVisible())
        open();
    m_buttons->button(QDialogButtonBox::Close)->setFocus();
}

} // namespace Ui
