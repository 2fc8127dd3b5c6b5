// The address filled from a postcode as a user types it: found, not found, fields that
// already hold an address kept, several towns, no data installed.
#include "support/TypeKeys.h"
#include "widgets/PostalCodeEdit.h"
#include "widgets/PostcodeAddressFill.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Fixture with a postcode edit, an editable prefecture combo, city and town edits and one more
// edit after them, all in an active window. The real postcode data is replaced by a small fixed
// lookup.
class AddressFillTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        window.setCentralWidget(central);
        // Calling statusBar() creates the bar, so status() always has one to read.
        window.statusBar();
        postcode = new PostalCodeEdit;
        prefecture = new QComboBox;
        // The combo is editable with empty edit text. An unfilled prefecture then reads "" while
        // its list items stay available.
        prefecture->setEditable(true);
        prefecture->addItems({"北海道", "東京都"});
        prefecture->setEditText(QString());
        city = new QLineEdit;
        town = new QLineEdit;
        next = new QLineEdit;
        for (QWidget* w : {static_cast<QWidget*>(postcode), static_cast<QWidget*>(prefecture),
                           static_cast<QWidget*>(city), static_cast<QWidget*>(town),
                           static_cast<QWidget*>(next)})
            layout->addWidget(w);
        // Connects the postcode edit to the three address fields. The window is the parent and
        // owns it.
        fill = new PostcodeAddressFill(postcode, prefecture, city, town, &window);
        // The lookup knows three postcodes: one with a single address, one with two towns, and one
        // business code with a street part. Any other code gets no addresses. missingData is read
        // on each call, so a test can set it before typing.
        fill->setLookup([this](const QString& code) {
            PostcodeAddressFill::Lookup found;
            found.missingData = missingData;
            if (code == "1000001")
                found.addresses = {{"東京都", "千代田区", "千代田", ""}};
            else if (code == "0110951")
                found.addresses = {{"秋田県", "秋田市", "土崎港相染町", ""},
                                   {"秋田県", "秋田市", "土崎港古川町", ""}};
            else if (code == "0018501")
                found.addresses = {{"北海道", "札幌市北区", "北二十九条西", "２丁目１番１号"}};
            return found;
        });
        window.show();
        window.activateWindow();
        // Focus-dependent checks need the window to be active before any key is sent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        postcode->setFocus(Qt::TabFocusReason);
    }

    QStringList address() const { return {prefecture->currentText(), city->text(), town->text()}; }
    QString status() const { return window.statusBar()->currentMessage(); }
    // Answers the menu that Enter opens: the item, or Escape for none (-1).
    void answerMenu(int item)
    {
        // With a zero delay, the function runs once the event loop turns inside the menu that
        // Enter opens. It records how many items the menu holds, then picks the item or presses
        // Escape.
        QTimer::singleShot(0, [this, item] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // If no menu popped up, nothing is pressed and menuItems stays at 0, which the test's
            // own check then catches.
            if (!menu)
                return;
            menuItems = int(menu->actions().size());
            if (item < 0) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            menu->setActiveAction(menu->actions().at(item));
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }

    QMainWindow window;
    PostalCodeEdit* postcode = nullptr;
    QComboBox* prefecture = nullptr;
    QLineEdit* city = nullptr;
    QLineEdit* town = nullptr;
    QLineEdit* next = nullptr;
    PostcodeAddressFill* fill = nullptr;
    QString missingData;
    int menuItems = 0;
};

} // namespace

TEST_F(AddressFillTest, EmptyFieldsAreFilledOnTheSeventhDigit)
{
    typeKeys(postcode, QStringLiteral("100000"));
    EXPECT_EQ(address(), QStringList({"", "", ""})) << "six digits look nothing up";
    typeKeys(postcode, QStringLiteral("1"));
    EXPECT_EQ(address(), QStringList({"東京都", "千代田区", "千代田"}));
    // Index 1 means the combo's own item was selected, not just text typed into its edit.
    EXPECT_EQ(prefecture->currentIndex(), 1) << "the list's own item";
    EXPECT_EQ(status(), QStringLiteral("〒100-0001 の住所を入れました：東京都千代田区千代田"));
    // Enter goes on to the next field, with nothing more to offer.
    QTest::keyClick(postcode, Qt::Key_Return);
    // The focus may land on the combo itself or on its line edit.
    EXPECT_TRUE(prefecture->hasFocus() || prefecture->lineEdit()->hasFocus());
}

