/*
 * Finds a setting by what the user types and leads to its control. Each change of the text
 * rebuilds the list of matches, and each list row carries the index of its key. Choosing a row
 * checks first that the current mode shows the key's tab control and then that its page is usable;
 * if not, a note names the modes that would help and the popup stays open. Otherwise the page is
 * selected, the control is marked and, if it can be used, gets the focus.
 */
#include "app/FindSetting.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "ModuleMode.h"
#include "app/MainConfigDialog.h"
#include "app/SettingTips.h"
#include "widgets/PageTabControl.h"

namespace corvid {

namespace {

// The name of the mode that shows the taskbar pages.
QString taskbarModeName() {
    // The first mode without label tabs is taken. Its name is passed with its length, as a string
    // view need not end in a null character.
    for (const ModuleModeRow& mode : kModuleModes)
        if (!mode.showsLabelTabs) return QString::fromLatin1(mode.name.data(), qsizetype(mode.name.size()));
    return {};
}

} // namespace

// Blank text matches nothing, so an empty field gives an empty list and not every setting. Keys
// and captions match on a part, whatever the case; prefixed keys and flag lines only as a whole.
bool matchesSetting(const SettingKey& key, const QString& typed) {
    const QString wanted = typed.trimmed();
    if (wanted.isEmpty()) return false;
    for (const QString& named : key.keys) {
        // The key as its tooltip names it ("*ModuleHook"), and without a hook key's star.
        if (named.contains(wanted, Qt::CaseInsensitive)) return true;
        const bool star = named.startsWith(u'*');
        const QString bare = star ? named.mid(1) : named;
        if (bare.contains(wanted, Qt::CaseInsensitive)) return true;
        // A key with the label's or taskbar's name before it, as it stands in the file.
        if (key.namePrefix.isEmpty()) continue;
        // With the prefix "Clock", the key "*ModuleHook" is found by "ClockModuleHook" here and by
        // "*ClockModuleHook" below. A match on a part would let "Clock" alone bring up every key
        // with that prefix.
        if (wanted.compare(key.namePrefix + bare, Qt::CaseInsensitive) == 0) return true;
        if (star && wanted.compare(u'*' + key.namePrefix + bare, Qt::CaseInsensitive) == 0) return true;
    }
    for (const QString& line : key.flagLines)
        if (line.compare(wanted, Qt::CaseInsensitive) == 0) return true;
    return key.caption.contains(wanted, Qt::CaseInsensitive);
}

void markBriefly(QWidget* control) {
    if (control == nullptr) return;
    const QString before = control->styleSheet();
    control->setProperty("corvidMarked", true);
    control->setStyleSheet(before + QStringLiteral("\n* { background-color: #ffe680; }"));
    QPointer<QWidget> marked(control);
    QTimer::singleShot(1500, control, [marked, before] {
        if (!marked) return;
        marked->setStyleSheet(before);
        marked->setProperty("corvidMarked", false);
    });
}

FindSettingPopup::FindSettingPopup(MainConfigDialog& window, const std::vector<SettingKey>& keys)
    : QDialog(&window), window_(window), keys_(keys), typed_(new QLineEdit(this)), matches_(new QListWidget(this)),
      note_(new QLabel(this)) {
    setObjectName(QStringLiteral("FindSetting"));
    setWindowTitle(QStringLiteral("Find Setting"));
    // The window behind stays usable, so the user can change the mode as a note asks while the
    // popup is open.
    setModal(false);
    typed_->setObjectName(QStringLiteral("findText"));
    typed_->setPlaceholderText(QStringLiteral("A key, part of a key or a caption word"));
    typed_->setClearButtonEnabled(true);
    matches_->setObjectName(QStringLiteral("findMatches"));
    note_->setObjectName(QStringLiteral("findNote"));
    note_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(typed_);
    layout->addWidget(matches_);
    layout->addWidget(note_);
    resize(420, 300);
    connect(typed_, &QLineEdit::textChanged, this, &FindSettingPopup::refresh);
    connect(matches_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { choose(matches_->row(item)); });
    // Lets eventFilter() see the field's keys before the field does.
    typed_->installEventFilter(this);
}

QString FindSettingPopup::note() const {
    return note_->text();
}

// The last search stays in the field with its matches; the text is selected, so typing replaces
// it.
void FindSettingPopup::open() {
    // Puts the popup 8 pixels inside the window's right edge: a window 900 wide and a popup 420
    // wide give 472. In a narrower window it starts at the left edge.
    const QPoint corner = window_.mapToGlobal(QPoint(std::max(0, window_.width() - width() - 8), 30));
    move(corner);
    note_->clear();
    show();
    raise();
    activateWindow();
    typed_->setFocus(Qt::ShortcutFocusReason);
    typed_->selectAll();
}

void FindSettingPopup::refresh() {
    matches_->clear();
    note_->clear();
    const QString wanted = typed_->text();
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const SettingKey& key = keys_[i];
        if (!matchesSetting(key, wanted)) continue;
        QString keys = key.keys.join(QStringLiteral(", "));
        if (keys.isEmpty()) keys = QStringLiteral("no line");
        auto* item = new QListWidgetItem(
            QStringLiteral("%1 \u2013 %2 \u2013 %3").arg(pageCaption(key), key.caption, keys), matches_);
        // choose() finds the key by this index, so the order of keys_ must not change while rows
        // are shown.
        item->setData(Qt::UserRole, qulonglong(i));
    }
    // The first match is made current, so that Enter works without picking a row.
    if (matches_->count() > 0)
        matches_->setCurrentRow(0);
    else if (!wanted.trimmed().isEmpty())
        note_->setText(QStringLiteral("No setting matches."));
}

