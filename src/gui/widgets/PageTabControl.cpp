#include "widgets/PageTabControl.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>

namespace corvid {

PageTabControl::PageTabControl(QWidget* parent) : QWidget(parent), tabBar_(new QTabBar(this)) {
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    connect(tabBar_, &QTabBar::currentChanged, this, &PageTabControl::onCurrentChanged);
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

void PageTabControl::enableTab(int index, bool usable) {
    const int flag = usable ? 1 : 0;
    if (usable_[size_t(index)] == flag) return;
    usable_[size_t(index)] = flag;
    // Grey text for an unusable tab; the selection is left alone.
    tabBar_->setTabTextColor(index, usable ? QColor() : palette().color(QPalette::Disabled, QPalette::ButtonText));
    tabBar_->update(tabBar_->tabRect(index));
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

QWidget* PageTabControl::page(int index) const {
    return pages_[size_t(index)];
}

QTabBar* PageTabControl::tabBar() const {
    return tabBar_;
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
    tabBar_->setGeometry(0, 0, width(), std::min(tabBar_->sizeHint().height(), pageY_));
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
