/*
 * Makers for the FieldSpec and RowSpec values that describe entry pages as data; each fixes the
 * kind and, for fields, the storage mapping, while the header's fluent setters adjust the rest.
 * defaultStored gives what a mapping reads when its key is absent.
 */
#include "pagerows/PageRows.h"

namespace {

FieldSpec field(FieldKind kind, const QString& name, const QString& key, Mapping mapping)
{
    FieldSpec f;
    f.kind = kind;
    f.name = name;
    f.key = key;
    // An empty key forces Mapping::None whatever the maker asks, so a keyless field is never
    // stored.
    f.mapping = key.isEmpty() ? Mapping::None : mapping;
    return f;
}

} // namespace

FieldSpec edit(const QString& name, const QString& key)
{
    return field(FieldKind::Edit, name, key, Mapping::Text);
}

FieldSpec kana(const QString& name, const QString& key)
{
    FieldSpec f = field(FieldKind::Kana, name, key, Mapping::Text);
    // Hiragana input in all three editions.
    f.imeMode = ImeMode::Hiragana;
    return f;
}

FieldSpec codeCombo(const QString& name, const QString& key, const EdText& first,
                    const EdText& second)
{
    FieldSpec f = field(FieldKind::Combo, name, key, Mapping::Code2);
    // Order matters: Code2 stores "1" for the first item's text and "2" for any other.
    f.items = {first, second};
    return f;
}

FieldSpec masterCombo(const QString& name, const QString& key, const QString& list)
{
    // Unlike listCombo, text the master list does not hold is stored as empty.
    FieldSpec f = field(FieldKind::Combo, name, key, Mapping::Master);
    f.list = list;
    return f;
}

FieldSpec listCombo(const QString& name, const QString& key, const QString& list)
{
    FieldSpec f = field(FieldKind::Combo, name, key, Mapping::Text);
    f.list = list;
    return f;
}

FieldSpec radio(const QString& name, const QString& key, Mapping mapping,
                const QList<EdText>& captions)
{
    // The caller's mapping, such as Radio3 or Flag, decides how the buttons' states become stored
    // codes.
    FieldSpec f = field(FieldKind::Radio, name, key, mapping);
    f.items = captions;
    return f;
}

FieldSpec date(const QString& name, const QString& key)
{
    return field(FieldKind::Date, name, key, Mapping::Date);
}

FieldSpec amount(const QString& name, const QString& key)
{
    return field(FieldKind::Amount, name, key, Mapping::Amount);
}

FieldSpec postal(const QString& name, const QString& key)
{
    return field(FieldKind::Postal, name, key, Mapping::Postal);
}

FieldSpec display(const QString& name, const EdText& text)
{
    // No key, so nothing is stored and the fixed text shows instead.
    FieldSpec f = field(FieldKind::Edit, name, QString(), Mapping::None);
    f.enabled = false;
    f.text = text;
    return f;
}

FieldSpec amountCopy(const QString& name)
{
    FieldSpec f = field(FieldKind::Amount, name, QString(), Mapping::None);
    f.enabled = false;
    return f;
}

FieldSpec caption(const EdText& text)
{
    // No name and no key, so row() passes over it when choosing the row's id.
    FieldSpec f;
    f.kind = FieldKind::Caption;
    f.text = text;
    return f;
}

RowSpec row(const EdText& label, const QList<FieldSpec>& fields)
{
    RowSpec r;
    r.kind = RowKind::Fields;
    r.label = label;
    r.fields = fields;
    // A row of captions only, or with no fields, keeps an empty id unless as() sets one.
    for (const FieldSpec& f : fields) {
        if (f.kind != FieldKind::Caption) {
            r.id = f.name;
            break;
        }
    }
    return r;
}

RowSpec heading(const QString& id, const EdText& text)
{
    RowSpec r;
    r.kind = RowKind::Heading;
    r.id = id;
    r.label = text;
    return r;
}

RowSpec note(const QString& id, const EdText& text)
{
    RowSpec r;
    r.kind = RowKind::Note;
    r.id = id;
    r.label = text;
    return r;
}

RowSpec separator(const QString& name)
{
    RowSpec r;
    r.kind = RowKind::Separator;
    r.id = name;
    return r;
}

RowSpec table(const TableSpec& spec)
{
    RowSpec r;
    r.kind = RowKind::Table;
    r.id = spec.id;
    r.table = spec;
    return r;
}

RowSpec slot(const QString& id)
{
    RowSpec r;
    r.kind = RowKind::Slot;
    r.id = id;
    return r;
}

QString defaultStored(Mapping mapping)
{
    // Code2 falls back to the first item, Radio3 and Flag to "0", every other mapping to empty
    // text.
    switch (mapping) {
    case Mapping::Code2:
        return QStringLiteral("1");
    case Mapping::Radio3:
    case Mapping::Flag:
        return QStringLiteral("0");
    default:
        return QString();
    }
}