// Returns true once the key's page has been selected, even if the control itself cannot be used
// now; false for a row that does not exist or a page the mode does not offer.
bool FindSettingPopup::choose(int row) {
    QListWidgetItem* item = matches_->item(row);
    if (item == nullptr) return false;
    const SettingKey& key = keys_[std::size_t(item->data(Qt::UserRole).toULongLong())];
    const QString page = pageCaption(key);
    const bool labelPage = key.tabs == window_.labelTabs();
    if (!key.tabs->isVisible()) {
        note_->setText(labelPage ? QStringLiteral("\"%1\" is a label page; the mode \"%2\" shows the taskbar pages. "
                                                  "Choose a label mode in the mode box to reach this setting.")
                                       .arg(page, QString::fromStdString(window_.moduleMode()))
                                 : QStringLiteral("\"%1\" is a taskbar page; only the mode \"%2\" shows the "
                                                  "taskbar pages. Choose it in the mode box to reach this setting.")
                                       .arg(page, taskbarModeName()));
        return false;
    }
    if (!key.tabs->isTabUsable(key.tab)) {
        QStringList modes;
        // Gathers the label modes that use this page; the size is checked before the tab number is
        // used as an index.
        for (const ModuleModeRow& mode : kModuleModes)
            if (mode.showsLabelTabs && std::size_t(key.tab) < mode.usableTabs.size() &&
                mode.usableTabs[std::size_t(key.tab)])
                modes << "\"" + QString::fromLatin1(mode.name.data(), qsizetype(mode.name.size())) + "\"";
        note_->setText(QStringLiteral("The page \"%1\" is not used in the mode \"%2\", so its tab cannot be chosen; "
                                      "the modes %3 use it.")
                           .arg(page, QString::fromStdString(window_.moduleMode()), modes.join(QStringLiteral(", "))));
        return false;
    }
    // Comes before the visibility test below, since a control on a page that is not shown does not
    // count as visible.
    key.tabs->selectTab(key.tab);
    markBriefly(key.control);
    if (key.control->isEnabled() && key.control->isVisible()) {
        hide();
        key.control->setFocus(Qt::ShortcutFocusReason);
    } else {
        note_->setText(QStringLiteral("\"%1\" is not in use now: another setting on the page \"%2\" turns it on.")
                           .arg(key.caption, page));
    }
    return true;
}

// Steers the list while the cursor stays in the text field. The keys handled here go no further;
// others reach the field as usual.
bool FindSettingPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == typed_ && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // With no matches the current row is -1, which becomes 0; choose() finds no item there
            // and returns false.
            choose(std::max(0, matches_->currentRow()));
            return true;
        }
        if (k == Qt::Key_Down || k == Qt::Key_Up) {
            const int row = matches_->currentRow() + (k == Qt::Key_Down ? 1 : -1);
            // The selection stops at both ends: with three matches, Down on row 2 would give 3 and
            // is ignored.
            if (row >= 0 && row < matches_->count()) matches_->setCurrentRow(row);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace corvid
