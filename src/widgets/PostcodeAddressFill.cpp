/*
 * Connects a PostalCodeEdit to a prefecture combo box and city and town fields, and fills them
 * from a postcode lookup. When the user's edit completes a postcode, postcodeEdited looks it up
 * once. If all the fields are empty it fills them; if any is filled it only reports what it found.
 * Enter in the postcode field, or the 住所検索 button, calls offer, which shows a menu of the
 * addresses found and fills the chosen one; Enter then moves on as Tab would. Both paths share
 * m_lastLooked, and m_lookup is the installed postcode book by default.
 */
#include "widgets/PostcodeAddressFill.h"

#include "shell/DigitText.h"
#include "widgets/PostalCodeEdit.h"
#include "widgets/StatusNote.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// E.g. "1234567" shows as "〒123-4567".
QString shownPostcode(const QString& digits)
{
    return QStringLiteral("〒") + digits.left(3) + QLatin1Char('-') + digits.mid(3);
}

// The town field's text: the town area and a business's street address, digits as the
// examples write them.
QString townText(const PostcodeAddress& address)
{
    return halfWidthDigits(address.town + address.street);
}

} // namespace

PostcodeAddressFill::PostcodeAddressFill(PostalCodeEdit* postcode, QComboBox* prefecture,
                                         QLineEdit* city, QLineEdit* town, QObject* parent)
    : QObject(parent), m_postcode(postcode), m_prefecture(prefecture), m_city(city), m_town(town),
      m_lookup(&PostcodeAddressFill::installedLookup)
{
    // Enter is this field's own: it offers the address, then moves on.
    m_postcode->setProperty("kvEnterKeepsOwn", true);
    // The filter sees Enter before the field itself does.
    m_postcode->installEventFilter(this);
    // textEdited comes from the user's editing and not from setText, so fields set by code start
    // no lookup this way.
    connect(m_postcode, &QLineEdit::textEdited, this, &PostcodeAddressFill::postcodeEdited);
}

// With no postcode book installed, missingData carries its error and addresses stays empty.
PostcodeAddressFill::Lookup PostcodeAddressFill::installedLookup(const QString& postcode)
{
    Lookup result;
    if (const PostcodeBook* book = installedpostcodes::book())
        result.addresses = book->find(postcode);
    else
        result.missingData = installedpostcodes::error();
    return result;
}

QPushButton* PostcodeAddressFill::createButton(QWidget* parent)
{
    auto* button = new QPushButton(QStringLiteral("住所検索"), parent);
    button->setObjectName(m_postcode->objectName() + QStringLiteral("_Search"));
    // With no focus, a click leaves the focus in the postcode field; without auto-default, Enter
    // elsewhere in a dialog does not press it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setToolTip(QStringLiteral("郵便番号から住所を入れます（郵便番号の欄でEnterでも）"));
    connect(button, &QPushButton::clicked, this, [this, button] { offer(button); });
    return button;
}

QString PostcodeAddressFill::addressText(const PostcodeAddress& address)
{
    return address.prefecture + address.city + townText(address);
}

QString PostcodeAddressFill::completePostcode() const
{
    const QString stored = m_postcode->storedText();
    const auto number = PostcodeBook::postcodeNumber(stored);
    return number ? stored : QString();
}

bool PostcodeAddressFill::fieldsEmpty() const
{
    // Text of blanks only counts as empty.
    return m_prefecture->currentText().trimmed().isEmpty() && m_city->text().trimmed().isEmpty() &&
           m_town->text().trimmed().isEmpty();
}

// An exact comparison; the town field is compared with townText, the form that fill writes.
bool PostcodeAddressFill::fieldsHold(const PostcodeAddress& address) const
{
    return m_prefecture->currentText() == address.prefecture && m_city->text() == address.city &&
           m_town->text() == townText(address);
}

void PostcodeAddressFill::tell(const QString& text) const
{
    statusnote::show(m_postcode, text);
}

void PostcodeAddressFill::fill(const PostcodeAddress& address)
{
    // A prefecture that is not among the combo box's items is put in as its edit text.
    const int item = m_prefecture->findText(address.prefecture);
    if (item >= 0)
        m_prefecture->setCurrentIndex(item);
    else
        m_prefecture->setEditText(address.prefecture);
    m_city->setText(address.city);
    m_town->setText(townText(address));
}

