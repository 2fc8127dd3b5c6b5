/*
 * Turns a list of row specs into widgets on a page's grid layout for one edition and records them
 * in a PageForm. build first sizes the label column from every present row. It then gives each
 * present row one grid row: field rows with label, field box, hint and example in columns 0 to 3,
 * or headings, notes, separators, tables and empty slots. makeField creates each widget and
 * appends its BuiltField to the form, which the row builders read back as the last entry.
 * Afterwards, readings are linked, columns get their widest rows' widths and tab order follows
 * creation order.
 */
#include "pages/PageBuilder.h"

#include "pages/PageStyle.h"
#include "widgets/ApplyImeMode.h"
#include "widgets/CalcEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/DigitInput.h"
#include "widgets/KanaEdit.h"
#include "widgets/KatakanaEdit.h"
#include "widgets/PostalCodeEdit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

constexpr int kHSpacing = 10;
constexpr int kVSpacing = 4;
constexpr int kHintChars = 22;
constexpr int kExampleChars = 17;

// Field widths in em for specs that give no width of their own.
int usualChars(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Edit:
    case FieldKind::Kana:
        return 20;
    case FieldKind::Combo:
        return 10;
    case FieldKind::Date:
        return 7;
    case FieldKind::Amount:
        return 9;
    case FieldKind::Postal:
        return 5;
    default:
        return 0;
    }
}

// An accessible name for a field and, for composite fields, for the part that takes the
// focus.
void nameField(QWidget* field, const QString& name)
{
    // A DateEdit takes focus in its inner line edit, so that edit gets the name too.
    field->setAccessibleName(name);
    if (auto* dateEdit = qobject_cast<DateEdit*>(field))
        dateEdit->lineEdit()->setAccessibleName(name);
}

