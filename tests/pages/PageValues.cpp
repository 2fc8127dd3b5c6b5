/*
 * Test helpers for built form fields. fillDistinct picks a value from n, puts it into the widget
 * according to the field's mapping, and returns the text the saved file should hold under the
 * field's key. shownText reads any field back as one string.
 */
#include "PageValues.h"

#include "widgets/CalcEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/PostalCodeEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

QString shownText(const BuiltField& f)
{
    // For a radio group, the result is the index of the first checked button, or "none" when no
    // button is checked.
    if (!f.buttons.isEmpty()) {
        for (int i = 0; i < f.buttons.size(); ++i)
            if (f.buttons[i]->isChecked())
                return QString::number(i);
        return "none";
    }
    if (auto* c = qobject_cast<QComboBox*>(f.widget))
        return c->currentText();
    if (auto* d = qobject_cast<DateEdit*>(f.widget))
        return d->lineEdit()->text();
    if (auto* e = qobject_cast<QLineEdit*>(f.widget))
        return e->text();
    // "?" marks a widget kind that none of the branches above read.
    return "?";
}

QString fillDistinct(const BuiltField& f, int n)
{
    switch (f.spec.mapping) {
    case Mapping::Code2:
        // The second entry is chosen, and the file holds its code as "2".
        qobject_cast<QComboBox*>(f.widget)->setCurrentIndex(1);
        return "2";
    case Mapping::Master: {
        auto* c = qobject_cast<QComboBox*>(f.widget);
        // The third entry is chosen, or the last one when there are fewer; a combo with two
        // entries gets index 1. The expected value is the entry's text.
        c->setCurrentIndex(std::min(2, c->count() - 1));
        return c->currentText();
    }
    case Mapping::Radio3:
        // Radio3 checks the second button and expects "2"; Flag does the same and expects "1".
        f.buttons[1]->setChecked(true);
        return "2";
    case Mapping::Flag:
        f.buttons[1]->setChecked(true);
        return "1";
    case Mapping::Date: {
        // n = 2 gives 74 days after 2001/01/01, that is 2001/03/16.
        const QDate d = QDate(2001, 1, 1).addDays(37 * n);
        qobject_cast<DateEdit*>(f.widget)->setDate(d);
        return d.toString("yyyy/MM/dd");
    }
    case Mapping::Amount: {
        // n = 3 gives "1003333"; the file holds it without separators.
        const QString v = QString::number(1000000 + 1111 * n);
        qobject_cast<CalcEdit*>(f.widget)->setStoredText(v);
        return v;
    }
    case Mapping::Postal: {
        // Three digits and four blank places: the blanks are part of the value.
        const QString v = n % 2 ? QString("%1    ").arg(100 + n % 900) : "9870017";
        qobject_cast<PostalCodeEdit*>(f.widget)->setStoredText(v);
        return v;
    }
    case Mapping::Text: {
        if (auto* c = qobject_cast<QComboBox*>(f.widget)) {
            // Typed, not chosen: kept as typed.
            const QString v = QString("入力%1県").arg(n);
            c->setEditText(v);
            return v;
        }
        auto* e = qobject_cast<QLineEdit*>(f.widget);
        // A line edit with a validator gets 1000000000000 + n; others get text built from n and
        // the field's key, so no two fields share a value.
        const QString v = e->validator() ? QString::number(1000000000000LL + n)
                                         : QString("値%1・%2").arg(n).arg(f.spec.key);
        e->setText(v);
        return v;
    }
    case Mapping::None:
        break;
    }
    return QString();
}
