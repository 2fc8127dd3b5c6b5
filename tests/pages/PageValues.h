#pragma once

#include "pages/PageForm.h"

#include <QString>

// What a field shows, in one comparable text: a combo's text, an edit's text as shown
// (amounts with separators), a date's text, the index of the checked radio button.
QString shownText(const BuiltField& field);

// Puts a distinctive value into a field, as a user would leave it, and returns the text
// the file must then hold under the field's key. n makes values differ between fields.
QString fillDistinct(const BuiltField& field, int n);