TEST_F(AddressFillTest, AFieldAlreadyFilledIsKeptUntilTheAddressIsTaken)
{
    city->setText(QStringLiteral("港区"));
    // Full-width digits and a full-width dash are typed, yet seven half-width digits are stored.
    typeKeys(postcode, QStringLiteral("１００－０００１"));
    EXPECT_EQ(postcode->storedText(), QStringLiteral("1000001"));
    // One field already holds text, so nothing is filled in. The other two stay empty as well.
    EXPECT_EQ(address(), QStringList({"", "港区", ""}));
    EXPECT_EQ(
        status(),
        QStringLiteral("〒100-0001 は 東京都千代田区千代田（Enterまたは「住所検索」で入れます）"));
    // Enter offers it; Escape keeps the fields and still moves on.
    answerMenu(-1);
    QTest::keyClick(postcode, Qt::Key_Return);
    // A single address found gives a one-item menu.
    EXPECT_EQ(menuItems, 1);
    EXPECT_EQ(address(), QStringList({"", "港区", ""}));
    // Escape in the menu still moves the focus on from the postcode.
    EXPECT_FALSE(postcode->hasFocus());
    // Taken from the menu, it replaces what the fields held.
    postcode->setFocus(Qt::TabFocusReason);
    answerMenu(0);
    QTest::keyClick(postcode, Qt::Key_Return);
    EXPECT_EQ(address(), QStringList({"東京都", "千代田区", "千代田"}));
}

TEST_F(AddressFillTest, APostcodeNotInTheDataIsSaid)
{
    typeKeys(postcode, QStringLiteral("9999999"));
    EXPECT_EQ(status(), QStringLiteral("〒999-9999 は郵便番号データにありません"));
    QTest::keyClick(postcode, Qt::Key_Return);
    EXPECT_EQ(address(), QStringList({"", "", ""}));
    EXPECT_FALSE(postcode->hasFocus()) << "Enter moves on all the same";
}

TEST_F(AddressFillTest, WithoutDataItSaysSo)
{
    missingData = QStringLiteral("郵便番号データがインストールされていません");
    typeKeys(postcode, QStringLiteral("1000001"));
    EXPECT_EQ(status(), missingData);
    EXPECT_EQ(address(), QStringList({"", "", ""}));
}

TEST_F(AddressFillTest, SeveralTownsLeaveTheChoiceToTheUser)
{
    typeKeys(postcode, QStringLiteral("0110951"));
    // Both addresses share the prefecture and the city, so those two are filled. The town is left
    // for the user to pick.
    EXPECT_EQ(address(), QStringList({"秋田県", "秋田市", ""}));
    EXPECT_EQ(
        status(),
        QStringLiteral("〒011-0951 には住所が2件あります（Enterまたは「住所検索」で選べます）"));
    // Item 1 is the second address, so its town ends up in the town field.
    answerMenu(1);
    QTest::keyClick(postcode, Qt::Key_Return);
    EXPECT_EQ(menuItems, 2);
    EXPECT_EQ(address(), QStringList({"秋田県", "秋田市", "土崎港古川町"}));
}

TEST_F(AddressFillTest, ABusinessPostcodeGivesItsStreetAddress)
{
    typeKeys(postcode, QStringLiteral("0018501"));
    // The street part comes back in full-width ("２丁目１番１号"). It is joined to the town in
    // half-width: 北二十九条西 + 2丁目1番1号.
    EXPECT_EQ(address(), QStringList({"北海道", "札幌市北区", "北二十九条西2丁目1番1号"}));
}
