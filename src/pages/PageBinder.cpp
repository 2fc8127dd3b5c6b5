/*
 * Moves values between a built page's fields and the data file. The binder keeps all fields for
 * resetting and a sorted subset of the stored ones for reading and writing. Each mapping turns a
 * widget's state into stored text (storedValue) and turns stored text back into widget state
 * (showStored). loadLists has to run before reset and before master lookups, because combos are
 * refilled from the loaded lists and lookups answer only from them.
 */
#include "pages/PageBinder.h"

#include "shell/KvError.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "widgets/CalcEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/KanaEdit.h"
#include "widgets/PostalCodeEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

namespace {

// Unchecks every button, which an auto-exclusive group refuses for its checked one.
void uncheckAll(const QList<QRadioButton*>& buttons)
{
    // Auto-exclusive buttons refuse to uncheck the checked one, so exclusivity is switched off for
    // each button while it is unchecked and switched back on afterwards.
    for (QRadioButton* b : buttons) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

// An out-of-range index, such as -1, leaves every button unchecked.
void check(const QList<QRadioButton*>& buttons, int index)
{
    uncheckAll(buttons);
    if (index >= 0 && index < buttons.size())
        buttons[index]->setChecked(true);
}

// Gives -1 when no button is checked.
int checkedIndex(const QList<QRadioButton*>& buttons)
{
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

// Editors that keep a stored form give that stored text and are tried before the plain line edit.
// Any other widget gives empty text.
QString fieldText(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* e = qobject_cast<CalcEdit*>(w))
        return e->storedText();
    if (auto* e = qobject_cast<PostalCodeEdit*>(w))
        return e->storedText();
    if (auto* d = qobject_cast<DateEdit*>(w))
        return d->storedText();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return QString();
}

void setFieldText(QWidget* w, const QString& text)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(text);
    else if (auto* e = qobject_cast<CalcEdit*>(w))
        e->setStoredText(text);
    else if (auto* e = qobject_cast<PostalCodeEdit*>(w))
        e->setStoredText(text);
    else if (auto* d = qobject_cast<DateEdit*>(w))
        d->setStoredText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
}

// The edition's caption of a combo item, as the builder put it in.
QString itemText(const BuiltField& f, int index)
{
    // Gives empty text when the widget is not a combo or the index is past its last item.
    auto* c = qobject_cast<QComboBox*>(f.widget);
    return c && index < c->count() ? c->itemText(index) : QString();
}

} // namespace

// Only fields with a mapping are read and written; m_all still holds every field for reset and
// loadLists.
PageBinder::PageBinder(const PageForm& form) : m_all(form.fields())
{
    for (const BuiltField& f : m_all)
        if (f.spec.mapping != Mapping::None)
            m_stored.append(f);
}

void PageBinder::setKeyOrder(const QStringList& keys)
{
    // Keys that are not named rank after all the named ones, and the stable sort keeps table order
    // among equal ranks. Example: keys B, A with fields A, C, B in table order give B, A, C.
    auto rank = [&keys](const BuiltField& f) {
        const int i = int(keys.indexOf(f.spec.key));
        return i < 0 ? int(keys.size()) : i;
    };
    std::stable_sort(
        m_stored.begin(), m_stored.end(),
        [&rank](const BuiltField& a, const BuiltField& b) { return rank(a) < rank(b); });
}

void PageBinder::loadLists(const QString& masterPath)
{
    // Every named list gets an entry, empty at first, so a missing file or list leaves that list
    // with no items.
    m_lists.clear();
    QStringList wanted;
    for (const BuiltField& f : m_all)
        if (!f.spec.list.isEmpty() && !wanted.contains(f.spec.list))
            wanted.append(f.spec.list);
    for (const QString& list : wanted)
        m_lists.insert(list, {});
    // Opened read-only: a missing master file is not created, it means no items.
    if (wanted.isEmpty())
        return;
    const std::unique_ptr<TXMLIniFile> mst = TXMLIniFile::openReadOnly(masterPath);
    if (!mst)
        return;
    for (const QString& list : wanted) {
        if (!mst->NodeExists(list))
            continue;
        QStringList names;
        // A list's names are the Meisho texts of its Items, in file order.
        for (const ListRow& item : listitems::read(*mst, list))
            names.append(item.value(QStringLiteral("Meisho")));
        m_lists.insert(list, names);
    }
}

