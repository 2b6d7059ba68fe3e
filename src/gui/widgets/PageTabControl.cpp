#include "widgets/PageTabControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>

namespace corvid {

namespace {

// The platform's style with less room around each tab's caption, for a row of tabs that would
// not fit its control otherwise: a narrow dialog font in a style with wide tabs (the native
// Windows one) would make the row grow scroll arrows and hide its last tab.
class TabSpacingStyle : public QProxyStyle {
public:
    TabSpacingStyle(const QString& platformStyle, int space) : QProxyStyle(platformStyle), space_(space) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_TabBarTabHSpace ? space_ : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int space_;
};

// The least room around a caption: a few pixels on either side.
constexpr int kLeastTabSpace = 8;

} // namespace

PageTabControl::PageTabControl(QWidget* parent) : QWidget(parent), tabBar_(new QTabBar(this)) {
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    tabBar_->installEventFilter(this);
    connect(tabBar_, &QTabBar::currentChanged, this, &PageTabControl::onCurrentChanged);

    // Ctrl+Tab and Ctrl+PgDn go to the next usable page, Ctrl+Shift+Tab and Ctrl+PgUp to the one
    // before, from anywhere in the window; a hidden tab set takes no keys.
    const auto cycle = [this](QKeySequence keys, int step) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            if (selectUsableFrom(currentIndex(), step, true)) focusCurrentPage();
        });
    };
    cycle(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    cycle(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    cycle(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    cycle(QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1);
    cycle(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}

int PageTabControl::addPage(QWidget* page, const QString& caption, int) {
    const int index = count();
    if (page->parentWidget() != this) page->setParent(this);
    page->move(pageX_, pageY_);
    pages_.push_back(page);
    usable_.push_back(1);
    {
        // Adding the first tab selects it; that is no user selection.
        const QSignalBlocker blocker(tabBar_);
        tabBar_->insertTab(index, caption);
    }
    page->setVisible(index == 0);
    layoutTabBar();
    return index;
}

void PageTabControl::enablePageTab(const QWidget* page, bool usable) {
    for (int index = 0; index < count(); ++index)
        if (pages_[size_t(index)] == page) enableTab(index, usable);
}

void PageTabControl::enableTab(int index, bool usable) {
    const int flag = usable ? 1 : 0;
    if (usable_[size_t(index)] == flag) return;
    usable_[size_t(index)] = flag;
    // Grey text for an unusable tab, and the tab row's own disabled state, which refuses clicks,
    // lets arrow keys and the wheel pass over it and tells screen readers it is unavailable. The
    // selection is left alone: a selected tab made unusable stays selected.
    tabBar_->setTabTextColor(index, usable ? QColor() : palette().color(QPalette::Disabled, QPalette::ButtonText));
    const int selected = currentIndex();
    {
        const QSignalBlocker blocker(tabBar_);
        tabBar_->setTabEnabled(index, usable);
        if (tabBar_->currentIndex() != selected) tabBar_->setCurrentIndex(selected);
    }
    tabBar_->update();
}

bool PageTabControl::isTabUsable(int index) const {
    return usable_[size_t(index)] == 1;
}

bool PageTabControl::selectTab(int index) {
    const int selected = currentIndex();
    if (index == selected) return true;
    if (!isTabUsable(index)) return false;
    if (selected >= 0) pages_[size_t(selected)]->hide();
    setCurrentQuietly(index);
    pages_[size_t(index)]->show();
    return true;
}

int PageTabControl::currentIndex() const {
    return tabBar_->currentIndex();
}

int PageTabControl::count() const {
    return tabBar_->count();
}

QString PageTabControl::caption(int index) const {
    QString text = tabBar_->tabText(index);
    // "&&" stands for one ampersand; a lone "&" marks the access key.
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at < text.size(); at = text.indexOf(u'&', at + 1))
        text.remove(at, 1);
    return text;
}

void PageTabControl::focusCurrentPage() {
    const int index = currentIndex();
    if (index < 0) return;
    // The focus would otherwise stay on a control of the page just hidden, from where the window
    // passes it on to the next control it holds, a button of the bottom row.
    QWidget* page = pages_[size_t(index)];
    for (QWidget* widget = page->nextInFocusChain(); widget != page; widget = widget->nextInFocusChain()) {
        if (page->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            widget->isEnabled() && widget->isVisibleTo(page)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    tabBar_->setFocus(Qt::TabFocusReason);
}

QWidget* PageTabControl::page(int index) const {
    return pages_[size_t(index)];
}

QTabBar* PageTabControl::tabBar() const {
    return tabBar_;
}

bool PageTabControl::selectUsableFrom(int start, int step, bool wrap) {
    const int tabs = count();
    for (int i = 1; i <= tabs; ++i) {
        int index = start + i * step;
        if (wrap)
            index = ((index % tabs) + tabs) % tabs;
        else if (index < 0 || index >= tabs)
            return false;
        if (isTabUsable(index)) return selectTab(index);
    }
    return false;
}

bool PageTabControl::eventFilter(QObject* watched, QEvent* event) {
    // Alt and a tab's letter: the row shows the tab (an unusable one does not answer), then the
    // cursor goes into the page shown, as with Ctrl+Tab. Left on the row or where it was, it would
    // make the next Escape the window's, which can end the program.
    if (watched == tabBar_ && event->type() == QEvent::Shortcut) {
        static_cast<QObject*>(tabBar_)->event(event);
        focusCurrentPage();
        return true;
    }
    // A click on a tab that selected it, or on the selected tab, does the same, unless the cursor
    // is in that page already.
    if (watched == tabBar_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int tab = tabBar_->tabAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && tab >= 0 && tab == currentIndex() &&
            !pages_[size_t(tab)]->isAncestorOf(QApplication::focusWidget()))
            focusCurrentPage();
        return false;
    }
    // Home and End on the tab row go to the first and the last usable tab.
    if (watched == tabBar_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Home || key == Qt::Key_End) {
            if (key == Qt::Key_Home)
                selectUsableFrom(-1, 1, false);
            else
                selectUsableFrom(count(), -1, false);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PageTabControl::onCurrentChanged(int index) {
    // A click, a key or the wheel on the tab row has already moved the selection.
    if (index < 0 || index == previous_) return;
    if (!isTabUsable(index)) {
        setCurrentQuietly(previous_);
        return;
    }
    if (previous_ >= 0 && previous_ < count()) pages_[size_t(previous_)]->hide();
    pages_[size_t(index)]->show();
    previous_ = index;
}

void PageTabControl::setCurrentQuietly(int index) {
    const QSignalBlocker blocker(tabBar_);
    tabBar_->setCurrentIndex(index);
    previous_ = index;
}

void PageTabControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutTabBar();
}

void PageTabControl::layoutTabBar() {
    fitTabRow();
    tabBar_->setGeometry(0, 0, width(), std::min(tabBar_->sizeHint().height(), pageY_));
}

void PageTabControl::fitTabRow() {
    // The row as the style lays it out, with its own room around every caption.
    QStyle* platform = style();
    const int space = platform->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabBar_);
    const int shownSpace = tabSpacing_ ? tabSpacing_->pixelMetric(QStyle::PM_TabBarTabHSpace) : space;
    int natural = 0;
    for (int i = 0; i < count(); ++i)
        natural += tabBar_->tabRect(i).width() + space - shownSpace;
    // Where it is wider than the control, every tab gives up the same room, as little as fits.
    int wanted = space;
    if (count() > 0 && width() > 0 && natural > width())
        wanted = std::max(kLeastTabSpace, space - (natural - width() + count() - 1) / count());
    if (wanted == shownSpace) return;
    tabBar_->setStyle(nullptr);
    delete tabSpacing_;
    tabSpacing_ = nullptr;
    if (wanted != space) {
        // The row's own copy of the platform's style, which goes with the row.
        tabSpacing_ = new TabSpacingStyle(platform->name(), wanted);
        tabSpacing_->setParent(tabBar_);
        tabBar_->setStyle(tabSpacing_);
    }
}

void PageTabControl::paintEvent(QPaintEvent*) {
    // The frame around the page area, below the tab row.
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    const int top = tabBar_->geometry().bottom() + 1;
    option.rect = QRect(0, top, width(), height() - top);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

} // namespace corvid
