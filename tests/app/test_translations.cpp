// Qt's own dialogs and menus speak Japanese once start-up has loaded Qt's catalogue.
#include "PrintSeams.h"
#include "QtTranslations.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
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

// The print dialog of 「すべて印刷」 and of the preview, as the program makes it: every button
// in Japanese, printing and cancelling among them.
TEST_F(QtTranslationsTest, PrintDialogIsJapanese)
{
    QPrinter printer;
    for (int pageCount : {0, 3}) {
        SCOPED_TRACE(pageCount);
        const std::unique_ptr<QDialog> dialog(kvprint::makePrintDialog(printer, pageCount, nullptr));
        QStringList buttons;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            buttons.append(button->text());
        ASSERT_GE(buttons.size(), 3) << buttons.join(u'|').toStdString(); // print, cancel, properties
        for (const QString& text : buttons)
            EXPECT_TRUE(hasJapanese(text)) << text.toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル"))) << buttons.join(u'|').toStdString();
        EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(),
                                [](const QString& t) { return t.startsWith(QStringLiteral("印刷")); }))
            << buttons.join(u'|').toStdString();
        EXPECT_TRUE(hasJapanese(dialog->windowTitle())) << dialog->windowTitle().toStdString();
    }
}

} // namespace
