#include "widgets/QtChoosers.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvid {

namespace {

// The size the chooser opens on, in points.
constexpr int kUsualPointSize = 10;

void showSwatch(QPushButton* button, const QColor& color) {
    QPixmap swatch(16, 16);
    swatch.fill(color);
    button->setIcon(QIcon(swatch));
}

} // namespace

QColor initialChooserColor() {
    return QColor(Qt::black);
}

QString familyName(const QString& listedFamily) {
    const qsizetype foundry = listedFamily.indexOf(QStringLiteral(" ["));
    if (foundry > 0 && listedFamily.endsWith(u']')) return listedFamily.left(foundry);
    return listedFamily;
}

FontChooser::FontChooser(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("corvid", "Font"));
    fonts_ = new QFontDialog(this);
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);
    QFont start = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    start.setPointSize(kUsualPointSize);
    start.setWeight(QFont::Normal);
    start.setItalic(false);
    start.setUnderline(false);
    start.setStrikeOut(false);
    fonts_->setCurrentFont(start);

    colorButton_ = new QPushButton(QCoreApplication::translate("corvid", "Color..."), this);
    showSwatch(colorButton_, color_);
    connect(colorButton_, &QPushButton::clicked, this, [this] {
        const QColor picked = QColorDialog::getColor(color_, this);
        if (!picked.isValid()) return;
        color_ = picked;
        showSwatch(colorButton_, color_);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(colorButton_);
    row->addStretch();
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(row);
}

FontChoice FontChooser::choice() const {
    const QFont font = fonts_->currentFont();
    FontChoice choice;
    choice.family = familyName(font.family());
    choice.color = color_;
    choice.weight = font.weight();
    choice.pointSizeTenths = qRound(font.pointSizeF() * 10);
    choice.italic = font.italic();
    choice.underline = font.underline();
    choice.strikeOut = font.strikeOut();
    return choice;
}

} // namespace corvid
