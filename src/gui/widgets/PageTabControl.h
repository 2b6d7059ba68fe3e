#pragma once

#include <QTabBar>
#include <QWidget>
#include <vector>

namespace corvid {

// A tab control that hosts one page per tab and can make single tabs unusable: an unusable tab
// stays visible, is drawn in grey and refuses to be selected by click, key or program. Making
// the selected tab unusable keeps it selected and its page shown. The keyboard passes over
// unusable tabs: arrow keys, Home and End on the tab row, and Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PgDn and Ctrl+PgUp anywhere in the window, which go round the usable pages and put the
// focus on the first control of the page they reach. Alt and a tab's letter, and a click on a
// tab, put it there too.
class PageTabControl : public QWidget {
    Q_OBJECT
public:
    explicit PageTabControl(QWidget* parent = nullptr);

    // Adds `page` (made a child of this control) at the end, placed at (4, 28) pixels; shown
    // only when it is the first page. Returns the new tab's index.
    int addPage(QWidget* page, const QString& caption, int image = 0);
    void enableTab(int index, bool usable);
    // The same for the tab of `page`; a page that is not in this tab set has no tab to switch.
    void enablePageTab(const QWidget* page, bool usable);
    bool isTabUsable(int index) const;
    // Returns true when tab `index` is now selected, false when refused.
    bool selectTab(int index);
    int currentIndex() const;
    int count() const;
    // The caption of tab `index` as it reads, without the mark of its access key ("&Text": "Text").
    QString caption(int index) const;
    // Puts the focus on the first control of the selected page that takes it from the Tab key.
    void focusCurrentPage();
    QWidget* page(int index) const;
    QTabBar* tabBar() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Selects the first usable tab after `start` in the direction `step` (+1 or -1), going round
    // when `wrap` is set; false when there is none.
    bool selectUsableFrom(int start, int step, bool wrap);
    void onCurrentChanged(int index);
    void setCurrentQuietly(int index);
    void layoutTabBar();
    // Narrows the room around the tabs' captions where the row would be wider than the control.
    void fitTabRow();

    QTabBar* tabBar_;
    QStyle* tabSpacing_ = nullptr; // the tab row's own style while it is narrowed; a child of the row
    std::vector<int> usable_;      // one flag per tab: 1 usable, 0 unusable
    std::vector<QWidget*> pages_;  // not owned: the pages belong to the window
    int previous_ = 0;             // the tab selected before the user's change
    int pageX_ = 4;
    int pageY_ = 28;
};

} // namespace corvid
