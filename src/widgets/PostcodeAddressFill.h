#pragma once

#include "storage/PostcodeBook.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class PostalCodeEdit;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// Fills the prefecture, city and town fields from a postcode, out of Japan Post's data
// installed with the program (no network). Once the seventh digit is typed, an address
// found goes into the three fields when they are all empty; otherwise the status bar
// names it, and Enter in the postcode field (or the button 「住所検索」) offers it in a
// small menu, each address of the postcode one item. A postcode that is not in the data,
// or data that is not installed, is said in the status bar. Enter always goes on to the
// next field afterwards, as it does elsewhere.
class PostcodeAddressFill : public QObject
{
    Q_OBJECT
public:
    // What a lookup gives: the addresses, or why there are none to give.
    struct Lookup
    {
        QList<PostcodeAddress> addresses;
        QString missingData; // set when no data is installed
    };
    using LookupFunction = std::function<Lookup(const QString& postcode)>;

    PostcodeAddressFill(PostalCodeEdit* postcode, QComboBox* prefecture, QLineEdit* city,
                        QLineEdit* town, QObject* parent = nullptr);

    // The installed data by default.
    void setLookup(LookupFunction lookup) { m_lookup = std::move(lookup); }
    static Lookup installedLookup(const QString& postcode);

    // The button 「住所検索」 beside the postcode field; not a tab stop (Enter in the
    // field does the same).
    QPushButton* createButton(QWidget* parent);

    // Looks the postcode up and offers its addresses in a menu at the widget; true when
    // one was put into the fields.
    bool offer(QWidget* at);
    // Puts the address into the three fields (the town field takes the town area and,
    // for a business's own postcode, the street address).
    void fill(const PostcodeAddress& address);

    // The text the fields would take for an address, "東京都千代田区千代田".
    static QString addressText(const PostcodeAddress& address);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void postcodeEdited();
    // The seven digits of the field, or empty while it is not complete.
    QString completePostcode() const;
    bool fieldsEmpty() const;
    bool fieldsHold(const PostcodeAddress& address) const;
    void tell(const QString& text) const;
    void moveOn();

    QPointer<PostalCodeEdit> m_postcode;
    QPointer<QComboBox> m_prefecture;
    QPointer<QLineEdit> m_city;
    QPointer<QLineEdit> m_town;
    LookupFunction m_lookup;
    QString m_lastLooked;
};
