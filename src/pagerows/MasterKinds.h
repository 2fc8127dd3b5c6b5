#pragma once

#include <QList>
#include <QString>

// A kinds list of the master data file (mst::list::GyoshuDaiList(GyoshuCategory::Gyomu) and the
// like): items with an integer code No, a name Meisho and, in a sub-kinds list, the parent's code
// ParentNo.
class MasterKinds
{
public:
    struct Kind
    {
        int no = 0;
        int parentNo = 0;
        QString meisho;
    };

    MasterKinds() = default;
    explicit MasterKinds(QList<Kind> kinds) : m_kinds(std::move(kinds)) {}

    // The list from the master file; empty when the file or the list is missing. The
    // file is only read, never created.
    static MasterKinds load(const QString& masterPath, const QString& listPath);

    const QList<Kind>& kinds() const { return m_kinds; }
    bool isEmpty() const { return m_kinds.isEmpty(); }
    // The first kind with this code, or nullptr.
    const Kind* find(int no) const;
    // Its name, or empty for a code the list does not hold.
    QString meisho(int no) const;

private:
    QList<Kind> m_kinds;
};