void PostcodeAddressFill::postcodeEdited()
{
    const QString digits = completePostcode();
    // m_lastLooked is set before the lookup, so a postcode that found nothing or met missing data
    // is not tried again until the digits change.
    if (digits.isEmpty() || digits == m_lastLooked)
        return;
    m_lastLooked = digits;
    const Lookup found = m_lookup(digits);
    if (!found.missingData.isEmpty()) {
        tell(found.missingData);
        return;
    }
    if (found.addresses.isEmpty()) {
        tell(shownPostcode(digits) + QStringLiteral(" は郵便番号データにありません"));
        return;
    }
    const PostcodeAddress& first = found.addresses.first();
    // Fields with anything in them are never overwritten here; the user is told only when they
    // differ from the first address or several addresses exist.
    if (!fieldsEmpty()) {
        if (!fieldsHold(first) || found.addresses.size() > 1)
            tell(shownPostcode(digits) + QStringLiteral(" は ") + addressText(first) +
                 (found.addresses.size() > 1 ? QStringLiteral(" ほか") : QString()) +
                 QStringLiteral("（Enterまたは「住所検索」で入れます）"));
        return;
    }
    if (found.addresses.size() == 1) {
        fill(first);
        tell(shownPostcode(digits) + QStringLiteral(" の住所を入れました：") + addressText(first));
        return;
    }
    // Several places share the postcode: what they have in common goes in, the user
    // picks the rest.
    PostcodeAddress common = first;
    // Each part is kept only while all addresses agree; e.g. two addresses sharing prefecture and
    // city but not town fill the prefecture and city and leave the town empty. A prefecture that
    // differs empties every part.
    for (const PostcodeAddress& a : found.addresses) {
        if (a.prefecture != common.prefecture)
            common = PostcodeAddress();
        if (a.city != common.city)
            common.city.clear();
        if (a.town + a.street != common.town + common.street) {
            common.town.clear();
            common.street.clear();
        }
    }
    fill(common);
    tell(shownPostcode(digits) +
         QStringLiteral(" には住所が%1件あります（Enterまたは「住所検索」で選べます）")
             .arg(found.addresses.size()));
}

// Unlike postcodeEdited, it runs even for a postcode already looked up and whatever the fields
// hold; only a single address the fields already show is skipped without a menu. False when
// nothing was filled.
bool PostcodeAddressFill::offer(QWidget* at)
{
    const QString digits = completePostcode();
    if (digits.isEmpty()) {
        tell(QStringLiteral("郵便番号を7桁で入力してください"));
        return false;
    }
    m_lastLooked = digits;
    const Lookup found = m_lookup(digits);
    if (!found.missingData.isEmpty()) {
        tell(found.missingData);
        return false;
    }
    if (found.addresses.isEmpty()) {
        tell(shownPostcode(digits) + QStringLiteral(" は郵便番号データにありません"));
        return false;
    }
    if (found.addresses.size() == 1 && fieldsHold(found.addresses.first()))
        return false;
    QMenu menu(at);
    menu.setObjectName(QStringLiteral("mnuPostcodeAddress"));
    QList<QAction*> actions;
    for (const PostcodeAddress& address : found.addresses)
        actions.append(menu.addAction(addressText(address) + QStringLiteral(" を入れる")));
    // The first address is active, so Enter on the menu takes it.
    menu.setActiveAction(actions.first());
    // The menu opens below the widget's bottom-left corner.
    const QAction* chosen = menu.exec(at->mapToGlobal(QPoint(0, at->height())));
    const qsizetype index = actions.indexOf(const_cast<QAction*>(chosen));
    // Escape or a click outside the menu gives no action, so the index is -1.
    if (index < 0)
        return false;
    fill(found.addresses.at(index));
    tell(shownPostcode(digits) + QStringLiteral(" の住所を入れました：") +
         addressText(found.addresses.at(index)));
    return true;
}

void PostcodeAddressFill::moveOn()
{
    // As a Tab typed in the field would.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(m_postcode, &tab);
}

bool PostcodeAddressFill::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_postcode && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift+Enter counts as Enter; with Ctrl or Alt the key passes on to the field.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            offer(m_postcode);
            moveOn();
            // The focus moves on whether or not the menu filled anything; returning true keeps the
            // key from the field.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
