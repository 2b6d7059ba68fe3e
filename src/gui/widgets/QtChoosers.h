#pragma once

#include <QColor>
#include <QDialog>

#include "widgets/DialogService.h"

class QFontDialog;
class QPushButton;

namespace corvid {

// The platform's colour chooser, opening on black as the chooser of the modules' own platform
// does, so that OK at once gives 000000 and not white.
QColor initialChooserColor();

// The font chooser: Qt's font list with a colour button beside it (the effects section: colour,
// strike-out, underline). It opens on a plain regular face of the desktop's own family at a usual
// size, and hands back the family name alone. Enter chooses and Escape cancels wherever the focus
// is inside it; a family picked or typed in the list keeps the style the user chose (regular at
// first) where the family has it, rather than taking the family's first style.
class FontChooser : public QDialog {
    Q_OBJECT
public:
    explicit FontChooser(QWidget* parent = nullptr);

    // What the user has chosen so far.
    FontChoice choice() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followFont(const QFont& font);

    QFontDialog* fonts_ = nullptr;
    QPushButton* colorButton_ = nullptr;
    QColor color_ = initialChooserColor();
    // The style the user asked for, kept across changes of family.
    bool wantedItalic_ = false;
    int wantedWeight_ = QFont::Normal;
    QString shownFamily_;
    bool restoringStyle_ = false;
};

// A family as Qt lists it can carry its foundry ("C059 [UKWN]"); a font name in a configuration
// file is the family alone.
QString familyName(const QString& listedFamily);

} // namespace corvid
