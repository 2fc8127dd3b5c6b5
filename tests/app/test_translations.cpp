// Qt's own dialogs and menus speak Japanese once start-up has loaded Qt's catalogue.
#include "app/QtTranslations.h"
#include "wizard/PrintSeams.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

bool hasJapanese(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x3040)
            return true;
    }
    return false;
}

class QtTranslationsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(installQtTranslations(*qApp)); }

    // The texts of a file dialog drawn by Qt itself, as on a desktop without a native one.
    static QStringList fileDialogTexts(QFileDialog::AcceptMode mode, QStringList* buttons)
    {
        QFileDialog dialog(nullptr, QStringLiteral("提出データを開く"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(mode);
        dialog.setNameFilter(QStringLiteral("提出データ形式(*.qx9)"));
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                labels.append(label->text());
        }
        const auto* box = dialog.findChild<QDialogButtonBox*>();
        if (box) {
            for (const QAbstractButton* button : box->buttons())
                buttons->append(button->text());
        }
        return labels;
    }
};

TEST_F(QtTranslationsTest, FileDialogsAreJapanese)
{
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        SCOPED_TRACE(int(mode));
        QStringList buttons;
        const QStringList labels = fileDialogTexts(mode, &buttons);
        ASSERT_EQ(buttons.size(), 2);
        for (const QString& text : buttons)
            EXPECT_TRUE(hasJapanese(text)) << text.toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル")));
        EXPECT_TRUE(buttons.contains(mode == QFileDialog::AcceptOpen ? QStringLiteral("開く(&O)")
                                                                     : QStringLiteral("保存(&S)")))
            << buttons.join(u'|').toStdString();
        // "Look in:", "File name:", "Files of type:"
        ASSERT_GE(labels.size(), 3);
        for (const QString& text : labels)
            EXPECT_TRUE(hasJapanese(text)) << text.toStdString();
    }
}

TEST_F(QtTranslationsTest, TextFieldContextMenuIsJapanese)
{
    QLineEdit edit(QStringLiteral("abc"));
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    ASSERT_GE(texts.size(), 5); // undo, redo, cut, copy, paste, delete, select all
    for (const QString& text : texts)
        EXPECT_TRUE(hasJapanese(text)) << text.toStdString();
}

// Every text a widget shows a user: captions, group titles, tabs.
QStringList shownTexts(const QWidget& root)
{
    QStringList texts;
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        // The printer's own description (its driver) is the printer's, not ours.
        if (w->objectName() == u"type")
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            texts << group->title();
        else if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The print dialog of 「すべて印刷」 and of the preview, as the program makes it: its
// buttons, tabs and captions in Japanese (the two-sided choices and the page selection too,
// which Qt's own catalogue leaves in English).
TEST_F(QtTranslationsTest, PrintDialogIsJapanese)
{
    QPrinter printer;
    for (int pageCount : {0, 3}) {
        SCOPED_TRACE(pageCount);
        const std::unique_ptr<QDialog> dialog(
            kvprint::makePrintDialog(printer, pageCount, nullptr));
        QStringList buttons;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            buttons.append(button->text());
        EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル")))
            << buttons.join(u'|').toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("印刷(&P)")))
            << buttons.join(u'|').toStdString();
        EXPECT_TRUE(hasJapanese(dialog->windowTitle())) << dialog->windowTitle().toStdString();
        const QStringList texts = shownTexts(*dialog);
        ASSERT_GE(texts.size(), 10);
        for (const QString& text : texts) {
            // Figures and the printer's own names are no words to translate.
            if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")))) {
                EXPECT_TRUE(hasJapanese(text)) << text.toStdString();
            }
        }
    }
}

} // namespace
