#pragma once

class QWidget;

// A field that holds digits (postal codes, telephone and licence numbers, years, counts)
// takes full-width digits, hyphens and full stops as their half-width forms as they are
// typed: keys, input-method commits and pastes alike. The conversion happens before the
// field sees the text, so an input mask or a digits-only validator never refuses them.
namespace digitinput {

// Converts what is typed into the field (a line edit, an editable combo box, or a widget
// whose focus proxy is one) from now on. Installing twice does nothing more.
void install(QWidget* field);

// Whether install() was called for the field.
bool isInstalled(const QWidget* field);

} // namespace digitinput