QString PageBinder::lookup(const QString& list, const QString& name) const
{
    // Example: with a list holding X, lookup of X gives X and an unknown name gives empty text. A
    // list that was never loaded holds nothing.
    return m_lists.value(list).contains(name) ? name : QString();
}

void PageBinder::reset()
{
    // Combos are refilled from their lists, and stored fields show the default of their mapping.
    // Fields that are not stored and not radio are emptied unless some edition gives them a fixed
    // text.
    for (const BuiltField& f : m_all) {
        if (!f.spec.list.isEmpty()) {
            auto* c = qobject_cast<QComboBox*>(f.widget);
            c->clear();
            c->addItems(m_lists.value(f.spec.list));
        }
        if (f.spec.mapping != Mapping::None)
            showStored(f, defaultStored(f.spec.mapping));
        else if (f.spec.kind != FieldKind::Radio && f.spec.text.velmar.isEmpty() &&
                 f.spec.text.quell.isEmpty() && f.spec.text.darnow.isEmpty())
            setFieldText(f.widget, QString());
    }
}

QString PageBinder::storedValue(const BuiltField& f) const
{
    switch (f.spec.mapping) {
    case Mapping::None:
        return QString();
    case Mapping::Code2:
        // Gives "1" when the shown text equals the first item's caption and "2" otherwise, empty
        // text included.
        return fieldText(f.widget) == itemText(f, 0) ? QStringLiteral("1") : QStringLiteral("2");
    case Mapping::Master:
        return lookup(f.spec.list, fieldText(f.widget));
    // Gives "0" when no button is checked, otherwise the 1-based position, so the second button
    // gives "2".
    case Mapping::Radio3: {
        const int i = checkedIndex(f.buttons);
        return i < 0 ? QStringLiteral("0") : QString::number(i + 1);
    }
    case Mapping::Flag:
        // Gives "1" only when the second button is checked.
        return checkedIndex(f.buttons) == 1 ? QStringLiteral("1") : QStringLiteral("0");
    case Mapping::Text:
    case Mapping::Date:
    case Mapping::Amount:
    case Mapping::Postal:
        return fieldText(f.widget);
    }
    return QString();
}

void PageBinder::showStored(const BuiltField& f, const QString& stored)
{
    switch (f.spec.mapping) {
    case Mapping::None:
        return;
    case Mapping::Code2:
        // A stored "2" shows the second item; any other text shows the first.
        setFieldText(f.widget, itemText(f, stored == QLatin1String("2") ? 1 : 0));
        return;
    case Mapping::Master:
        setFieldText(f.widget, lookup(f.spec.list, stored));
        return;
    case Mapping::Radio3:
        // A stored "1" checks the first button and "2" the second; any other text unchecks them
        // all.
        check(f.buttons, stored == QLatin1String("1") ? 0 : stored == QLatin1String("2") ? 1 : -1);
        return;
    case Mapping::Flag:
        // A stored "1" checks the second button; anything else checks the first.
        check(f.buttons, stored == QLatin1String("1") ? 1 : 0);
        return;
    case Mapping::Text:
    case Mapping::Date:
    case Mapping::Amount:
    case Mapping::Postal:
        setFieldText(f.widget, stored);
        return;
    }
}

void PageBinder::read(TXMLIniFile& ini)
{
    QString openNode;
    bool nodePresent = false;
    // A node is opened again only when it differs from the previous field's node, so consecutive
    // fields share one opening. A node that fails to open gives defaults to its fields.
    for (const BuiltField& f : m_stored) {
        if (f.spec.node != openNode) {
            openNode = f.spec.node;
            nodePresent = ini.OpenNode(openNode, false);
        }
        const QString fallback = defaultStored(f.spec.mapping);
        showStored(f, nodePresent ? ini.ReadString(f.spec.key, fallback) : fallback);
    }
    // The last node opened is closed once, at the end.
    ini.CloseNode();
}

void PageBinder::write(TXMLIniFile& ini)
{
    QString openNode;
    for (const BuiltField& f : m_stored) {
        if (f.spec.node != openNode) {
            openNode = f.spec.node;
            // A node that cannot be created stops the write with a KvError, after the fields
            // before it have already been written.
            if (!ini.OpenNode(openNode, true))
                throw KvError(QStringLiteral("ノード %1 を作成できません").arg(openNode));
        }
        ini.WriteString(f.spec.key, storedValue(f));
    }
    ini.CloseNode();
}
