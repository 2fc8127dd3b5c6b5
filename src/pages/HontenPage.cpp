/*
 * The applicant page, built on DescribedPage and its rows. The constructor adds the notice, a box
 * of legal-form examples, Enter handling for the corporate number and the postcode lookup.
 * writeFields puts header keys at the file root, then lets the binder write the page's own fields.
 */
#include "pages/HontenPage.h"

#include "pagerows/PageTables.h"
#include "pages/PageStyle.h"
#include "pages/PostcodeLookup.h"
#include "shell/TVersion.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "wizard/TMainFrame.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

HontenPage::HontenPage(TMainFrame& frame, const PageSpec& spec)
    : DescribedPage(frame, spec, WizardSection::Sub1, hontenRows())
{
    pagestyle::addNotice(titleLayout(), pagestyle::standardNotice(),
                         QStringLiteral("memoHontenNotice"));
    // The examples box is placed in the grid row the form keeps for "memoHojinKubunExample", so it
    // has to be added after the form's rows exist.
    addLegalFormExamples();
    // The corporate number takes Enter as "next field" itself, even where the
    // window's own Enter handling leaves it alone.
    if (QLineEdit* number = field<QLineEdit>(QStringLiteral("edtHojinBango")))
        number->installEventFilter(this);
    // Passes the postcode field with the prefecture combo and the two address fields it fills, all
    // named as in the form.
    addPostcodeLookup(form(), this, QStringLiteral("plKEdtYubimbango"),
                      QStringLiteral("cmbTodofuken"), QStringLiteral("plKEdtShikuchoson"),
                      QStringLiteral("plKEdtChoiki"));
}

QString HontenPage::legalForm() const
{
    return field<QComboBox>(QStringLiteral("cmbHoujinKubun1"))->currentText();
}

QString HontenPage::tradeName() const
{
    return field<QLineEdit>(QStringLiteral("plKEdtShogoMeisho1"))->text();
}

void HontenPage::writeFields(TXMLIniFile& ini)
{
    const Tfrm_DataModule1* module = DataModule1();
    // Opens the root node and creates it if missing, so the header keys always land at the top of
    // the file.
    ini.OpenNode(QStringLiteral("/"), true);
    // With no data module, the agency number and year are written as empty strings, not left out.
    ini.WriteString(QStringLiteral("ShinseikikanNo"),
                    module ? module->FShinseikikanNo_Sys : QString());
    ini.WriteString(QStringLiteral("Haifunendo"), module ? module->FHaifunendo_Sys : QString());
    ini.WriteString(QStringLiteral("SystemVersion"), TVersion::Current().StringVersion);
    // Runs after the header keys, so the page's fields are written once the root node is set up.
    binder().write(ini);
}

bool HontenPage::eventFilter(QObject* watched, QEvent* event)
{
    // Filters by object name, so only the corporate number field is handled here. All other
    // objects and events go to DescribedPage.
    if (event->type() == QEvent::KeyPress &&
        watched->objectName() == QLatin1String("edtHojinBango")) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Both the main Return key and the keypad Enter key move on to the next field.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            frame().EnterAsTab();
            // Returning true keeps the key from reaching the line edit itself.
            return true;
        }
    }
    return DescribedPage::eventFilter(watched, event);
}

void HontenPage::addLegalFormExamples()
{
    // How a company name splits into the legal-form fields, under those fields.
    QStringList first = {QStringLiteral("例1）「さんぷるでーた株式会社　東京本社」の場合"),
                         QStringLiteral("法人区分・・・「株式会社」"),
                         QStringLiteral("法人前後区分・・・「商号又は名称の後」"),
                         QStringLiteral("商号又は名称・・・「さんぷるでーた」"),
                         QStringLiteral("営業所名・・・「東京本社」")};
    QStringList second = {QStringLiteral("例2）「さんぷるでーた森林組合」の場合"),
                          QStringLiteral("（※法人区分に該当するものがない場合）"),
                          QStringLiteral("法人区分・・・選択しない"),
                          QStringLiteral("法人前後区分・・・選択しない"),
                          QStringLiteral("商号又は名称・・・「さんぷるでーた森林組合」"),
                          QStringLiteral("営業所名・・・空白")};
    // The box is parented to the grid panel and given a light yellow background, so it stands
    // apart from the input fields.
    auto* box = new QFrame(gridPanel());
    box->setObjectName(QStringLiteral("memoHojinKubunExample"));
    box->setFrameShape(QFrame::StyledPanel);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 240));
    box->setPalette(p);
    box->setAccessibleName(QStringLiteral("法人区分の入力例"));
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(8, 4, 8, 4);
    h->setSpacing(16);
    auto* left = new QLabel(first.join(QLatin1Char('\n')), box);
    auto* right = new QLabel(second.join(QLatin1Char('\n')), box);
    for (QLabel* l : {left, right}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The example text can be selected and copied but not edited.
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    h->addWidget(left);
    h->addWidget(right);
    // Takes one row and three columns, starting at column 1 of the example row.
    gridLayout()->addWidget(box, form().gridRow(QStringLiteral("memoHojinKubunExample")), 1, 1, 3,
                            Qt::AlignLeft | Qt::AlignTop);
}
