/*
 * Wires an address lookup into a built page. It finds the four fields by object name and creates
 * the filler, owned by owner. Where the postcode field sits in a box layout, it also puts the
 * lookup button directly after that field.
 */
#include "pages/PostcodeLookup.h"

#include "pages/PageForm.h"
#include "widgets/PostalCodeEdit.h"
#include "widgets/PostcodeAddressFill.h"
#include "wizard/WizardPage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

PostcodeAddressFill* addPostcodeLookup(const PageForm& form, QObject* owner,
                                       const QString& postcode, const QString& prefecture,
                                       const QString& city, const QString& town)
{
    auto* code = form.get<PostalCodeEdit>(postcode);
    auto* pref = form.get<QComboBox>(prefecture);
    auto* cityEdit = form.get<QLineEdit>(city);
    auto* townEdit = form.get<QLineEdit>(town);
    // qobject_cast also yields nullptr for a widget of another type, so a field of the wrong type
    // counts as missing.
    if (!code || !pref || !cityEdit || !townEdit)
        return nullptr;
    auto* fill = new PostcodeAddressFill(code, pref, cityEdit, townEdit, owner);
    // Beside the postcode, in the row's own box.
    if (auto* row = qobject_cast<QBoxLayout*>(code->parentWidget()->layout())) {
        QPushButton* button = fill->createButton(code->parentWidget());
        // Told apart from the other pages' by the page it is on.
        if (auto* page = qobject_cast<WizardPage*>(owner))
            button->setAccessibleName(page->spec().title + QStringLiteral(" 住所検索"));
        row->insertWidget(row->indexOf(code) + 1, button);
    }
    return fill;
}
