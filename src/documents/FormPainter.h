#pragma once

#include "documents/FormDescription.h"

class KvCanvas;

// Draws form descriptions on a canvas: the form (fixed texts, rules, the list heading and
// its ruled rows), the single values and the rows of a list. It keeps no state between
// calls; the caller opens the pages.
class FormPainter
{
public:
    explicit FormPainter(KvCanvas& canvas) : m_c(canvas) {}

    // The fixed parts of one page: texts, rules, the hand-drawn part, the list's heading,
    // rules and frame.
    void drawForm(const FormDescription& form);
    // The single values, each in its slot; a value with no slot is ignored.
    void drawSlots(const FormDescription& form, const QHash<QString, QString>& values);
    // The heading, the row rules and the frame of a list block.
    void drawListForm(const FormListBlock& list);
    // One page of a list: the group caption, the footer and the page's records.
    void drawListPage(const FormListBlock& list, const QList<FormRecord>& records,
                      const FormListPage& page);

    // A text in its box with its placement, in its font.
    void drawText(const FormText& text);
    void drawText(const FormText& text, const QString& value);
    // A row's cell value in its box.
    void drawCell(const FormCell& cell, const FormBox& box, const FormFont& font,
                  const QString& value, int rowHeight);

    // Where the records of a list fall: a new page every rowsPerPage records and wherever
    // the group value changes (the records come in group order); at most maxPages pages.
    static QList<FormListPage> paginate(const FormListBlock& list,
                                        const QList<FormRecord>& records);
    // The caption boxes of a column, even-split lines resolved.
    static QList<FormCaption> captionsOf(const FormListBlock& list, const FormColumn& column);
    // The box of row `index` (0-based on its page) of a column, inset as its cell says.
    static FormBox rowBox(const FormListBlock& list, int index);

private:
    void useFont(const FormFont& font);
    // Places a text by its placement; the placements that need an anchor go to
    // placeAnchored, the others to placeText.
    void placeValue(FormPlace place, const FormFit& fit, const FormBox& box, const QString& text,
                    int cells, int rowHeight, int kinsoku);
    void placeAnchored(FormPlace place, KvAnchor anchor, const FormBox& box, const QString& text);
    void drawRule(const FormRule& rule, int dy = 0);
    void placeText(FormPlace place, const FormBox& box, const QString& text, int cells,
                   int rowHeight, int kinsoku);

    KvCanvas& m_c;
};
