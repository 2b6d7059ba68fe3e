#include "app/SettingHelp.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include "ModuleMode.h"
#include "app/MainConfigDialog.h"
#include "app/PageSets.h"
#include "desktop/DesktopPage.h"
#include "label/LabelAnimationPage.h"
#include "label/LabelEventsPage.h"
#include "label/LabelHookPage.h"
#include "label/LabelMainPage.h"
#include "label/LabelRegionsPage.h"
#include "label/LabelSettingsWriter.h"
#include "label/LabelTextPage.h"
#include "label/ShortcutsPage.h"
#include "taskbar/TaskbarButtonPage.h"
#include "taskbar/TaskbarEventsPage.h"
#include "taskbar/TaskbarFontPage.h"
#include "taskbar/TaskbarIconPage.h"
#include "taskbar/TaskbarMainPage.h"
#include "taskbar/TaskbarSettingsWriter.h"
#include "widgets/PageTabControl.h"
#include "widgets/SettingsPage.h"

namespace corvid {

namespace {

// The mode whose label text holds every section: the keys are worked out from its text.
const ModuleModeRow& everySectionMode() {
    for (const ModuleModeRow& mode : kModuleModes)
        if (mode.writesModuleHooks && mode.writesShortcuts && mode.writesDesktop && mode.writesDesktopActions)
            return mode;
    return kStartMode;
}

// The name of the mode that shows the taskbar pages.
QString taskbarModeName() {
    for (const ModuleModeRow& mode : kModuleModes)
        if (!mode.showsLabelTabs) return QString::fromLatin1(mode.name.data(), qsizetype(mode.name.size()));
    return {};
}

// What a key does, where the reference pages (Misc Settings) tell more about it: the bang
// commands that change it while the shell runs, the escape sequences and the shortcut flags.
struct KeyNote {
    const char* key;
    const char* note;
};
constexpr KeyNote kKeyNotes[] = {
    {"Text", "The label's text. The text escape sequences it may hold ([time('format')], [if(...)], "
             "<b> and the other HTML tags) are listed under Misc Settings."},
    {"Tooltip", "The tooltip the label shows; it may hold text escape sequences too."},
    {"Scroll", "Scrolls the label's text; !LabelScroll (label-name) on, off, toggle or freeze (ScrollMode 1-4) "
               "changes it while the shell runs."},
    {"AlwaysOnTop", "Keeps the label above other windows; !LabelToggleAlwaysOnTop switches it while the shell runs."},
    {"StartHidden", "The label starts hidden; !LabelShow and !LabelToggle show it."},
    {"Ghosted", "Clicks pass through the label; !LabelToggleGhosted switches it while the shell runs."},
    {"AlphaTransparency", "The label's opacity, 0 to 255; !LabelSetAlpha (label-name) (number) changes it."},
    {"FontColor", "The text colour; !LabelSetFontColor (label-name) (color) changes it while the shell runs."},
    {"FontShadowColor", "The shadow colour; !LabelSetFontShadowColor (label-name) (color) changes it."},
    {"Moveable", "The label can be dragged; !LabelMove and !LabelMoveBy move it from a command."},
    {"X", "The label's left edge; !LabelMove (label-name) (x) (y) moves it while the shell runs."},
    {"Y", "The label's top edge; !LabelMove (label-name) (x) (y) moves it while the shell runs."},
    {"Width", "The label's width; !LabelResize (label-name) (width) (height) changes it."},
    {"Height", "The label's height; !LabelResize (label-name) (width) (height) changes it."},
    {"AddToGroup", "Puts the label in a group: !LabelRefresh (label-group) labelgroupsetting newvalue changes "
                   "every label of the group."},
    {"UpdateIntervall", "How often, in milliseconds, the text's escape sequences are worked out again; "
                        "!LabelUpdate (label-name) does it at once."},
    {"QuillUseShortcut2", "Turns on the Shortcut2 emulation; its shortcut flags (H, T, O, A, M, S) are listed "
                          "under Misc Settings."},
    {"ShortcutConfigFile", "The file the shortcut positions are saved in; the shortcut flag S (Save Position) "
                           "needs it."},
    {"ConfigFile", "The desktop configuration file; !LabelDesktopCreate and !MuralCreate fill it from a folder."},
};

const char* keyNote(const QString& key) {
    for (const KeyNote& note : kKeyNotes)
        if (key == QLatin1String(note.key)) return note.note;
    return nullptr;
}

QString html(const QString& text) {
    return text.toHtmlEscaped();
}

QString keyList(const QStringList& keys) {
    QStringList shown;
    for (const QString& key : keys)
        shown << "<b>" + html(key) + "</b>";
    return shown.join(QStringLiteral(", "));
}

QString pageName(const SettingKey& key) {
    return key.tabs != nullptr && key.tab >= 0 ? key.tabs->caption(key.tab) : QString();
}

bool isFlag(const SettingKey& key) {
    return key.kind == FieldKind::Flag || key.kind == FieldKind::Radio;
}

} // namespace

QString settingTip(const SettingKey& key) {
    QStringList parts;
    parts << "<b>" + html(key.caption.isEmpty() ? QStringLiteral("This field") : key.caption) + "</b> (" +
                 html(pageName(key)) + ")";
    if (key.prefix) {
        parts << QStringLiteral("The name put before every key of these lines, as in %1X and %1Font; in lines "
                                "of its own it stands as the value.")
                     .arg(html(key.namePrefix));
        if (!key.keys.isEmpty()) parts << "Key: " + keyList(key.keys);
    } else if (key.listLines) {
        parts << QStringLiteral("Each line of this list is written into the file as it stands.");
    } else if (!key.keys.isEmpty()) {
        parts << (key.keys.size() == 1 ? "Key: " : "Keys: ") + keyList(key.keys);
        if (isFlag(key) && !key.flagLines.isEmpty())
            parts << "Its line: " + html(key.flagLines.join(QStringLiteral(" / ")));
        for (const QString& k : key.keys)
            if (const char* note = keyNote(k)) {
                parts << html(QLatin1String(note));
                break;
            }
        if (!isFlag(key))
            parts << (key.defaultValue.isEmpty()
                          ? QStringLiteral("Empty on a fresh page.")
                          : QStringLiteral("A fresh page holds \"%1\".").arg(html(key.defaultValue)));
    } else {
        parts << QStringLiteral("No line is written for this setting itself.");
    }
    if (!key.switched.isEmpty()) parts << "It decides whether these lines are written: " + keyList(key.switched) + ".";
    if (key.keys.isEmpty() && key.switched.isEmpty() && !key.prefix && !key.listLines)
        parts << QStringLiteral("It serves the page only, for instance to build the list entry that the button "
                                "beside it adds.");
    return parts.join(QStringLiteral("<br>"));
}

bool matchesSetting(const SettingKey& key, const QString& typed) {
    const QString wanted = typed.trimmed();
    if (wanted.isEmpty()) return false;
    for (QString k : key.keys) {
        if (k.startsWith(u'*')) k.remove(0, 1);
        if (k.contains(wanted, Qt::CaseInsensitive)) return true;
        // A key with the label's or taskbar's name before it, as it stands in the file.
        if (!key.namePrefix.isEmpty() && wanted.compare(key.namePrefix + k, Qt::CaseInsensitive) == 0) return true;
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
    typed_->installEventFilter(this);
}

QString FindSettingPopup::note() const {
    return note_->text();
}

void FindSettingPopup::open() {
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
        auto* item = new QListWidgetItem(QStringLiteral("%1 \u2013 %2 \u2013 %3").arg(pageName(key), key.caption, keys),
                                         matches_);
        item->setData(Qt::UserRole, qulonglong(i));
    }
    if (matches_->count() > 0)
        matches_->setCurrentRow(0);
    else if (!wanted.trimmed().isEmpty())
        note_->setText(QStringLiteral("No setting matches."));
}

bool FindSettingPopup::choose(int row) {
    QListWidgetItem* item = matches_->item(row);
    if (item == nullptr) return false;
    const SettingKey& key = keys_[std::size_t(item->data(Qt::UserRole).toULongLong())];
    const QString page = pageName(key);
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
        for (const ModuleModeRow& mode : kModuleModes)
            if (mode.showsLabelTabs && std::size_t(key.tab) < mode.usableTabs.size() &&
                mode.usableTabs[std::size_t(key.tab)])
                modes << "\"" + QString::fromLatin1(mode.name.data(), qsizetype(mode.name.size())) + "\"";
        note_->setText(QStringLiteral("The page \"%1\" is not used in the mode \"%2\", so its tab cannot be chosen; "
                                      "the modes %3 use it.")
                           .arg(page, QString::fromStdString(window_.moduleMode()), modes.join(QStringLiteral(", "))));
        return false;
    }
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

bool FindSettingPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == typed_ && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            choose(std::max(0, matches_->currentRow()));
            return true;
        }
        if (k == Qt::Key_Down || k == Qt::Key_Up) {
            const int row = matches_->currentRow() + (k == Qt::Key_Down ? 1 : -1);
            if (row >= 0 && row < matches_->count()) matches_->setCurrentRow(row);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

SettingHelp::SettingHelp(MainConfigDialog& window, LabelPageSet& labelPages, TaskbarPageSet& taskbarPages)
    : QObject(&window), window_(window) {
    const auto tabIndexes = [](PageTabControl& tabs, const auto& pages) {
        std::vector<int> indexes;
        for (SettingsPage* page : pages)
            for (int tab = 0; tab < tabs.count(); ++tab)
                if (tabs.page(tab) == page) indexes.push_back(tab);
        return indexes;
    };
    const auto label = labelPages.recordPages();
    const auto taskbar = taskbarPages.recordPages();
    // The label text as the mode that writes every section writes it.
    KeyedPageSet labelSet{&labelPages.tabs,
                          {label.begin(), label.end()},
                          tabIndexes(labelPages.tabs, label),
                          [&labelPages] { return buildLabelText(everySectionMode().name, labelPages.records()); },
                          QString::fromStdString(labelPages.main->settings().labelName),
                          {}};
    KeyedPageSet taskbarSet{&taskbarPages.tabs,
                            {taskbar.begin(), taskbar.end()},
                            tabIndexes(taskbarPages.tabs, taskbar),
                            [&taskbarPages] { return buildTaskbarText(taskbarPages.records()); },
                            QString::fromStdString(taskbarPrefix(taskbarPages.main->settings())),
                            {}};
    sets_ = {labelSet, taskbarSet};
    // What the pages hold now, while they are fresh: the values the tooltips name as a fresh page's.
    for (KeyedPageSet& set : sets_)
        noteFreshValues(set);
    // The tooltips show while the find box is the active window too.
    window.setAttribute(Qt::WA_AlwaysShowToolTips);
    qApp->installEventFilter(this);

    auto* findKey = new QAction(QStringLiteral("Find Setting..."), &window);
    findKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    window.addAction(findKey);
    connect(findKey, &QAction::triggered, this, &SettingHelp::openFind);
}

SettingHelp::~SettingHelp() = default;

const std::vector<SettingKey>& SettingHelp::keys() {
    if (!found_) {
        found_ = true;
        keys_ = findSettingKeys(sets_);
        for (const SettingKey& key : keys_)
            if (key.control != nullptr) key.control->setToolTip(settingTip(key));
        qApp->removeEventFilter(this);
    }
    return keys_;
}

bool SettingHelp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && !found_) {
        if (auto* widget = qobject_cast<QWidget*>(watched); widget != nullptr && window_.isAncestorOf(widget)) keys();
    }
    return QObject::eventFilter(watched, event);
}

bool SettingHelp::explainFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return false;
    for (const SettingKey& key : keys()) {
        if (key.control == nullptr || (key.control != focus && !key.control->isAncestorOf(focus))) continue;
        QToolTip::showText(key.control->mapToGlobal(QPoint(0, key.control->height())), key.control->toolTip(),
                           key.control);
        return true;
    }
    return false;
}

void SettingHelp::openFind() {
    if (find_ == nullptr) find_ = new FindSettingPopup(window_, keys());
    find_->open();
}

} // namespace corvid