// A caption that wraps at the given width when it is longer, else keeps its own width.
QLabel* sideCaption(const QString& text, int maxWidth, QWidget* parent)
{
    // The natural width adds 4 pixels to the text's advance. Example: with a maximum of 220
    // pixels, a caption 300 pixels wide wraps at 220, while one 100 pixels wide keeps its own
    // width.
    auto* label = new QLabel(text, parent);
    const int natural = QFontMetrics(label->font()).horizontalAdvance(text) + 4;
    if (natural > maxWidth) {
        label->setWordWrap(true);
        label->setFixedWidth(maxWidth);
    }
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

PageBuilder::PageBuilder(QWidget* panel, QGridLayout* grid, Edition edition)
    : m_panel(panel), m_grid(grid), m_edition(edition), m_em(pagestyle::em(panel))
{}

bool PageBuilder::present(EditionMask editions) const
{
    // A spec is present when the edition's bit is set in its mask.
    return (editions & maskOf(m_edition)) != 0;
}

// Finds the widest label among present field rows and present table rows, with a floor of 6 em,
// then adds 16. Example: with em 10, a widest label of 150 pixels gives 166, and labels all under
// 60 give 76.
int PageBuilder::labelWidth(const QList<RowSpec>& rows) const
{
    const QFontMetrics fm(m_panel->font());
    int widest = 6 * m_em;
    for (const RowSpec& r : rows) {
        if (!present(r.editions))
            continue;
        if (r.kind == RowKind::Fields)
            widest = std::max(widest, fm.horizontalAdvance(r.label.in(m_edition)));
        if (r.kind == RowKind::Table)
            for (const TableRowSpec& t : r.table.rows)
                if (present(t.editions))
                    widest = std::max(widest, fm.horizontalAdvance(t.label.in(m_edition)));
    }
    return widest + 16; // the label's own margins and a little air
}

// Example: a Date field with no width of its own and em 10 gets 7 times 10, plus 12, plus 20 for
// the button, which is 102.
int PageBuilder::fieldWidth(const FieldSpec& spec) const
{
    const int chars = spec.chars > 0 ? spec.chars : usualChars(spec.kind);
    int width = chars * m_em + 12;
    if (spec.kind == FieldKind::Date)
        width += 2 * m_em; // the calendar button
    return width;
}

void PageBuilder::widen(int column, int width)
{
    // Column widths only ever grow.
    m_columnWidths[column] = std::max(m_columnWidths[column], width);
}

void PageBuilder::registerWidget(const QString& name, QWidget* widget)
{
    // Unnamed widgets are not registered, and a later widget with the same name replaces the
    // earlier one.
    if (!name.isEmpty())
        m_form.m_widgets.insert(name, widget);
}

void PageBuilder::noteFocus(QWidget* widget)
{
    // Only widgets that take tab focus join the tab chain.
    if (widget->focusPolicy() & Qt::TabFocus)
        m_focusOrder.append(widget);
}

// Buttons are named after the spec plus a 1-based index, so "rb" with three items gives rb1, rb2
// and rb3. Each button is registered and joins the tab chain, and the group box is what the
// field's widget becomes.
QWidget* PageBuilder::makeRadio(const FieldSpec& spec, QWidget* parent, BuiltField& built)
{
    auto* frame = new QGroupBox(parent);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(16);
    for (int i = 0; i < spec.items.size(); ++i) {
        auto* button = new QRadioButton(spec.items[i].in(m_edition), frame);
        button->setObjectName(spec.name + QString::number(i + 1));
        layout->addWidget(button);
        registerWidget(button->objectName(), button);
        built.buttons.append(button);
        noteFocus(button);
    }
    layout->addStretch(1);
    return frame;
}

// Captions give null and no BuiltField. Every other kind appends its BuiltField to the form last,
// which addFieldsRow relies on when it reads m_fields.last().
QWidget* PageBuilder::makeField(const FieldSpec& spec, QWidget* parent)
{
    BuiltField built;
    built.spec = spec;
    QWidget* w = nullptr;
    switch (spec.kind) {
    case FieldKind::Caption:
        return nullptr;
    case FieldKind::Edit: {
        // The reading fields (input method in katakana) end up in full-width katakana.
        auto* e = spec.imeMode.in(m_edition) == ImeMode::Katakana ? new KatakanaEdit(parent)
                                                                  : new QLineEdit(parent);
        // A maxLength of 0 or less leaves the editor's own limit.
        if (spec.maxLength > 0)
            e->setMaxLength(spec.maxLength);
        // The validator accepts only ASCII digits, or empty text.
        if (spec.digitsOnly)
            e->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        if (spec.rightAligned)
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The edition's fixed text, if any, shows from the start; reset leaves fields with such
        // text alone.
        e->setText(spec.text.in(m_edition));
        w = e;
        break;
    }
    case FieldKind::Kana: {
        auto* e = new KanaEdit(parent);
        // The kana editor takes its input mode itself and the date field sets it on its line edit,
        // so the general applyImeMode below skips both kinds.
        e->setImeMode(spec.imeMode.in(m_edition));
        if (spec.maxLength > 0)
            e->setMaxLength(spec.maxLength);
        w = e;
        break;
    }
    case FieldKind::Combo: {
        auto* c = new QComboBox(parent);
        c->setEditable(true);
        // Enter moves on to the next field; it must not add the typed text as an item.
        c->setInsertPolicy(QComboBox::NoInsert);
        for (const EdText& item : spec.items)
            c->addItem(item.in(m_edition));
        w = c;
        break;
    }
    case FieldKind::Radio:
        w = makeRadio(spec, parent, built);
        break;
    case FieldKind::Date: {
        auto* d = new DateEdit(parent);
        applyImeMode(d->lineEdit(), spec.imeMode.in(m_edition));
        w = d;
        break;
    }
    case FieldKind::Amount:
        w = new CalcEdit(parent);
        break;
    case FieldKind::Postal:
        w = new PostalCodeEdit(parent);
        break;
    }
    w->setObjectName(spec.name);
    // A radio group gets no fixed width and does not join the tab chain itself, since its buttons
    // were added one by one.
    if (spec.kind != FieldKind::Radio) {
        w->setFixedWidth(fieldWidth(spec));
        if (spec.kind != FieldKind::Date && spec.kind != FieldKind::Kana)
            applyImeMode(w, spec.imeMode.in(m_edition));
        noteFocus(w);
    }
    // Postal and amount fields always get half-width digit input.
    if (spec.halfWidthDigits || spec.kind == FieldKind::Postal || spec.kind == FieldKind::Amount)
        digitinput::install(w);
    if (!spec.enabled) {
        w->setEnabled(false);
        // Besides disabling the field, the property records that its spec disables it.
        w->setProperty("kvAlwaysDisabled", true);
    }
    built.widget = w;
    registerWidget(spec.name, w);
    m_form.m_fields.append(built);
    return w;
}

void PageBuilder::addFieldsRow(const RowSpec& row, int gridRow)
{
    PageForm::Row& record = m_form.m_rows[row.id];
    record.gridRow = gridRow;

    const QString labelText = row.label.in(m_edition);
    QLabel* label = pagestyle::rowLabel(labelText, row.required, m_panel);
    label->setObjectName(row.labelName);
    label->setFixedWidth(m_labelWidth);
    registerWidget(row.labelName, label);
    record.label = label;
    record.widgets.append(label);

    auto* box = new QWidget(m_panel);
    box->setObjectName(QStringLiteral("box_") + row.id);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    record.widgets.append(box);

    // The label speaks for the first stored field (a ratio row starts with two
    // copies), or for the first field when none is stored; the others are named after it.
    QString labelField;
    // Picks the field the label speaks for. Example: copy, copy, stored picks the stored field; a
    // row with no stored field picks its first field.
    for (const FieldSpec& spec : row.fields) {
        if (!present(spec.editions) || spec.kind == FieldKind::Caption)
            continue;
        if (labelField.isEmpty())
            labelField = spec.name;
        if (spec.mapping != Mapping::None) {
            labelField = spec.name;
            break;
        }
    }
    QString lastCaption;
    int ordinal = 0;
    for (const FieldSpec& spec : row.fields) {
        if (!present(spec.editions))
            continue;
        if (spec.kind == FieldKind::Caption) {
            lastCaption = spec.text.in(m_edition);
            h->addWidget(new QLabel(lastCaption, box));
            continue;
        }
        QWidget* w = makeField(spec, box);
        h->addWidget(w);
        record.fields.append(w);
        ++ordinal;
        const BuiltField& built = m_form.m_fields.last();
        QWidget* focusTarget = built.buttons.isEmpty() ? w : built.buttons.first();
        // Other fields are named after the label plus the caption just before them, or else their
        // 1-based position among the fields, as in "Label 2".
        if (spec.name == labelField && !labelText.isEmpty()) {
            label->setBuddy(focusTarget);
            nameField(w, spec.accessibleName.isEmpty() ? labelText : spec.accessibleName);
        } else {
            QString name = spec.accessibleName;
            if (name.isEmpty())
                name = labelText + QLatin1Char(' ') +
                       (lastCaption.isEmpty() ? QString::number(ordinal) : lastCaption);
            nameField(w, name);
        }
        // A caption names only the field right after it.
        lastCaption.clear();
    }
    h->addStretch(1);

    const QString hint = row.hintText.in(m_edition);
    const QString example = row.exampleText.in(m_edition);
    // With a hint, the box takes column 1 only. With an example and no hint it spans columns 1 and
    // 2, and with neither it spans columns 1 to 3.
    const int span = !hint.isEmpty() ? 1 : !example.isEmpty() ? 2 : 3;
    m_grid->addWidget(label, gridRow, 0);
    m_grid->addWidget(box, gridRow, 1, 1, span);
    // Only a box confined to column 1 sets that column's width, so boxes spanning several columns
    // do not widen it.
    if (span == 1)
        widen(1, box->sizeHint().width());
    if (!hint.isEmpty()) {
        QLabel* h2 = sideCaption(hint, kHintChars * m_em, m_panel);
        m_grid->addWidget(h2, gridRow, 2);
        record.widgets.append(h2);
        widen(2, h2->sizeHint().width());
    }
    if (!example.isEmpty()) {
        QLabel* e = sideCaption(example, kExampleChars * m_em, m_panel);
        m_grid->addWidget(e, gridRow, 3);
        record.widgets.append(e);
        widen(3, e->sizeHint().width());
    }
}

// Puts the whole table in one box that spans all four page columns and has its own grid. It holds
// an optional bold title with a note spread across the columns, an optional heading row, and one
// row per present table row with its label in column 0 and its cells from column 1. Each part gets
// its own row record, keyed by the table id, the id plus "_title", the id plus "_head", or the row
// id.
void PageBuilder::addTable(const RowSpec& row, int gridRow)
{
    const TableSpec& t = row.table;
    auto* box = new QWidget(m_panel);
    box->setObjectName(QStringLiteral("box_") + t.id);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(kHSpacing);
    g->setVerticalSpacing(kVSpacing);
    PageForm::Row& whole = m_form.m_rows[t.id];
    whole.gridRow = gridRow;
    whole.widgets.append(box);
    m_form.m_rowOrder.append(t.id);

    int r = 0;
    const QString title = t.title.in(m_edition);
    const QString note = t.note.in(m_edition);
    if (!title.isEmpty() || !note.isEmpty()) {
        PageForm::Row& head = m_form.m_rows[t.id + QStringLiteral("_title")];
        head.gridRow = gridRow;
        auto* titleLabel = boldLabel(title, box);
        g->addWidget(titleLabel, r, 0, 1, 1);
        head.label = titleLabel;
        head.widgets.append(titleLabel);
        if (!note.isEmpty()) {
            auto* noteLabel = new QLabel(note, box);
            g->addWidget(noteLabel, r, 1, 1, std::max<int>(1, t.columns.size()));
            head.widgets.append(noteLabel);
        }
        m_form.m_rowOrder.append(t.id + QStringLiteral("_title"));
        ++r;
    }
    QStringList columnNames;
    if (!t.columns.isEmpty()) {
        PageForm::Row& head = m_form.m_rows[t.id + QStringLiteral("_head")];
        head.gridRow = gridRow;
        for (int c = 0; c < t.columns.size(); ++c) {
            columnNames.append(t.columns[c].in(m_edition));
            auto* h = new QLabel(columnNames.last(), box);
            h->setAlignment(Qt::AlignCenter);
            h->setWordWrap(true);
            g->addWidget(h, r, c + 1);
            head.widgets.append(h);
        }
        m_form.m_rowOrder.append(t.id + QStringLiteral("_head"));
        ++r;
    }
    for (const TableRowSpec& tr : t.rows) {
        if (!present(tr.editions))
            continue;
        PageForm::Row& record = m_form.m_rows[tr.id];
        record.gridRow = gridRow;
        const QString labelText = tr.label.in(m_edition);
        QLabel* label = pagestyle::rowLabel(labelText, false, box);
        label->setObjectName(tr.labelName);
        label->setFixedWidth(m_labelWidth);
        registerWidget(tr.labelName, label);
        record.label = label;
        record.widgets.append(label);
        g->addWidget(label, r, 0);
        int c = 0;
        for (const FieldSpec& spec : tr.cells) {
            if (!present(spec.editions))
                continue;
            QWidget* w = makeField(spec, box);
            g->addWidget(w, r, c + 1, Qt::AlignLeft);
            record.fields.append(w);
            record.widgets.append(w);
            QString name = spec.accessibleName;
            // Cells are named after the row label plus the column heading, or the 1-based cell
            // number once the headings run out. Example: label Total with headings A and B and
            // three cells gives "Total A", "Total B" and "Total 3".
            if (name.isEmpty())
                name = labelText + (c < columnNames.size()
                                        ? QLatin1Char(' ') + columnNames[c]
                                        : QLatin1Char(' ') + QString::number(c + 1));
            nameField(w, name);
            // The label becomes a buddy only for a stored first cell.
            if (c == 0 && spec.mapping != Mapping::None && !labelText.isEmpty()) {
                label->setBuddy(w);
                if (spec.accessibleName.isEmpty())
                    nameField(w, labelText + QLatin1Char(' ') + columnNames.value(0));
            }
            ++c;
        }
        m_form.m_rowOrder.append(tr.id);
        ++r;
    }
    // A stretch after the last cell column keeps the cells packed to the left.
    g->setColumnStretch(int(t.columns.size()) + 1, 1);
    m_grid->addWidget(box, gridRow, 0, 1, 4);
}

PageForm PageBuilder::build(const QList<RowSpec>& rows)
{
    m_labelWidth = labelWidth(rows);
    m_grid->setHorizontalSpacing(kHSpacing);
    m_grid->setVerticalSpacing(kVSpacing);
    // Rows go below the existing ones when the layout reports more than one row; otherwise they
    // start at row 0.
    int gridRow = m_grid->rowCount() > 1 ? m_grid->rowCount() : 0;
    for (const RowSpec& row : rows) {
        if (!present(row.editions))
            continue;
        switch (row.kind) {
        case RowKind::Fields:
            m_form.m_rowOrder.append(row.id);
            addFieldsRow(row, gridRow);
            break;
        case RowKind::Heading:
        case RowKind::Note: {
            QLabel* label = row.kind == RowKind::Heading
                                ? boldLabel(row.label.in(m_edition), m_panel)
                                : new QLabel(row.label.in(m_edition), m_panel);
            label->setObjectName(row.labelName.isEmpty() ? row.id : row.labelName);
            if (row.kind == RowKind::Heading)
                label->setContentsMargins(0, 10, 0, 0);
            m_grid->addWidget(label, gridRow, 0, 1, 4);
            PageForm::Row& record = m_form.m_rows[row.id];
            record.gridRow = gridRow;
            record.label = label;
            record.widgets.append(label);
            registerWidget(label->objectName(), label);
            m_form.m_rowOrder.append(row.id);
            break;
        }
        case RowKind::Separator: {
            auto* line = new QFrame(m_panel);
            line->setObjectName(row.id);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            m_grid->addWidget(line, gridRow, 0, 1, 4);
            PageForm::Row& record = m_form.m_rows[row.id];
            record.gridRow = gridRow;
            record.widgets.append(line);
            registerWidget(row.id, line);
            m_form.m_rowOrder.append(row.id);
            break;
        }
        case RowKind::Table:
            addTable(row, gridRow);
            break;
        case RowKind::Slot:
            m_form.m_rows[row.id].gridRow = gridRow;
            m_form.m_rowOrder.append(row.id);
            break;
        }
        // The row is hidden only after it is built, so it still holds its grid row and widgets.
        if (row.alwaysHidden)
            m_form.setRowVisible(row.id, false);
        // Every present row takes one grid row, tables included.
        ++gridRow;
    }

    // Readings go to fields that may come later in the table.
    for (const BuiltField& f : m_form.m_fields) {
        // The reading target is found by name among all built widgets, so a kana field can feed a
        // field built after it.
        if (f.spec.kind != FieldKind::Kana || f.spec.reading.isEmpty())
            continue;
        auto* target = qobject_cast<QLineEdit*>(m_form.widget(f.spec.reading));
        qobject_cast<KanaEdit*>(f.widget)->setOutputEdit(target);
    }
    // Columns keep the width of their widest row, shown or not, so that showing and
    // hiding rows never shifts the hints and examples sideways.
    for (int c = 1; c < 4; ++c)
        m_grid->setColumnMinimumWidth(c, m_columnWidths[c]);
    // Each focusable widget is chained after the previous one, in creation order, radio buttons
    // one by one.
    for (int i = 1; i < m_focusOrder.size(); ++i)
        QWidget::setTabOrder(m_focusOrder[i - 1], m_focusOrder[i]);
    return m_form;
}
