#pragma once

#include <string>

class QString;
class QWidget;

namespace corvid {

class SettingsPage;

// File-chooser filters.
inline constexpr const char* kConfigFilter = "RC Files (*.rc)|*.rc|Box Files (*.box)|*.box||";
inline constexpr const char* kImageFilter =
    "BMP Windows Bitmap (*.bmp)|*.bmp|PNG Portable Network Graphics (*.png)|*.png||";
inline constexpr const char* kCursorFilter = "Cursor (*.cur)|*.cur|Animated Cursor (*.ani)|*.ani||";
inline constexpr const char* kSoundFilter =
    "WAV Sound Files (*.wav)|*.wav|mp3 Sound Files (*.mp3)|*.mp3|midi Sound Files (*.mid)|*.mid||";

// The fields a font chooser fills.
struct FontFields {
    std::string& face;
    std::string& color;
    int& bold;
    std::string& height;
    int& italic;
    int& underline;
};

enum class FileStore { FileName, FullPath };

// Refresh the record; on OK the field becomes the lower-case HexColor and the controls are
// refreshed; on cancel nothing changes.
void pickColor(SettingsPage& page, std::string& field);

// Whether the local code page holds every character of a chosen file, folder or font name (`what`),
// which a record keeps in that code page; if not, the user is told and nothing is to be kept.
bool chosenFitsCodePage(QWidget* page, const QString& what, const QString& chosen);
// Refresh the record; on OK fill the font fields; in every case refresh the controls.
void pickFont(SettingsPage& page, const FontFields& fields);
// Refresh the record; on OK the field becomes the file name (or full path); in every case
// refresh the controls. Only existing files can be chosen.
void pickFile(SettingsPage& page, std::string& field, const char* filter, FileStore store);

} // namespace corvid
