/*
 * Runs the colour, font and file choosers for a settings page and writes the result into fields
 * the caller passes by reference. Each picker updates the page's record before its chooser opens,
 * changes fields only after a choice, then updates the controls. Font and file names must first
 * pass the code page check, since they are stored as local text.
 */
#include "widgets/Pickers.h"

#include <QFileInfo>
#include <cstdio>

#include "widgets/DialogService.h"
#include "widgets/LocalText.h"
#include "widgets/SettingsPage.h"

namespace corvid {

namespace {

// Six lower-case hexadecimal digits: red, green, blue.
std::string hexColor(const QColor& color) {
    // Six digits and the terminating null fit; red 255, green 128, blue 0 gives "ff8000".
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", color.red(), color.green(), color.blue());
    return text;
}

} // namespace

bool chosenFitsCodePage(QWidget* page, const QString& what, const QString& chosen) {
    const QString outside = charactersOutsideCodePage(chosen);
    if (outside.isEmpty()) return true;
    // One arg() call fills all four places at once, so a "%1" within the chosen name stays
    // literal.
    dialogs().message(page,
                      QStringLiteral("The %1 \"%2\" holds characters that the local code page (%3) cannot hold: "
                                     "%4\nThe modules read the configuration file in this code page and could not "
                                     "find it under that name. Choose another, or rename it first.")
                          .arg(what, chosen, codePageName(), outside),
                      QString(), MessageIcon::Warning);
    return false;
}

void pickColor(SettingsPage& page, std::string& field) {
    page.updateRecord();
    const std::optional<QColor> color = dialogs().chooseColor(&page);
    if (!color) return;
    field = hexColor(*color);
    page.updateControls();
}

void pickFont(SettingsPage& page, const FontFields& fields) {
    page.updateRecord();
    const std::optional<FontChoice> font = dialogs().chooseFont(&page);
    // A refused family leaves all six fields unchanged, colour and size included.
    if (font && chosenFitsCodePage(&page, QStringLiteral("font"), font->family)) {
        fields.face = toLocalText(font->family);
        fields.color = hexColor(font->color);
        // Only weight 700 counts as bold; 600 or 900 stores 0.
        fields.bold = font->weight == 700 ? 1 : 0;
        // Whole points only: 105 tenths becomes "10".
        fields.height = std::to_string(font->pointSizeTenths / 10);
        fields.italic = font->italic ? 1 : 0;
        fields.underline = font->underline ? 1 : 0;
    }
    page.updateControls();
}

void pickFile(SettingsPage& page, std::string& field, const char* filter, FileStore store) {
    page.updateRecord();
    if (const std::optional<QString> path = dialogs().chooseFile(&page, QString::fromLatin1(filter), true)) {
        const QString chosen = store == FileStore::FileName ? QFileInfo(*path).fileName() : *path;
        if (chosenFitsCodePage(&page, QStringLiteral("file"), chosen)) field = toLocalText(chosen);
    }
    page.updateControls();
}

} // namespace corvid
