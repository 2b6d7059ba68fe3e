#include "widgets/QtChoosers.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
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
    shownFamily_ = fonts_->currentFont().family();
    // The embedded list is a dialog of its own: Enter or Escape would close it inside this one and
    // leave OK with nothing chosen. Both go to this dialog instead, from the lists too, which close
    // it on Enter themselves (this filter runs before theirs, being installed later).
    fonts_->installEventFilter(this);
    for (QWidget* inner : fonts_->findChildren<QWidget*>())
        inner->installEventFilter(this);
    connect(fonts_, &QFontDialog::currentFontChanged, this, &FontChooser::followFont);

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

bool FontChooser::eventFilter(QObject* watched, QEvent* event) {
    const bool inside =
        watched == fonts_ || (watched->isWidgetType() && fonts_->isAncestorOf(static_cast<QWidget*>(watched)));
    if (inside && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FontChooser::followFont(const QFont& font) {
    if (restoringStyle_) return;
    if (font.family() == shownFamily_) {
        // A style or size chosen within the family: that is the style to keep from now on.
        wantedItalic_ = font.italic();
        wantedWeight_ = font.weight();
        return;
    }
    shownFamily_ = font.family();
    if (font.italic() == wantedItalic_ && font.weight() == wantedWeight_) return;
    // The new family came up in another style (its first one): select the wanted style where the
    // family has it. The lists are family, style and size, in that order.
    const QList<QListView*> lists = fonts_->findChildren<QListView*>();
    if (lists.size() < 2) return;
    QListView* styles = lists.at(1);
    const QString family = lists.at(0)->currentIndex().data().toString();
    for (int row = 0; row < styles->model()->rowCount(); ++row) {
        const QModelIndex index = styles->model()->index(row, 0);
        const QString style = index.data().toString();
        if (QFontDatabase::italic(family, style) == wantedItalic_ &&
            QFontDatabase::weight(family, style) == wantedWeight_) {
            restoringStyle_ = true;
            styles->setCurrentIndex(index);
            restoringStyle_ = false;
            return;
        }
    }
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
